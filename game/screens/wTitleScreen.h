// wTitleScreen: the first screen. While the loading thread runs it shows the
// title picture with a loading bar that fills with the loading progress and
// the "loading" line. When loading is done it plays the jingle; on a first
// installation it asks whether to play full screen and then for the first
// player's name; it hears the name input itself so that the input stays open
// until the application has made a player from it (the application then
// moves on to the menu).
// Otherwise a pulsing "continue" line appears and a click anywhere goes to
// the menu; clicks before that do nothing.
#pragma once

#include "core/cThrobFunction.h"
#include "screens/wScreen.h"
#include "tPtr.h"

namespace Rada
{

class wBackground;
class wButton;
class wTextBox;

class wTitleScreen : public wScreen
{
public:
    // The loading bar's place on the title picture.
    static constexpr int32_t BAR_X = 105;
    static constexpr int32_t BAR_Y = 325;
    static constexpr int32_t BUTTON_CONTINUE = 100;
    static constexpr int32_t FULLSCREEN_QUESTION_ID = 2;
    // The continue line pulses once in this many updates.
    static constexpr int32_t THROB_STEPS = 150;

    // Logs the "TitleScreen" event.
    explicit wTitleScreen(GameApp* theApp);

    // From the application's loading-finished hook (main thread).
    void LoadingFinished() override;
    // Sizes the bar to the application's loading progress (also every update).
    void LoadingProgressed() override { UpdateLoadingBar(); }
    void UpdateLoadingBar();

    // Covered only while loading runs.
    bool IsCovered(Widget* theWidget) override;
    void HandleAdded(WidgetManager* theManager) override;
    void Update() override;
    void Draw(Graphics* theGraphics) override;
    void OnButtonClicked(int32_t theId) override;
    int32_t OnSignal(int32_t theSignal, intptr_t theData) override;

    bool IsLoadingFinished() const { return mLoadingFinished; }
    bool IsContinueShown() const { return mContinueShown; }

    wBackground* BarBackground = nullptr;
    wBackground* LoadingBar = nullptr;
    wBackground* TextBackground = nullptr;
    wTextBox* LoadingText = nullptr;
    wTextBox* VersionText = nullptr;
    wButton* ContinueButton = nullptr;
    tPtr<cThrobFunction> Throb;

private:
    void ShowContinue();

    bool mLoadingFinished = false;
    bool mQuestionAnswered = false;
    bool mNameEntered = false;
    bool mContinueShown = false;
};

} // namespace Rada
