// wDummy: an invisible place-holder that keeps a position in the z-order.
#pragma once

#include "app/GameApp.h"
#include "core/cAsset.h"
#include "objects/wAssetWidget.h"

namespace Rada
{

class wDummy : public wAssetWidget<cAsset>
{
public:
    explicit wDummy(GameApp* theApp) : wAssetWidget<cAsset>(theApp)
    {
        Visible = false;
        HasAlpha = true;
        SetBounds(0, 0, 1, 1);
    }
};

} // namespace Rada
