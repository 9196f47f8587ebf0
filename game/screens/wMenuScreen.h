// wMenuScreen: the main menu. Over the sky, the sun (whose irises follow the
// pointer and whose eyelids blink now and then) sits in its beams inside the
// rainbow, with eight flower buttons on a circle round it: quit at the bottom,
// then settings, help, highscores, players, classic, action and puzzle
// anticlockwise. A welcome line greets the player; the logo sits in the
// bottom-right corner. On the first visit the rainbow, the beams and the
// buttons fade in with sparkles while the screen is blocked, then the music
// starts; on later visits the music starts at once.
#pragma once

#include "app/SunIrisesInfo.h"
#include "core/cRampFunction.h"
#include "core/cTimerFunction.h"
#include "screens/wScreen.h"
#include "tPtr.h"
#include "widgets/MenuFlower.h"

#include <array>

namespace Rada
{

class wMenuButton;
class wSprite;
class wTextBox;

class wMenuScreen : public wScreen
{
public:
    static constexpr int32_t BUTTON_COUNT = MenuFlower::COUNT;
    // Distance of the flower buttons from the rainbow's centre.
    static constexpr int32_t BUTTON_RADIUS = 218;
    // Sparkles of the first visit appear this far from the rainbow's centre.
    static constexpr int32_t SPARKLE_MIN_DISTANCE = 189;
    static constexpr int32_t SPARKLE_MAX_DISTANCE = 247;
    static constexpr int32_t BLINK_MIN_WAIT = 500;
    static constexpr int32_t BLINK_MAX_WAIT = 1000;

    // The centre of the button with that place on the circle round theCentre.
    static void ButtonCentre(int32_t theIndex, int32_t theCentreX, int32_t theCentreY, int32_t& theX,
                             int32_t& theY);
    // theFormat with its "%s" replaced by theName ("%%" gives "%"); nothing in
    // the name is read as a format, and no length is too long.
    static vpwString FillName(const vpwString& theFormat, const vpwString& theName);

    // Logs the "MenuScreen" event.
    explicit wMenuScreen(GameApp* theApp);
    ~wMenuScreen() override;

    // Writes the welcome line for the current player.
    void RefreshWelcome() override;
    wMenuButton* Button(int32_t theId) const;

    void Start() override;
    void HandleAdded(WidgetManager* theManager) override;
    void Update() override;
    void Draw(Graphics* theGraphics) override;

    wSprite* Logo = nullptr;
    wSprite* Rainbow = nullptr;
    wSprite* SunBeams = nullptr;
    wSprite* Sun = nullptr;
    wSprite* Irises[2] = {nullptr, nullptr};
    wSprite* Eyelids = nullptr;
    wTextBox* Welcome = nullptr;
    std::array<wMenuButton*, BUTTON_COUNT> MenuButtons{};
    tPtr<cTimerFunction> BlinkTimer;
    tPtr<cRampFunction> RainbowFader;
    SunIrisesInfo Eyes[2];

private:
    void Build(WidgetManager* theManager);
    void Sparkle();
    void SetFadeAlpha(int32_t theAlpha);
    void RainbowCentre(int32_t& theX, int32_t& theY) const;
};

} // namespace Rada
