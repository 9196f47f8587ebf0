#include "dialogs/wGameCompleteDialog.h"

#include "app/GameApp.h"
#include "app/Res.h"
#include "core/cSineFunction.h"
#include "core/cThrobFunction.h"
#include "graphics/DDImage.h"
#include "objects/cMover.h"
#include "objects/wSprite.h"
#include "vpwError.h"
#include "widgets/ThemedResources.h"
#include "widgets/wDialogButton.h"

namespace Rada
{

namespace
{
const char* const SECTION = "GameCompleteScreen";

vpwString Message(GameApp* theApp, int32_t theHighscoreType, bool thePuzzle)
{
    if (thePuzzle)
        return theApp->GetText(SECTION, "label", "puzzlebody");
    const char* keys[] = {"body", "bodytopper", "bodyhighest"};
    VPW_ASSERT_TEXT(theHighscoreType >= 0 && theHighscoreType <= 2, "false");
    return theApp->GetText(SECTION, "label", keys[theHighscoreType]);
}
} // namespace

wGameCompleteDialog::wGameCompleteDialog(GameApp* theApp, int32_t theHighscoreType, bool thePuzzle,
                                         cSignalListener* theScreen)
    : wMessageBox(theApp, DIALOG_ID, theApp->GetText(SECTION, "label", "header"),
                  Message(theApp, theHighscoreType, thePuzzle), theScreen,
                  theApp->GetText(SECTION, "button", "menu"), SIGNAL_MENU,
                  thePuzzle ? theApp->GetText(SECTION, "button", "again")
                            : theApp->GetText(SECTION, "button", "highscores"),
                  thePuzzle ? SIGNAL_AGAIN : SIGNAL_HIGHSCORES,
                  thePuzzle ? vpwString() : theApp->GetText(SECTION, "button", "again"), SIGNAL_AGAIN)
{
    AppearSound = SOUND_GAME_COMPLETE;
    Button(0)->SetTooltip("menu");
    if (thePuzzle)
        Button(1)->SetTooltip("tryagain");
    else
    {
        Button(1)->SetTooltip("highscores");
        Button(2)->SetTooltip("tryagain");
    }
    for (cMover*& flower : mFlowers)
    {
        flower = MakeFlower();
        AddChildAsset(flower);
    }
    LayoutChildren();
}

cMover* wGameCompleteDialog::MakeFlower()
{
    auto* mover = new cMover(App, nullptr);
    auto* flower = new wSprite(App, ThemedImage(App, IMAGE_SUMMER_GAME_FLOWER_ID));
    flower->AnimType = 2;
    flower->Play();
    mFlowerWidth = flower->Width;
    mFlowerHeight = flower->Height;
    flower->MoveTo(0, HOP_HEIGHTS * mFlowerHeight);
    mover->AddChildAsset(flower);
    // Three in four flowers take one of the six colours; the rest are jokers.
    const int32_t draw = App->RandomInt(4);
    if (draw != 1)
        flower->ColorizeColor =
            App->Config().mFlowerColors[App->RandomInt(cConfiguration::FLOWER_COLOR_COUNT)];
    if (App->ScreenTheme() == THEME_SUMMER)
    {
        auto* eyes = new wSprite(App, IMAGE_SUMMER_GAME_FLOWER_EYES);
        eyes->MoveTo(flower->X + 13, flower->Y + 12);
        mover->AddChildAsset(eyes);
    }
    if (draw == 1)
    {
        auto* cap = new wSprite(App, ThemedImage(App, IMAGE_SUMMER_GAME_JOKER_CAP_ID));
        cap->MoveTo(flower->X - 3, flower->Y - 3);
        mover->AddChildAsset(cap);
    }
    const int32_t hop = App->RandomRange(200, 300);
    const int32_t sway = App->RandomRange(5, 10);
    mover->SetXFunction(new cSineFunction(App, true, hop * sway, 1), 0.0);
    mover->SetYFunction(new cThrobFunction(App, true, hop, 0.5), -HOP_HEIGHTS * mFlowerHeight);
    return mover;
}

int32_t wGameCompleteDialog::ContentPreferredWidth()
{
    return wMessageBox::ContentPreferredWidth();
}

int32_t wGameCompleteDialog::ContentHeight(int32_t theWidth)
{
    return wMessageBox::ContentHeight(theWidth) + (HOP_HEIGHTS + 1) * mFlowerHeight;
}

void wGameCompleteDialog::LayoutChildren()
{
    wMessageBox::LayoutChildren();
    if (mFlowers[FLOWER_COUNT - 1] == nullptr)
        return;
    // The flowers swing across the whole width of the panel.
    const int32_t swing = (ContentWidth() - mFlowerWidth) / 2;
    const int32_t messageHeight = wMessageBox::ContentHeight(Width);
    for (cMover* mover : mFlowers)
    {
        mover->BaseX = swing;
        mover->XScale = swing;
        mover->SetBounds(X + ContentLeft(), Y + ContentTop() + messageHeight, ContentWidth(),
                         ContentHeight(Width) - messageHeight);
    }
}

} // namespace Rada
