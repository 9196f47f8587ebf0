// wAssetWidget: the common base of objects that are a widget and an asset at
// once (sprites, movers, text boxes, the tooltip). Moving or marking one dirty
// also tells its container (SIGNAL_ASSET_MOVED / SIGNAL_ASSET_CHANGED), so a
// container that draws its children redraws when they change.
#pragma once

#include "core/SignalIds.h"
#include "widgets/Widget.h"

namespace Rada
{

class GameApp;

template <class AssetBase> class wAssetWidget : public Widget, public AssetBase
{
public:
    explicit wAssetWidget(GameApp* theApp) : AssetBase(theApp) {}

    void MoveTo(int32_t theX, int32_t theY) override
    {
        Widget::MoveTo(theX, theY);
        AssetBase::TellContainer(SIGNAL_ASSET_MOVED);
    }

    void MarkDirty() override
    {
        Widget::MarkDirty();
        AssetBase::TellContainer(SIGNAL_ASSET_CHANGED);
    }
};

} // namespace Rada
