// The credits dialog and its self-running game: the game starts only when the
// frame has grown, spells every credit of strings.xml in order on the
// picture, stands still while the application is busy, clips its flowers to
// the picture, closes by itself after the last credit, and leaves nothing
// behind when it is closed at any moment (run under AddressSanitizer too).
#include "core/DialogIds.h"
#include "dialogs/wCreditsDialog.h"
#include "graphics/Graphics.h"
#include "graphics/MemoryImage.h"
#include "objects/gCreditsGame.h"
#include "objects/gTrain.h"
#include "objects/wSprite.h"
#include "objects/wTextBox.h"
#include "support/DialogTestKit.h"
#include "vpwXMLEntity.h"
#include "widgets/WidgetManager.h"
#include "widgets/wDialogButton.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Rada;
using GameTest::DialogFixture;

namespace
{

// Follows the credits dialog through its life tick by tick: the frame grows, the game starts,
// names are spelled on the picture, and the dialog closes. Tests that count widgets take the
// number before opening and compare it after the dialog is gone, which shows whether the game
// removed all it had added.
class CreditsDialog : public DialogFixture
{
protected:
    // The dialog runs a small game with trains, so the groups of the game screen are needed beside
    // those of the dialogs.
    CreditsDialog() : DialogFixture({"Init", "Dialogs", "SummerDialogs", "GameScreen", "SummerGameScreen"}) {}

    // Returns the dialog before its frame has grown, so a test can look at that phase or call Grow
    // itself.
    wCreditsDialog* Open()
    {
        auto* dialog = new wCreditsDialog(&mApp);
        mApp.ShowDialog(dialog);
        return dialog;
    }
    // Asks the application by id instead of using the dialog's pointer, which is no longer valid
    // once the dialog has closed by itself.
    bool IsOpen() { return mApp.GetDialog(DIALOG_ID_CREDITS) != nullptr; }
    // The credits of strings.xml in order.
    std::vector<std::string> Credits()
    {
        std::vector<std::string> credits;
        vpwXMLEntity* xCredits = mApp.mStrings.Root()->FirstChild("Credits");
        for (vpwXMLEntity* x = xCredits->FirstChild("credit"); x != nullptr;
             x = xCredits->NextChild(x, "credit"))
            credits.emplace_back(ElementValue(x, nullptr).Text());
        return credits;
    }
    // Joins the text boxes, one for each letter, into a name. The result is empty while no name is
    // showing.
    static std::string Spelled(const gCreditsGame* theGame)
    {
        std::string name;
        for (const wTextBox* letter : theGame->mLetters)
            name += letter->Text.Text();
        return name;
    }
};

TEST_F(CreditsDialog, SpellsEveryCreditInOrderOnThePictureThenClosesByItself)
{
    // Taken before Open, as the baseline for the count at the end.
    const size_t widgetsBefore = mApp.Manager().Widgets().size();
    wCreditsDialog* dialog = Open();
    EXPECT_EQ(dialog->Game(), nullptr) << "no game before the frame has grown";
    Grow(dialog);
    // The game does not exist yet when the frame has just grown; the update after that creates it.
    mApp.Tick();
    ASSERT_NE(dialog->Game(), nullptr);
    EXPECT_EQ(dialog->Game()->mScreen, dialog);
    double x = 0.0, y = 0.0;
    dialog->GetTrackCentre(x, y);
    EXPECT_EQ(x, dialog->Picture->X + 266.0);
    // The y axis points down, so the centre of the track lies 41 pixels above the top edge of the
    // picture.
    EXPECT_EQ(y, dialog->Picture->Y - 41.0);

    std::vector<std::string> spelled;
    int32_t ticks = 0;
    // The limit turns a dialog that does not close into a failed test instead of an endless loop.
    for (; ticks < 40000 && IsOpen(); ++ticks)
    {
        const gCreditsGame* game = dialog->Game();
        ASSERT_NE(game, nullptr) << "the game runs until the dialog closes";
        const std::string name = Spelled(game);
        // A name stays for many ticks but is recorded once, when it differs from the last one
        // recorded; the empty pauses in between are skipped. This needs all the letters to appear
        // in the same tick, and two equal credits in a row would count as one.
        if (!name.empty() && (spelled.empty() || spelled.back() != name))
        {
            spelled.push_back(name);
            // The name lies on the picture, below its header.
            for (const wTextBox* letter : game->mLetters)
            {
                EXPECT_TRUE(Inside(letter, dialog->Picture))
                    << name << " at " << letter->X << ", " << letter->Y;
                EXPECT_TRUE(mApp.Manager().Contains(letter)) << name;
            }
        }
        // The tick comes last because it may close the dialog. The loop condition then looks the
        // dialog up again before the pointer is used.
        mApp.Tick();
    }
    EXPECT_FALSE(IsOpen()) << "still open after " << ticks << " ticks";
    EXPECT_EQ(spelled, Credits());
    // Gives widgets whose removal is put off until the next update the chance to go before they
    // are counted.
    mApp.Tick();
    EXPECT_EQ(mApp.Manager().Widgets().size(), widgetsBefore) << "flowers, letters or flyers left behind";
}

TEST_F(CreditsDialog, ClosingAtAnyMomentLeavesNothingBehind)
{
    using Moment = std::function<bool(wCreditsDialog*)>;
    // mReached says when to close the dialog, and mByOk whether to do it with the button or by
    // removing it through the application.
    struct Case
    {
        const char* mName;
        Moment mReached;
        bool mByOk;
    };
    // Searches the dialog's children for a score flyer, which is how the rising role is
    // recognised.
    auto flyer = [](wCreditsDialog* theDialog)
    {
        for (cAsset* child = theDialog->Children.First(); child != nullptr;
             child = theDialog->Children.Next(child))
            if (child->AssetId == ASSET_SCORE_FLYER)
                return true;
        return false;
    };
    const Case cases[] = {
        {"while the frame grows", [](wCreditsDialog* d) { return d->TilesDrawn() > 0; }, false},
        {"as the game starts", [](wCreditsDialog* d) { return d->Game() != nullptr; }, true},
        {"while the trains drift",
         [](wCreditsDialog* d) { return d->Game() != nullptr && d->Game()->mTrains.Count() == 2; }, true},
        {"while a name shows",
         [](wCreditsDialog* d) { return d->Game() != nullptr && !d->Game()->mLetters.empty(); }, true},
        {"while a role rises", flyer, true},
        {"at the second credit",
         [](wCreditsDialog* d) { return d->Game() != nullptr && d->Game()->mCredit == 1; }, false},
    };
    for (const Case& c : cases)
    {
        const size_t widgetsBefore = mApp.Manager().Widgets().size();
        wCreditsDialog* dialog = Open();
        bool reached = false;
        // The condition is tested before each tick, so the loop stops at the first tick that
        // reaches the moment, and a moment already reached needs none. After 5000 ticks it gives
        // up, and the check below names the case.
        for (int32_t i = 0; i < 5000 && !(reached = c.mReached(dialog)); ++i)
            mApp.Tick();
        ASSERT_TRUE(reached) << c.mName;
        // The button is used only when the frame is fully grown; otherwise the dialog is removed
        // directly, as in the case that closes it while growing.
        if (c.mByOk && dialog->AppearanceFinished())
            ClickOn(dialog->Button(0));
        else
            mApp.RemoveDialog(DIALOG_ID_CREDITS);
        EXPECT_FALSE(IsOpen()) << c.mName;
        mApp.Tick(3);
        EXPECT_EQ(mApp.Manager().Widgets().size(), widgetsBefore) << c.mName << ": something left behind";
    }
}

TEST_F(CreditsDialog, TheGameStandsStillWhileTheApplicationIsBusy)
{
    wCreditsDialog* dialog = Open();
    Grow(dialog);
    mApp.Tick(3);
    ASSERT_NE(dialog->Game(), nullptr);
    gTrain* train = dialog->Game()->mTrains.First();
    ASSERT_NE(train, nullptr);
    // The distance of one train stands for the whole game: it must not change in 20 busy ticks.
    const double before = train->Distance;
    mApp.mBusy = true;
    mApp.Tick(20);
    EXPECT_EQ(train->Distance, before);
    mApp.mBusy = false;
    mApp.Tick(20);
    // Shows that the train does move when it may. Without this, a train that stands still for
    // another reason would pass the check above.
    EXPECT_NE(train->Distance, before);
}

TEST_F(CreditsDialog, FlowersDrawOnThePictureOnlyAndTheClipIsRestored)
{
    wCreditsDialog* dialog = Open();
    Grow(dialog);
    MemoryImage image(800, 600);
    Graphics graphics(&image);
    // Kept to compare with after EndPlayfieldDraw, which has to undo what BeginPlayfieldDraw sets.
    const Rect whole = graphics.GetClipRect();
    dialog->BeginPlayfieldDraw(&graphics);
    const Rect clip = graphics.GetClipRect();
    EXPECT_EQ(clip.mX, dialog->Picture->X);
    EXPECT_EQ(clip.mY, dialog->Picture->Y);
    EXPECT_EQ(clip.mWidth, dialog->Picture->Width);
    EXPECT_EQ(clip.mHeight, dialog->Picture->Height);
    dialog->EndPlayfieldDraw(&graphics);
    EXPECT_EQ(graphics.GetClipRect().mWidth, whole.mWidth);
    EXPECT_EQ(graphics.GetClipRect().mHeight, whole.mHeight);
}

TEST_F(CreditsDialog, AskingForTheBonusWordOrASavedReferenceIsAnError)
{
    wCreditsDialog* dialog = Open();
    // The dialog serves as the screen of its game but has no bonus word and no saved references.
    // Asking for one of these by name or id throws, while the plain queries further down answer
    // with empty and false.
    EXPECT_THROW(dialog->FindUncollectedLetter("T"), vpwError);
    gBall* ball = nullptr;
    EXPECT_THROW(dialog->CreateReference(&ball, ASSET_BALL, 7), vpwError);
    EXPECT_TRUE(dialog->RandomLetter().IsEmpty());
    EXPECT_FALSE(dialog->HasUncollectedLetter());
}

} // namespace
