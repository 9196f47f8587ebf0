/*
 * Carries an object's fields to or from its XML element, with the direction fixed at construction.
 * Each method picks its read or write branch from that direction, so a class's Serialize can name
 * a field once for both. Nested objects get their own element through Child, and For carries the
 * direction and application over to it.
 */
#include "core/cArchive.h"

#include "core/IntListAttribute.h"
#include "core/cFunction.h"
#include "vpwXMLEntity.h"

namespace Rada
{

cArchive::cArchive(vpwXMLEntity* theElement, Direction theDirection, cAppHandle theApp)
    : mElement(theElement), mDirection(theDirection), mApp(theApp)
{
}

namespace
{
// The five Value overloads share this body; the type of theValue selects the element's matching
// GetAttribute or SetAttribute.
template <class T> void Attribute(vpwXMLEntity* theElement, bool theReading, const char* theName, T& theValue)
{
    if (theReading)
        theElement->GetAttribute(theName, theValue);
    else
        theElement->SetAttribute(theName, theValue);
}
} // namespace

void cArchive::Value(const char* theName, int32_t& theValue)
{
    Attribute(mElement, Reading(), theName, theValue);
}

void cArchive::Value(const char* theName, uint32_t& theValue)
{
    Attribute(mElement, Reading(), theName, theValue);
}

void cArchive::Value(const char* theName, double& theValue)
{
    Attribute(mElement, Reading(), theName, theValue);
}

void cArchive::Value(const char* theName, bool& theValue)
{
    Attribute(mElement, Reading(), theName, theValue);
}

void cArchive::Value(const char* theName, vpwString& theValue)
{
    Attribute(mElement, Reading(), theName, theValue);
}

void cArchive::Tag(const char* theName, const char* theValue)
{
    if (Writing())
        mElement->SetAttribute(theName, theValue);
}

bool cArchive::Has(const char* theName) const
{
    // True when writing, so that a block guarded by Has also runs in the pass that creates the
    // attribute.
    return Writing() || mElement->Attributes.Find(theName) != nullptr;
}

void cArchive::IntList(const char* theName, int32_t* theValues, int32_t theCount)
{
    if (Reading())
        IntListAttribute::Get(mElement, theName, theValues, theCount);
    else
        IntListAttribute::Set(mElement, theName, theValues, theCount);
}

void cArchive::Text(const char* theName, vpwString& theValue)
{
    if (Reading())
        theValue = ElementValue(mElement, theName);
    else
        mElement->AddChild(theName, theValue.Text());
}

vpwXMLEntity* cArchive::Child(const char* theName)
{
    return Reading() ? mElement->FirstChild(theName) : mElement->AddChild(theName);
}

vpwXMLEntity* cArchive::Asset(const char* theName, const cAsset* theAsset)
{
    if (Reading())
        return mElement->FirstChild(theName);
    // A null asset adds no element, which is how a later read finds out that there was none.
    if (theAsset != nullptr)
        theAsset->Save(mElement, theName);
    return nullptr;
}

void cArchive::Function(const char* theName, tPtr<cFunction>& theFunction)
{
    // Reading replaces whatever function the object was built with, even when the child element is
    // missing.
    if (Reading())
        theFunction = cFunction::CreateFunction(mApp, mElement->FirstChild(theName));
    else if (theFunction)
        theFunction->Save(mElement, theName);
}

void cArchive::Signals(const char* theListName, const char* theItemName, tList<cFrameSignal>& theList)
{
    // Writing adds the list element even for an empty list; reading gets null when it is missing.
    vpwXMLEntity* list = Child(theListName);
    if (Writing())
    {
        for (cFrameSignal* signal = theList.First(); signal != nullptr; signal = theList.Next(signal))
        {
            // Each item has its own element, so the same attribute names can recur from signal to
            // signal.
            cArchive item = For(list->AddChild(theItemName));
            signal->Serialize(item);
        }
        return;
    }
    // Read signals are appended to those the object already has.
    if (list == nullptr)
        return;
    for (vpwXMLEntity* saved = list->FirstChild(theItemName); saved != nullptr;
         saved = list->NextChild(saved, theItemName))
    {
        // The zeros are placeholders that Serialize overwrites. The unique pointer frees the
        // signal if reading throws; after AddTail the list holds it.
        auto signal = std::make_unique<cFrameSignal>(0, 0);
        cArchive item = For(saved);
        signal->Serialize(item);
        theList.AddTail(signal.release());
    }
}

} // namespace Rada
