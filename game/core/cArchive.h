// cArchive: one pass over a saved element that either writes an object's
// fields into it or reads them back. A saved class lists its fields once, in
// its Serialize, for both directions; what only one direction needs (the
// range checks after reading, building what was not saved) sits under
// Reading(). A saved game is outside input: reading keeps a member's value
// when its attribute is missing, and the checks after it clamp or refuse.
//
//     void gThing::Serialize(cArchive& theArchive)
//     {
//         cAsset::Serialize(theArchive);
//         theArchive.Value("Speed", Speed);
//         theArchive.Function("MoveFunction", MoveFunction);
//         if (theArchive.Reading())
//             Speed = std::clamp(Speed, 0.0, 10.0);
//     }
#pragma once

#include "core/cAppHandle.h"
#include "core/cAsset.h"
#include "core/cFrameSignal.h"
#include "core/cResolver.h"
#include "tList.h"
#include "tPtr.h"
#include "vpwString.h"

#include <cstdint>
#include <memory>

class vpwXMLEntity;

namespace Rada
{

class cFunction;

class cArchive
{
public:
    enum class Direction
    {
        WRITE,
        READ
    };

    // theElement: the object's own element (already added when writing).
    cArchive(vpwXMLEntity* theElement, Direction theDirection, cAppHandle theApp);

    bool Reading() const { return mDirection == Direction::READ; }
    bool Writing() const { return mDirection == Direction::WRITE; }
    vpwXMLEntity* Element() const { return mElement; }
    cAppHandle App() const { return mApp; }
    // The same direction over another element (a child's).
    cArchive For(vpwXMLEntity* theElement) const { return cArchive(theElement, mDirection, mApp); }

    // An attribute.
    void Value(const char* theName, int32_t& theValue);
    void Value(const char* theName, uint32_t& theValue);
    void Value(const char* theName, double& theValue);
    void Value(const char* theName, bool& theValue);
    void Value(const char* theName, vpwString& theValue);
    // An attribute whose saved value is not the member's: theWritten is
    // written, and reading fills theMember.
    template <class T> void Value(const char* theName, T& theMember, T theWritten)
    {
        if (Writing())
            Value(theName, theWritten);
        else
            Value(theName, theMember);
    }
    // An attribute written for the reader's factory (a kind's name), which
    // has read it before the object exists: nothing to read back.
    void Tag(const char* theName, const char* theValue);
    // Whether the element has the attribute (always true when writing).
    bool Has(const char* theName) const;
    // theCount integers in one attribute ("10,20,255,255"); components that are
    // missing or unreadable keep their values.
    void IntList(const char* theName, int32_t* theValues, int32_t theCount);
    // A child element holding a text.
    void Text(const char* theName, vpwString& theValue);

    // A child element: added when writing, found (or null) when reading.
    vpwXMLEntity* Child(const char* theName);
    // A saved asset in the child element theName: writing saves theAsset when
    // there is one; reading returns the saved element (null when there is
    // none) for the caller to rebuild the asset from.
    vpwXMLEntity* Asset(const char* theName, const cAsset* theAsset);
    // An optional function in a child element: written when there is one;
    // read back as the saved one, or null when none was saved.
    void Function(const char* theName, tPtr<cFunction>& theFunction);
    // A list of step or frame signals in a child element.
    void Signals(const char* theListName, const char* theItemName, tList<cFrameSignal>& theList);

    // A reference to another saved asset, written as its UniqueId (0 for
    // none). Reading empties thePointer and returns the request to fill it once
    // everything is loaded (null when nothing was referred to).
    template <class T>
    std::unique_ptr<cResolver> Reference(const char* theName, T*& thePointer, int32_t theKind)
    {
        uint32_t id = 0;
        if (Writing())
        {
            id = thePointer != nullptr ? static_cast<const cAsset*>(thePointer)->UniqueId : 0u;
            Value(theName, id);
            return nullptr;
        }
        Value(theName, id);
        thePointer = nullptr;
        return id != 0 ? std::make_unique<cResolver>(&thePointer, theKind, id) : nullptr;
    }

private:
    vpwXMLEntity* mElement;
    Direction mDirection;
    cAppHandle mApp;
};

} // namespace Rada
