// wCreditsDialog: "About": the credits picture in a message box with one OK
// button. Its content is the picture alone, edge to edge, without the light
// panel behind it.
//
//     app->ShowDialog(new wCreditsDialog(app));
#pragma once

#include "dialogs/wMessageBox.h"

namespace Rada
{

class wSprite;

class wCreditsDialog : public wMessageBox
{
public:
    static constexpr int32_t DIALOG_ID = 24;
    // OK, heard by the dialog itself.
    static constexpr int32_t SIGNAL_CREDITS_OK = 55;

    // Logs the "Credits" event.
    explicit wCreditsDialog(GameApp* theApp);

    int32_t ContentPreferredWidth() override;
    int32_t ContentHeight(int32_t theWidth) override;
    int32_t OnSignal(int32_t theSignal, intptr_t theData) override;

    wSprite* Picture;

protected:
    void LayoutChildren() override;
};

} // namespace Rada
