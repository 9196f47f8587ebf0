// cAsset: an identifiable, saveable object: sprites, text boxes, flowers,
// bees, flyers, screens' display objects. Each has a process-unique UniqueId,
// a type number (AssetId), a tint (ColorizeColor), an optional tooltip key,
// and writes itself into an XML element and reads itself back, through one
// list of fields for both (Serialize). Assets held by a cContainer are owned
// by it; shared ones go through tPtr. References between saved assets are
// restored after loading with cResolver.
#pragma once

#include "core/AssetIds.h"
#include "core/cAppHandle.h"
#include "core/cSignalListener.h"
#include "graphics/Color.h"
#include "tListNode.h"
#include "tPtrHelper.h"
#include "vpwString.h"

#include <cstdint>

class vpwXMLEntity;

namespace Rada
{

class GameApp;
class cGameServices;
class gGame;
class Graphics;
class cContainer;
class cResolver;
class cArchive;

class cAsset : public tPtrHelper, public tListNode, public cSignalListener
{
public:
    explicit cAsset(cAppHandle theApp);
    // Tells the container (before leaving its list) and the tooltip.
    ~cAsset() override;

    bool IsLess(const tListNode* theOther) const override { return tListNode::IsLess(theOther); }
    // Stores the key and registers with the application's tooltip.
    virtual void SetTooltip(const char* theKey);
    // The key's text from the "Tooltips" section of strings.xml, or empty.
    virtual void GetTooltipText(vpwString& theText) const;
    // Saves under the element name of the asset's type.
    virtual vpwXMLEntity* SaveAs(vpwXMLEntity* theParent) const;
    vpwXMLEntity* Save(vpwXMLEntity* theParent, const char* theName) const;
    void Load(vpwXMLEntity* theElement);
    // The saved fields, written into or read from the asset's element; a
    // class adds its own after its base's.
    virtual void Serialize(cArchive& theArchive);
    // Fills theResolver's variable with this asset when the ids match; true then.
    virtual bool Resolve(cResolver* theResolver);
    int32_t OnSignal(int32_t, intptr_t) override { return 0; }

    // Draws an asset that is a widget but not in a widget manager, at its own position.
    void DrawAsWidget(Graphics* theGraphics);

    static uint32_t NextUniqueId();
    static void SetUniqueIdSeed(uint32_t theValue);
    // The element name a type is saved under ("Asset" for types without one of their own).
    static const char* ElementName(int32_t theAssetId);
    // Re-creates a saved asset of a registered type and loads it; null for a null element.
    static cAsset* CreateAsset(cAppHandle theApp, gGame* theGame, vpwXMLEntity* theElement);

    // The application handed on to another core object (a child, a function).
    cAppHandle Handle() const { return cAppHandle(App, Services); }

    // The application for the layers above core; core itself uses Services.
    GameApp* App;
    cGameServices* Services;
    Color ColorizeColor{255, 255, 255, 255};
    cContainer* Container = nullptr;
    uint32_t UniqueId;
    int32_t AssetId = ASSET_NONE;
    vpwString TooltipId;
    // Draws with the graphics state it is given, never in its ColorizeColor
    // (ColorizeScope); saved as "Raw".
    bool Raw = false;

protected:
    // Sends a signal about this asset to its container, when it has one.
    void TellContainer(int32_t theSignal);
};

} // namespace Rada
