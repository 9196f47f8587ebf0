// cContainer: an asset that owns an ordered list of child assets (drawing and
// saving order). Destroying a container deletes its children; a child that is
// deleted elsewhere tells its container (SIGNAL_ASSET_DESTROYED) and leaves
// the list.
#pragma once

#include "core/cAsset.h"
#include "tList.h"

class vpwXMLEntity;

namespace Rada
{

class cContainer : public cAsset
{
public:
    explicit cContainer(cAppHandle theApp) : cAsset(theApp) {}
    ~cContainer() override;

    // Takes the asset over from any list it is in and appends it.
    virtual void AddChildAsset(cAsset* theAsset);
    // Unlinks the asset; the caller takes over its lifetime.
    virtual void RemoveChildAsset(cAsset* theAsset);
    // Takes every child that is a widget out of its widget manager.
    virtual void DetachWidgets();

    // The asset, then its children under a "Children" element; reading
    // re-creates them only where the class says how (LoadChild).
    void Serialize(cArchive& theArchive) override;
    // This container first, then each child in order.
    bool Resolve(cResolver* theResolver) override;

    tList<cAsset> Children;

protected:
    // A child re-created from its saved element, or null where the class
    // builds its children itself (the default).
    virtual cAsset* LoadChild(vpwXMLEntity*) { return nullptr; }
};

} // namespace Rada
