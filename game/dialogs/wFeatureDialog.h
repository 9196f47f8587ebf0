// wFeatureDialog: the introduction of a game feature the first time it comes
// up in a level (doubles, jokers, a bonus ...): the feature's page of
// features.xml under a header, OK, "More help" (when the feature has a help
// page: it opens the help screen there, the introduction stays), and a
// "Don't show this again" box that OK keeps for the player.
//
//     app->ShowDialog(new wFeatureDialog(app, app->FindFeature("doubles")));
//
// A features.xml that cannot be read leaves the dialog without its page (the
// session log says why): an introduction never takes the game down.
#pragma once

#include "dialogs/wPageMessageBox.h"
#include "input/CheckboxListener.h"

namespace Rada
{

class cFeatureInfo;
class wCheckbox;
class wTextBox;

class wFeatureDialog : public wPageMessageBox, public CheckboxListener
{
public:
    static constexpr int32_t NO_SHOW_ID = 129;
    // The content is never narrower than this.
    static constexpr int32_t MIN_CONTENT_WIDTH = 300;

    // Logs the "Feature" event with the feature's name.
    wFeatureDialog(GameApp* theApp, cFeatureInfo* theFeature);

    int32_t ContentPreferredWidth() override;
    int32_t ContentHeight(int32_t theWidth) override;
    int32_t OnSignal(int32_t theSignal, intptr_t theData) override;

    cFeatureInfo* Feature;
    wCheckbox* NoShowBox;
    wTextBox* NoShowLabel;

protected:
    void LayoutChildren() override;
};

} // namespace Rada
