// wTextEdit: the game's one-line text field (the name input), a framework
// EditWidget that is also an asset, so a dialog owns it like its other
// children. The field holds the game's 8-bit text; what the window types
// arrives already converted (characters without an 8-bit form never arrive).
#pragma once

#include "core/cAsset.h"
#include "widgets/EditWidget.h"

namespace Rada
{

class wTextEdit : public EditWidget, public cAsset
{
public:
    wTextEdit(GameApp* theApp, int32_t theId, EditListener* theListener);
};

} // namespace Rada
