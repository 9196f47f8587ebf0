// wBlocker: an invisible widget over the whole screen that takes every mouse
// event, so nothing behind it reacts (used while screens change and dialogs
// build up). Adding or removing it re-evaluates what lies under the pointer.
#pragma once

#include "core/cAsset.h"
#include "objects/wAssetWidget.h"

namespace Rada
{

class wBlocker : public wAssetWidget<cAsset>
{
public:
    explicit wBlocker(GameApp* theApp);

    void HandleAdded(WidgetManager* theManager) override;
    void HandleRemoved(WidgetManager* theManager) override;
};

} // namespace Rada
