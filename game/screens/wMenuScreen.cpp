/*
 * Builds and animates the main menu. The widgets are made once, when the screen joins a widget
 * manager, and the fade, the sparkles and the welcome line work on what was made there. On a first
 * visit Build leaves the screen blocked with its rainbow, beams and flowers transparent; Update
 * then runs the fade, lifts the block and starts the music. App->mFirstMenuVisit steers this path,
 * so Start and Build have to read it before Update clears it.
 */
#include "screens/wMenuScreen.h"

#include "app/GameApp.h"
#include "app/Res.h"
#include "core/ButtonIds.h"
#include "graphics/Graphics.h"
#include "objects/wSprite.h"
#include "objects/wTextBox.h"
#include "resources/ResourceManager.h"
#include "vpwError.h"
#include "vpwMath.h"
#include "vpwXMLEntity.h"
#include "widgets/WidgetManager.h"
#include "widgets/wMenuButton.h"

#include <cmath>
#include <numbers>

namespace Rada
{

namespace
{
// The fade-in of the first visit: a linear ramp.
constexpr int32_t RAMP_KIND = cRampFunction::RAMP_UP;
} // namespace

// Places lie 45 degrees apart, counted anticlockwise from the lower right. Index 0 gives 315
// degrees, about 154 pixels right of the centre and 154 below it; index 7 gives 630, the same as
// 270, which is 218 straight down. The sine is subtracted because y grows downwards on the screen.
void wMenuScreen::ButtonCentre(int32_t theIndex, int32_t theCentreX, int32_t theCentreY, int32_t& theX,
                               int32_t& theY)
{
    const double angle = ((theIndex + 1) * 45 + 270) * std::numbers::pi / 180.0;
    theX = static_cast<int32_t>(Round(std::cos(angle) * BUTTON_RADIUS + theCentreX));
    theY = static_cast<int32_t>(Round(theCentreY - std::sin(angle) * BUTTON_RADIUS));
}

vpwString wMenuScreen::FillName(const vpwString& theFormat, const vpwString& theName)
{
    std::string text;
    bool filled = false;
    for (const char* c = theFormat.Text(); *c != 0; ++c)
    {
        // The pair %% is tested first, so "%%s" comes out as "%s" and does not take the name.
        // Reading c[1] stays within the string: after the last character it is the closing zero.
        if (c[0] == '%' && c[1] == '%')
        {
            text += '%';
            ++c;
        }
        else if (c[0] == '%' && c[1] == 's' && !filled)
        {
            // Only the first %s takes the name; later ones are copied as they stand.
            text += theName.Text();
            filled = true;
            ++c;
        }
        else
            text += *c;
    }
    return vpwString(text.c_str());
}

wMenuScreen::wMenuScreen(GameApp* theApp)
    : wScreen(theApp), BlinkTimer(new cTimerFunction(theApp, true, BLINK_MIN_WAIT, BLINK_MAX_WAIT))
{
    App->LogEvent("MenuScreen");
}

wMenuScreen::~wMenuScreen()
{
    App->StopMusic(SOUND_MENU_MUSIC);
}

void wMenuScreen::RainbowCentre(int32_t& theX, int32_t& theY) const
{
    theX = Rainbow->X + Rainbow->Width / 2;
    theY = Rainbow->Y + Rainbow->Height / 2;
}

void wMenuScreen::HandleAdded(WidgetManager* theManager)
{
    wScreen::HandleAdded(theManager);
    // Rainbow is set by Build and marks the widgets as made, so joining a manager again does not
    // make a second set.
    if (Rainbow == nullptr)
        Build(theManager);
}

void wMenuScreen::Build(WidgetManager* theManager)
{
    auto add = [this, theManager](wSprite* theSprite)
    {
        AddChildAsset(theSprite);
        theManager->Add(theSprite);
        return theSprite;
    };
    Logo = add(new wSprite(App, IMAGE_MENU_LOGO));
    Logo->MoveTo(Width - Logo->Width, Height - Logo->Height);
    Rainbow = add(new wSprite(App, ThemedImage(IMAGE_SUMMER_MENU_RAINBOW_ID)));
    Rainbow->MoveTo((Width - Rainbow->Width) / 2, (Height - Rainbow->Height) / 2);
    int32_t centreX = 0, centreY = 0;
    RainbowCentre(centreX, centreY);
    SunBeams = add(new wSprite(App, ThemedImage(IMAGE_SUMMER_MENU_SUN_BEAMS_ID)));
    SunBeams->MoveTo(centreX - SunBeams->Width / 2, centreY - SunBeams->Height / 2);
    Sun = add(new wSprite(App, ThemedImage(IMAGE_SUMMER_MENU_SUN_ID)));
    Sun->MoveTo(centreX - Sun->Width / 2, centreY - Sun->Height / 2);

    const cConfiguration& config = App->Config();
    for (int32_t eye = 0; eye < 2; ++eye)
    {
        wSprite* iris = add(new wSprite(App, ThemedImage(IMAGE_SUMMER_MENU_SUN_IRIS_ID)));
        Irises[eye] = iris;
        SunIrisesInfo& info = Eyes[eye];
        // The sun must already be in place, as the eye centres are measured from its corner. Eye 0
        // sits at the configured offset; eye 1 is moved on from there by the configured distance.
        info.mCenterX = config.mSunIrisesOffsetX + iris->Width / 2 + Sun->X + eye * config.mSunIrisesDistX;
        info.mCenterY = config.mSunIrisesOffsetY + iris->Height / 2 + Sun->Y + eye * config.mSunIrisesDistY;
        info.mRadiusX = config.mSunIrisesRadiusX;
        info.mRadiusY = config.mSunIrisesRadiusY;
        info.mSprite = iris;
        App->UpdateIris(info);
    }
    Eyelids = add(new wSprite(App, ThemedImage(IMAGE_SUMMER_MENU_SUN_EYELIDS_ID)));
    Eyelids->MoveTo(Sun->X + config.mSunEyesOffsetX, Sun->Y + config.mSunEyesOffsetY);
    BlinkTimer->Play();
    // On later visits this stays null, and Update then skips the fade.
    if (App->mFirstMenuVisit)
        RainbowFader = new cRampFunction(App, false, config.mMenuRainbowFadeTime, RAMP_KIND);

    for (const MenuFlower& info : MenuFlower::All())
    {
        wMenuButton* button = new wMenuButton(App, info.mId, App, ThemedImage(IMAGE_SUMMER_MENU_FLOWER_ID));
        button->SetLabel(App->GetText("MenuScreen", "button", info.mKey));
        button->ColorizeColor = config.*info.mTint;
        button->SymbolColor = info.mFlowerColor;
        int32_t x = 0, y = 0;
        ButtonCentre(info.mIndex, centreX, centreY, x, y);
        button->MoveTo(x - button->Width / 2, y - button->Height / 2);
        AddChildAsset(button);
        theManager->Add(button);
        button->SetTooltip(info.mKey);
        // The slot is the flower's position in the table, while mIndex above is its place on the
        // circle; the two need not agree.
        MenuButtons[static_cast<size_t>(&info - MenuFlower::All().data())] = button;
    }

    Welcome = new wTextBox(App, FONT_DEFAULT18, FONT_DEFAULT18_SHADOW);
    Welcome->MoveTo(0, 0);
    AddChildAsset(Welcome);
    theManager->Add(Welcome);
    RefreshWelcome();

    if (App->mFirstMenuVisit)
    {
        // SetFadeAlpha reaches into the beams, the rainbow and each flower button, so it can only
        // run once they have all been made.
        SetFadeAlpha(0);
        SetBlocked(true);
    }
    // Comes after the blocker, which goes to the front when it is made, so that the window buttons
    // end up above it.
    ShowWindowButtons();
}

wMenuButton* wMenuScreen::Button(int32_t theId) const
{
    // Slots are null until Build has filled them, so before that, as for an unknown id, the result
    // is null.
    for (wMenuButton* button : MenuButtons)
        if (button != nullptr && button->Id == theId)
            return button;
    return nullptr;
}

void wMenuScreen::RefreshWelcome()
{
    // The line can be asked for before Build has made the text box; Build calls this again itself.
    if (Welcome == nullptr)
        return;
    const char* key = App->mFirstMenuVisit && App->mNewInstallation ? "welcome" : "welcomeback";
    Welcome->SetText(
        FillName(App->GetText("MenuScreen", "text", key), cPlayerData::PlayerName(App->mCurrentPlayer)));
    Welcome->FitToText();
}

void wMenuScreen::Start()
{
    // A first visit gets its music from Update, once the fade has ended.
    if (App->mFirstMenuVisit)
        App->mResourceManager->DeleteResources("TitleScreen");
    else
        App->PlayMusic(SOUND_MENU_MUSIC);
}

void wMenuScreen::SetFadeAlpha(int32_t theAlpha)
{
    for (Widget* widget : std::initializer_list<Widget*>{SunBeams, Rainbow})
    {
        dynamic_cast<cAsset*>(widget)->ColorizeColor.mAlpha = theAlpha;
        widget->MarkDirty();
    }
    for (wMenuButton* button : MenuButtons)
    {
        button->ColorizeColor.mAlpha = theAlpha;
        button->MarkDirty();
    }
}

void wMenuScreen::Sparkle()
{
    // Needs the rainbow in place, since the distance is measured from its centre. At 90 degrees
    // and distance 200 round (400, 300), the sparkle is centred on (400, 100); half its size is
    // taken off because MoveTo sets the corner.
    Image* image = ThemedImage(IMAGE_SUMMER_GLITTER_ID);
    if (image == nullptr || Manager == nullptr)
        return;
    int32_t centreX = 0, centreY = 0;
    RainbowCentre(centreX, centreY);
    const double angle = App->RandomInt(360) * std::numbers::pi / 180.0;
    const int32_t distance = App->RandomRange(SPARKLE_MIN_DISTANCE, SPARKLE_MAX_DISTANCE);
    wSprite* sparkle = new wSprite(App, image);
    sparkle->AnimType = wSprite::ANIM_STOP_AFTER_CYCLE;
    // No pointer to the sparkle is kept here: it plays one cycle and then removes itself.
    sparkle->SelfDestructAtStop = true;
    sparkle->AssetId = ASSET_GLITTER;
    sparkle->MoveTo(static_cast<int32_t>(Round(centreX + std::cos(angle) * distance)) - sparkle->Width / 2,
                    static_cast<int32_t>(Round(centreY - std::sin(angle) * distance)) - sparkle->Height / 2);
    sparkle->Play();
    AddChildAsset(sparkle);
    Manager->Add(sparkle);
}

void wMenuScreen::Update()
{
    wScreen::Update();
    for (SunIrisesInfo& eye : Eyes)
        App->UpdateIris(eye);
    // The eyes are handled before the busy check, so they go on moving while the fade has to wait.
    BlinkTimer->Advance();
    if (BlinkTimer->IsAtEnd() && Eyelids != nullptr)
    {
        Eyelids->Rewind();
        Eyelids->Play();
    }
    if (App->IsBusy(this))
        return;
    if (App->mFirstMenuVisit)
    {
        // Clearing the flag right after the sample makes the splash sound once, on the first
        // update that is not busy.
        App->PlaySample(SOUND_MENU_SPLASH);
        App->mFirstMenuVisit = false;
    }
    if (RainbowFader && !RainbowFader->IsAtEnd())
    {
        Sparkle();
        RainbowFader->Play();
        RainbowFader->Advance();
        // The value is read after the step, so the last step still sets its own alpha before the
        // next update finds the fader at its end. A value of 0.4 gives alpha 102.
        SetFadeAlpha(static_cast<int32_t>(Round(RainbowFader->Value() * 255.0)));
    }
    else if (IsBlocked())
    {
        // Reached on the update after the fade's last step. Lifting the block also closes this
        // branch, so the music is started once.
        SetBlocked(false);
        App->PlayMusic(SOUND_MENU_MUSIC);
    }
}

void wMenuScreen::Draw(Graphics* theGraphics)
{
    // Only the sky is painted here; the rest of the menu consists of child widgets.
    theGraphics->SetColor(Color(255, 255, 255, 255));
    theGraphics->DrawImage(ThemedImage(IMAGE_SUMMER_GAME_AIR_ID), 0, 0);
}

} // namespace Rada
