// The dialogs that show a page of features.xml: the feature introduction
// (its page, the "More help" button only where there is help, the box that
// keeps the introduction away, the help screen it opens) and the classic
// game-complete dialog (its page's flower buttons start the other games);
// and both without a readable features.xml.
#include "app/ProgramFolders.h"
#include "app/cFeatureInfo.h"
#include "core/ButtonIds.h"
#include "core/DialogIds.h"
#include "core/SignalIds.h"
#include "dialogs/wClassicGameCompleteDialog.h"
#include "dialogs/wFeatureDialog.h"
#include "dialogs/wHelpDialog.h"
#include "graphics/Graphics.h"
#include "help/hMenuButton.h"
#include "help/hPage.h"
#include "objects/wTextBox.h"
#include "support/DialogTestKit.h"
#include "support/SymbolMarks.h"
#include "support/TempFolder.h"
#include "widgets/MenuFlower.h"
#include "widgets/wCheckbox.h"
#include "widgets/wDialogButton.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace Rada;
using GameTest::DialogFixture;
using GameTest::RecordingListener;

namespace
{

class FeatureDialogs : public DialogFixture
{
protected:
    FeatureDialogs()
        : DialogFixture({"Init", "Dialogs", "SummerDialogs", "HelpScreen", "GameScreen", "SummerGameScreen",
                         "SummerMenuScreen"})
    {
    }
    ~FeatureDialogs() override
    {
        // The tests change mNoShow by clicking through the introduction, so both flags are cleared
        // on every feature when a test ends.
        for (cFeatureInfo* feature = mApp.mFeatures.First(); feature != nullptr;
             feature = mApp.mFeatures.Next(feature))
            feature->mNoShow = feature->mShown = false;
    }
    // The menu button of theDialog's page with theSignal.
    static hMenuButton* FlowerButton(hHelpContainer* theDialog, int32_t theSignal)
    {
        // Looks exactly two levels below the page, at the children of its children, and returns
        // the first button with the signal. With no page the loop does not start and the result is
        // null, so callers check it before use.
        hPage* page = theDialog->CurrentPage;
        for (cAsset* a = page != nullptr ? page->Children.First() : nullptr; a != nullptr;
             a = page->Children.Next(a))
            for (cAsset* b = dynamic_cast<hObject*>(a)->Children.First(); b != nullptr;
                 b = dynamic_cast<hObject*>(a)->Children.Next(b))
                if (auto* button = dynamic_cast<hMenuButton*>(b);
                    button != nullptr && button->SignalValue == theSignal)
                    return button;
        return nullptr;
    }
};

TEST_F(FeatureDialogs, EveryIntroductionShowsItsPageAboveTheBoxAndOffersHelpWhereThereIsSome)
{
    for (cFeatureInfo* feature = mApp.mFeatures.First(); feature != nullptr;
         feature = mApp.mFeatures.Next(feature))
    {
        // Kept as a string of its own to name the feature in every failure message of the loop.
        const std::string name = feature->mName.Text();
        auto* dialog = Show(new wFeatureDialog(&mApp, feature));
        EXPECT_STREQ(dialog->HeaderText->Text.Text(),
                     mApp.GetText("FeatureScreen", "label", feature->mHeaderKey.Text()).Text())
            << name;
        // A help page of 0 means the feature has none, and then the second button must not exist
        // at all.
        EXPECT_EQ(dialog->Button(1) != nullptr, feature->mHelpPage != 0) << name;
        ASSERT_NE(dialog->CurrentPage, nullptr) << name;
        hPage* page = dialog->CurrentPage;
        // A page without height would pass the position checks below while showing nothing.
        EXPECT_GT(page->Height, 0) << name;
        // The page lies on the panel above the check box, which lies inside the dialog.
        EXPECT_LE(dialog->Y + page->Y + page->Height, dialog->NoShowBox->Y) << name;
        // The page's position is relative to the dialog, so it is compared with the dialog's width
        // directly. The check against the box above adds dialog->Y, because the box is placed in
        // application coordinates.
        EXPECT_LE(page->X + page->Width, dialog->Width - dialog->Border.mRight) << name;
        EXPECT_TRUE(Inside(dialog->NoShowBox, dialog)) << name;
        EXPECT_TRUE(Inside(dialog->NoShowLabel, dialog)) << name;
        EXPECT_FALSE(Overlap(dialog->NoShowLabel, dialog->Button(0))) << name;
        CloseAll();
    }
}

TEST_F(FeatureDialogs, OkKeepsTheBoxForThePlayerAndHelpOpensTheFeaturesPage)
{
    struct Case
    {
        const char* mName;
        bool mTick;
        bool mNoShow;
    } cases[] = {{"box left empty", false, false}, {"box ticked", true, true}};
    for (const Case& c : cases)
    {
        // The feature must have a help page, since the test clicks the second button, which exists
        // only then.
        cFeatureInfo* feature = mApp.FindFeature("locks");
        ASSERT_NE(feature, nullptr);
        // Both cases start from an unset flag, so the value found at the end comes from this
        // round's clicks.
        feature->mNoShow = false;
        auto* dialog = Show(new wFeatureDialog(&mApp, feature));
        if (c.mTick)
            ClickOn(dialog->NoShowBox);
        ClickOn(dialog->Button(1));
        auto* help = dynamic_cast<wHelpDialog*>(mApp.GetDialog(DIALOG_ID_HELP));
        ASSERT_NE(help, nullptr) << c.mName;
        Grow(help);
        // The help must open at the page of this feature and not at its first page.
        EXPECT_EQ(help->CurrentPageNumber(), feature->mHelpPage) << c.mName;
        ClickOn(help->BackButton);
        mApp.Tick();
        EXPECT_EQ(mApp.GetDialog(DIALOG_ID_HELP), nullptr) << c.mName << ": Done closes the help";
        // The introduction must survive the help, and the test relies on it: the next click goes
        // to a button of the same dialog.
        EXPECT_NE(mApp.GetDialog(DIALOG_ID_FEATURE), nullptr) << c.mName << ": the introduction stays";
        ClickOn(dialog->Button(0));
        mApp.Tick();
        EXPECT_EQ(mApp.GetDialog(DIALOG_ID_FEATURE), nullptr) << c.mName;
        // The flag belongs to the feature and not to the dialog, so it can still be read after the
        // dialog has closed.
        EXPECT_EQ(feature->mNoShow, c.mNoShow) << c.mName;
        CloseAll();
    }
}

TEST_F(FeatureDialogs, ClassicGameCompleteOffersTheOtherGamesOnItsPage)
{
    // Two recorders keep the two ways apart: the page's flower buttons signal the application,
    // which the spy overhears, while the dialog's own buttons signal the listener it was given.
    mApp.mSpy = &mListener;
    RecordingListener screen;
    auto* dialog = Show(new wClassicGameCompleteDialog(&mApp, 1, &screen));
    EXPECT_STREQ(dialog->MessageText->Text.Text(),
                 mApp.GetText("GameCompleteScreen", "label", "bodytopper").Text());
    ASSERT_NE(dialog->CurrentPage, nullptr);
    EXPECT_GE(dialog->CurrentPage->Y, dialog->ContentTop() + dialog->MessageText->Height);
    EXPECT_LE(dialog->Y + dialog->CurrentPage->Y + dialog->CurrentPage->Height, dialog->Button(0)->Y);
    for (int32_t signal : {SIGNAL_CHOOSE_ACTION, SIGNAL_CHOOSE_PUZZLE})
    {
        // Emptied for each flower, so the list must hold just the one signal of this click.
        mListener.mSignals.clear();
        hMenuButton* button = FlowerButton(dialog, signal);
        ASSERT_NE(button, nullptr) << signal;
        // A button's place is relative to its page and the page's to the dialog, so all three
        // offsets are added. ClickOn would take the button's own X and Y as application
        // coordinates and miss.
        const int32_t x = dialog->X + dialog->CurrentPage->X + button->X + button->Width / 2;
        const int32_t y = dialog->Y + dialog->CurrentPage->Y + button->Y + button->Height / 2;
        mApp.Click(x, y);
        EXPECT_EQ(mListener.mSignals, std::vector<int32_t>{signal});
    }
    // The dialog's own buttons go to the game screen.
    ClickOn(dialog->Button(2));
    // The whole list is compared, so this also proves that neither flower click reached the
    // dialog's listener.
    EXPECT_EQ(screen.mSignals, std::vector<int32_t>{SIGNAL_TRY_AGAIN});
    mApp.mSpy = nullptr;
}

// The other modes' flowers look as on the menu: with the player's symbols on
// flowers each carries its colour's symbol, and none without.
TEST_F(FeatureDialogs, ClassicGameCompleteFlowersShowTheirSymbolJustWhenThePlayerWantsSymbols)
{
    ASSERT_TRUE(GameTest::SymbolMarks::Install(*mApp.mResourceManager));
    RecordingListener screen;
    auto* dialog = Show(new wClassicGameCompleteDialog(&mApp, 0, &screen));
    // One open dialog serves both passes, so a change of the setting must show at the next drawing
    // without opening the dialog again.
    for (bool on : {true, false})
    {
        mApp.mFlowerSymbols = on;
        // Each pass draws into a new picture, so symbols from the first pass cannot be found in
        // the second.
        MemoryImage picture(800, 600);
        Graphics graphics(&picture);
        // Everything is marked for drawing, because the new picture holds nothing yet and widgets
        // that have not changed must appear in it too.
        mApp.Manager().MarkAllDirty();
        mApp.Manager().Draw(&graphics);
        for (auto [signal, buttonId] : {std::pair{SIGNAL_CHOOSE_ACTION, BUTTON_ACTION_GAME},
                                        std::pair{SIGNAL_CHOOSE_PUZZLE, BUTTON_PUZZLE_GAME}})
        {
            hMenuButton* button = FlowerButton(dialog, signal);
            ASSERT_NE(button, nullptr) << signal;
            const Rect area(dialog->X + dialog->CurrentPage->X + button->X,
                            dialog->Y + dialog->CurrentPage->Y + button->Y, button->Width, button->Height);
            // With symbols on, the set holds the one colour the menu gives this game's flower;
            // with symbols off it is empty. Comparing sets catches a wrong or an additional symbol
            // as well as a missing one.
            const std::set<int32_t> expected =
                on ? std::set<int32_t>{MenuFlower::Of(buttonId).mFlowerColor} : std::set<int32_t>{};
            EXPECT_EQ(GameTest::SymbolMarks::In(picture, area), expected)
                << signal << (on ? " with symbols" : " without symbols");
        }
    }
}

TEST_F(FeatureDialogs, WithoutAReadableFeaturesFileBothOpenWithoutTheirPage)
{
    TempFolder folder;
    // The elements are opened and never closed, so the file exists but is not well-formed XML. The
    // stream is a temporary and closes at the end of the statement, so the text is on disk before
    // a dialog reads it.
    std::ofstream(folder.File("features.xml")) << "<?xml version=\"1.0\"?><features><doubles><page>";
    const std::string saved = PropertiesFolder;
    // The folder's name ends in a slash. This setting is shared by the whole program, so the old
    // value is put back below; the checks in between are EXPECTs, which do not leave the test
    // early.
    PropertiesFolder = folder.Path().string() + "/";
    auto* feature = Show(new wFeatureDialog(&mApp, mApp.FindFeature("doubles")));
    EXPECT_EQ(feature->CurrentPage, nullptr);
    CloseAll();
    RecordingListener screen;
    auto* over = Show(new wClassicGameCompleteDialog(&mApp, 0, &screen));
    EXPECT_EQ(over->CurrentPage, nullptr);
    PropertiesFolder = saved;
    // Counts the events that begin with this word. Two are expected, one for each dialog, so the
    // second dialog must note the failure again.
    int32_t notes = 0;
    for (const std::string& event : mApp.LoggedEvents())
        notes += event.rfind("FeaturesUnreadable", 0) == 0 ? 1 : 0;
    EXPECT_EQ(notes, 2);
}

} // namespace
