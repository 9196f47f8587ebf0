/*
 * Gives assets their ids, saves and loads their common fields, and reconnects references between
 * them. Save and Load wrap the element in an archive and call the virtual Serialize, which also
 * covers the widget and button parts of an asset that has them. CreateAsset picks the class from
 * the saved type number before it loads the fields. Saved ids replace the ones drawn at
 * construction, so Resolve can match them once the assets are loaded.
 */
#include "core/cAsset.h"

#include "core/SignalIds.h"
#include "core/cArchive.h"
#include "core/cAssetFactory.h"
#include "core/cContainer.h"
#include "core/cGameServices.h"
#include "core/cResolver.h"
#include "core/cTooltipRegistry.h"
#include "graphics/Graphics.h"
#include "vpwError.h"
#include "vpwXMLEntity.h"
#include "widgets/ButtonWidget.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>

namespace Rada
{

namespace
{
// Held for each access to the counter, so that two threads creating assets at once draw different
// ids.
std::mutex gUniqueIdLock;
uint32_t gUniqueIdCounter = 0;
// Far beyond any screen, far below where int sums overflow.
constexpr int32_t GEOMETRY_LIMIT = 1 << 16;
} // namespace

uint32_t cAsset::NextUniqueId()
{
    std::lock_guard<std::mutex> lock(gUniqueIdLock);
    // Counting up first makes 1 the first id and leaves 0 free, which cArchive::Reference writes
    // for no reference.
    return ++gUniqueIdCounter;
}

// Loading an asset takes over its saved id without moving the counter. The seed must therefore be
// at least the highest id in use, or new assets could repeat one: after a seed of 500 the next id
// is 501.
void cAsset::SetUniqueIdSeed(uint32_t theValue)
{
    std::lock_guard<std::mutex> lock(gUniqueIdLock);
    gUniqueIdCounter = theValue;
}

cAsset::cAsset(cAppHandle theApp) : App(theApp.App), Services(theApp.Services), UniqueId(NextUniqueId()) {}

cAsset::~cAsset()
{
    // The derived parts are already destroyed here, so the container may use the pointer only as a
    // cAsset or to identify the entry.
    TellContainer(SIGNAL_ASSET_DESTROYED);
    if (!TooltipId.IsEmpty() && Services != nullptr && Services->Tooltip() != nullptr)
        Services->Tooltip()->Unregister(this);
}

void cAsset::TellContainer(int32_t theSignal)
{
    if (Container != nullptr)
        Container->OnSignal(theSignal, reinterpret_cast<intptr_t>(this));
}

// [SECTION] Tooltips

void cAsset::SetTooltip(const char* theKey)
{
    TooltipId = theKey;
    if (Services != nullptr && Services->Tooltip() != nullptr)
        Services->Tooltip()->Register(this);
}

void cAsset::GetTooltipText(vpwString& theText) const
{
    theText = Services != nullptr ? Services->GetText("Tooltips", "tooltip", TooltipId.Text()) : vpwString();
}

// [SECTION] Saving and loading

const char* cAsset::ElementName(int32_t theAssetId)
{
    // The table expands to one case per asset type, so two types with the same number do not
    // compile.
    switch (theAssetId)
    {
#define ASSET_TYPE(ID, NUMBER, ELEMENT, CLASS, FACTORY)                                                      \
    case ASSET_##ID:                                                                                         \
        return ELEMENT;
#include "core/AssetTypes.def"
#undef ASSET_TYPE
    default:
        return "Asset";
    }
}

vpwXMLEntity* cAsset::SaveAs(vpwXMLEntity* theParent) const
{
    return Save(theParent, ElementName(AssetId));
}

vpwXMLEntity* cAsset::Save(vpwXMLEntity* theParent, const char* theName) const
{
    vpwXMLEntity* element = theParent->AddChild(theName);
    cArchive archive(element, cArchive::Direction::WRITE, Handle());
    // Writing leaves the object as it is; one Serialize serves both directions.
    const_cast<cAsset*>(this)->Serialize(archive);
    return element;
}

void cAsset::Load(vpwXMLEntity* theElement)
{
    cArchive archive(theElement, cArchive::Direction::READ, Handle());
    Serialize(archive);
}

void cAsset::Serialize(cArchive& theArchive)
{
    const bool reading = theArchive.Reading();
    // Reading replaces the id drawn by the constructor; a missing attribute leaves that fresh id
    // in place.
    theArchive.Value("UniqueId", UniqueId);
    theArchive.Value("AssetId", AssetId);
    int32_t color[4] = {ColorizeColor.mRed, ColorizeColor.mGreen, ColorizeColor.mBlue, ColorizeColor.mAlpha};
    if (reading)
        std::fill(color, color + 4, 255); // a save without a colour is read as white
    // Components that are missing stay at 255, so a saved "10,20" becomes red 10, green 20, blue
    // 255 and alpha 255.
    theArchive.IntList("ColorizeColor", color, 4);
    if (reading)
        ColorizeColor = Color(color[0], color[1], color[2], color[3]);
    theArchive.Value("Raw", Raw);
    // Read aside: the tooltip registers once the rest is read.
    vpwString tooltip = TooltipId;
    theArchive.Value("TooltipId", tooltip);
    // cAsset does not derive from Widget; the cast finds the widget part of classes that inherit
    // from both and gives null for others.
    if (Widget* widget = dynamic_cast<Widget*>(this))
    {
        // Stored directly: a loaded widget is placed, not resized.
        theArchive.Value("wX", widget->X);
        theArchive.Value("wY", widget->Y);
        theArchive.Value("wWidth", widget->Width);
        theArchive.Value("wHeight", widget->Height);
        theArchive.Value("wVisible", widget->Visible);
        theArchive.Value("wMouseVisible", widget->MouseVisible);
        theArchive.Value("wDisabled", widget->Disabled);
        theArchive.Value("wHasTransparencies", widget->HasTransparencies);
        theArchive.Value("wHasAlpha", widget->HasAlpha);
        Insets& insets = widget->MouseInsets;
        int32_t insetValues[4] = {insets.mLeft, insets.mTop, insets.mRight, insets.mBottom};
        if (reading)
            std::fill(insetValues, insetValues + 4, 0);
        theArchive.IntList("wMouseInsets", insetValues, 4);
        theArchive.Value("wDoFinger", widget->DoFinger);
        if (reading)
        {
            // A saved game is outside input: geometry stays far inside int range,
            // so that no sum of place and size overflows.
            widget->X = std::clamp(widget->X, -GEOMETRY_LIMIT, GEOMETRY_LIMIT);
            widget->Y = std::clamp(widget->Y, -GEOMETRY_LIMIT, GEOMETRY_LIMIT);
            // Sizes also stop at zero: a saved width of -5 loads as 0. The largest place plus the
            // largest size is 65536 + 65536 = 131072.
            widget->Width = std::clamp(widget->Width, 0, GEOMETRY_LIMIT);
            widget->Height = std::clamp(widget->Height, 0, GEOMETRY_LIMIT);
            for (int32_t& inset : insetValues)
                inset = std::clamp(inset, -GEOMETRY_LIMIT, GEOMETRY_LIMIT);
            insets = Insets{insetValues[0], insetValues[1], insetValues[2], insetValues[3]};
        }
    }
    if (ButtonWidget* button = dynamic_cast<ButtonWidget*>(this))
        theArchive.Value("bId", button->Id);
    if (reading && !tooltip.IsEmpty())
        SetTooltip(tooltip.Text());
}

cAsset* cAsset::CreateAsset(cAppHandle theApp, gGame* theGame, vpwXMLEntity* theElement)
{
    if (theElement == nullptr)
        return nullptr;
    // The type number is read ahead of Load because it decides which class to construct; Load then
    // reads it again as a field.
    int32_t assetId = 0;
    theElement->GetAttribute("AssetId", assetId);
    cAssetFactory::Creator create = cAssetFactory::FindCreator(assetId);
    // A saved form is outside input: an object of no known kind refuses it.
    if (create == nullptr)
        throw vpwError(__FILE__, __LINE__, ERR_XML_BAD_XML_VALUE_STRING, "AssetId");
    std::unique_ptr<cAsset> asset(create(theApp.App, theGame)); // deleted if Load throws
    asset->Load(theElement);
    return asset.release();
}

// [SECTION] References

bool cAsset::Resolve(cResolver* theResolver)
{
    if (UniqueId != theResolver->UniqueId)
        return false;
    // The void pointer must hold the address of the exact base or class the variable points to.
    // With several bases that address can differ from this, so a typed reference goes through its
    // registered caster, while ASSET_NONE means a plain cAsset pointer.
    void* object = this;
    if (theResolver->Type != ASSET_NONE)
    {
        cAssetFactory::Caster cast = cAssetFactory::FindCaster(theResolver->Type);
        if (cast == nullptr)
            VPW_ASSERT(false);
        object = cast(this);
    }
    else
        object = static_cast<cAsset*>(this);
    // The variable has the class's pointer type: copy the pointer's bytes into it.
    std::memcpy(theResolver->mPtr, &object, sizeof(object));
    // Checked after the copy: when the id matches but the cast gives null, the variable already
    // holds null.
    VPW_ASSERT_TEXT(object != nullptr, "*theResolver->mPtr");
    return true;
}

// [SECTION] Drawing

void cAsset::DrawAsWidget(Graphics* theGraphics)
{
    Widget* w = dynamic_cast<Widget*>(this);
    VPW_ASSERT(w);
    // Draw works from the widget's own corner, so the origin moves there first: with X 30 and Y
    // 40, a point at 5, 5 lands on 35, 45. The opposite move afterwards gives the caller its
    // origin back.
    theGraphics->Translate(w->X, w->Y);
    w->Draw(theGraphics);
    theGraphics->Translate(-w->X, -w->Y);
}

} // namespace Rada
