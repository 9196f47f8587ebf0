/*
 * Builds the end-of-game message and buttons from the kind of game and the score's placing, then
 * adds a strip of moving flowers below the message. Each flower is a mover holding sprites, with a
 * sine function for its sideways motion and a throb function for its hops. MakeFlower records the
 * flower's size, which the content height and the layout read, so the constructor lays out only
 * after making them.
 */
#include "dialogs/wGameCompleteDialog.h"

#include "app/GameApp.h"
#include "app/Res.h"
#include "core/DialogIds.h"
#include "core/SignalIds.h"
#include "core/cSineFunction.h"
#include "core/cThrobFunction.h"
#include "graphics/DDImage.h"
#include "objects/cMover.h"
#include "objects/wSprite.h"
#include "vpwError.h"
#include "vpwMath.h"
#include "widgets/ThemedResources.h"
#include "widgets/wDialogButton.h"

#include <cmath>
#include <numbers>

namespace Rada
{

namespace
{
const char* const SECTION = "GameCompleteScreen";

// Runs while the base class is still being constructed, so it works from its arguments alone. A
// puzzle game returns before theHighscoreType is checked.
vpwString Message(GameApp* theApp, int32_t theHighscoreType, bool thePuzzle, int32_t theScore)
{
    if (thePuzzle)
        return theApp->GetText(SECTION, "label", "puzzlebody");
    const char* keys[] = {"body", "bodytopper", "bodyhighest"};
    VPW_ASSERT_TEXT(theHighscoreType >= 0 && theHighscoreType <= 2, "false");
    vpwString message = theApp->GetText(SECTION, "label", keys[theHighscoreType]);
    if (theScore < 0)
        return message;
    const vpwString score = theApp->CountText(theApp->GetText(SECTION, "label", "finalscore"), theScore);
    return vpwString((std::string(message.Text()) + "\n" + score.Text()).c_str());
}

// Where on its sway (0 to 1 of a sine's turn) flower theIndex of theCount
// starts: evenly spread over the width, every other one heading left.
double SwayStart(int32_t theIndex, int32_t theCount)
{
    // Places are the centres of theCount equal slices of -1 to 1, and the arcsine turns each into
    // a phase. Of ten, flower 0 has place -0.9 and turn -0.178, which wraps to 0.822; flower 1 has
    // place -0.7 and turn -0.123, mirrored to 0.623.
    const double place = -1.0 + (2.0 * theIndex + 1.0) / theCount;
    const double turn = std::asin(place) / (2.0 * std::numbers::pi);
    const double start = theIndex % 2 == 0 ? turn : 0.5 - turn;
    return start < 0.0 ? start + 1.0 : start;
}
} // namespace

wGameCompleteDialog::wGameCompleteDialog(GameApp* theApp, int32_t theHighscoreType, bool thePuzzle,
                                         cSignalListener* theScreen, int32_t theScore)
    : wMessageBox(theApp, DIALOG_ID_GAME_COMPLETE, theApp->GetText(SECTION, "label", "header"),
                  Message(theApp, theHighscoreType, thePuzzle, theScore), theScreen,
                  theApp->GetText(SECTION, "button", "menu"), SIGNAL_TO_MENU,
                  thePuzzle ? theApp->GetText(SECTION, "button", "again")
                            : theApp->GetText(SECTION, "button", "highscores"),
                  thePuzzle ? SIGNAL_TRY_AGAIN : SIGNAL_SHOW_HIGHSCORES,
                  thePuzzle ? vpwString() : theApp->GetText(SECTION, "button", "again"), SIGNAL_TRY_AGAIN)
{
    AppearSound = SOUND_GAME_COMPLETE;
    Button(0)->SetTooltip("menu");
    // Play again is button 1 after a puzzle game and button 2 otherwise, so the tooltips must
    // follow the button order passed to the base.
    if (thePuzzle)
        Button(1)->SetTooltip("tryagain");
    else
    {
        Button(1)->SetTooltip("highscores");
        Button(2)->SetTooltip("tryagain");
    }
    for (int32_t i = 0; i < FLOWER_COUNT; ++i)
    {
        mFlowers[static_cast<size_t>(i)] = MakeFlower(i);
        AddChildAsset(mFlowers[static_cast<size_t>(i)]);
    }
    LayoutChildren();
}

cMover* wGameCompleteDialog::MakeFlower(int32_t theIndex)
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
    // Tests the same draw as the colouring, so exactly the uncoloured flowers get a cap.
    if (draw == 1)
    {
        auto* cap = new wSprite(App, ThemedImage(App, IMAGE_SUMMER_GAME_JOKER_CAP_ID));
        cap->MoveTo(flower->X - 3, flower->Y - 3);
        mover->AddChildAsset(cap);
    }
    const int32_t hop = App->RandomRange(200, 300);
    const int32_t sway = App->RandomRange(5, 10);
    // All starting in the middle they would stand as one flower for seconds.
    auto* across = new cSineFunction(App, true, hop * sway, 1);
    across->Step = static_cast<int32_t>(Round(SwayStart(theIndex, FLOWER_COUNT) * (across->NSteps - 1)));
    auto* up = new cThrobFunction(App, true, hop, 0.5);
    // Spreads the hops by tenths of a cycle. Multiplying before dividing matters: theIndex /
    // FLOWER_COUNT alone would be 0 for every flower.
    up->Step = (up->NSteps - 1) * theIndex / FLOWER_COUNT;
    // The zero scale is provisional: LayoutChildren sets XScale once the content width is known.
    mover->SetXFunction(across, 0.0);
    mover->SetYFunction(up, -HOP_HEIGHTS * mFlowerHeight);
    return mover;
}

int32_t wGameCompleteDialog::ContentPreferredWidth()
{
    return wMessageBox::ContentPreferredWidth();
}

int32_t wGameCompleteDialog::ContentHeight(int32_t theWidth)
{
    // Four flower heights of hop plus one for the flower itself.
    return wMessageBox::ContentHeight(theWidth) + (HOP_HEIGHTS + 1) * mFlowerHeight;
}

void wGameCompleteDialog::LayoutChildren()
{
    wMessageBox::LayoutChildren();
    // The array is filled in index order, so an empty last slot means the flowers are not all made
    // yet.
    if (mFlowers[FLOWER_COUNT - 1] == nullptr)
        return;
    // The flowers swing across the whole width of the panel.
    const int32_t swing = (ContentWidth() - mFlowerWidth) / 2;
    const int32_t messageHeight = wMessageBox::ContentHeight(Width);
    for (cMover* mover : mFlowers)
    {
        // Base and scale are equal, so a sine from -1 to 1 gives 0 to twice the swing: content 400
        // wide and a flower 40 wide give 0 to 360, ending flush with the right edge.
        mover->BaseX = swing;
        mover->XScale = swing;
        mover->SetBounds(X + ContentLeft(), Y + ContentTop() + messageHeight, ContentWidth(),
                         ContentHeight(Width) - messageHeight);
    }
}

} // namespace Rada
