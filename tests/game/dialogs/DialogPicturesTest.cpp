// Pictures of every dialog in each theme it can appear in (summer and winter
// everywhere; in a bonus level's own theme those a bonus level can open),
// drawn with the generated art, to be looked at: set TOMOMA_DIALOG_PICTURES
// to a folder and run
//     game_dialogs_tests --gtest_filter='DialogPictures.*'
// Without the variable (or without the generated art) the test is skipped.
// Each picture is checked to show the dialog over the plain background, and
// its texts and buttons to lie inside the dialog without overlapping.
#include "GameRegistration.h"
#include "app/cCreators.h"
#include "core/SignalIds.h"
#include "dialogs/cLevelStats.h"
#include "dialogs/wBonusLevelStatsDialog.h"
#include "dialogs/wChangePlayerDialog.h"
#include "dialogs/wCreditsDialog.h"
#include "dialogs/wGameCompleteDialog.h"
#include "dialogs/wLevelStatsDialog.h"
#include "dialogs/wMessageBox.h"
#include "dialogs/wNameInputDialog.h"
#include "objects/gCreditsGame.h"
#include "objects/wTextBox.h"
#include "support/DialogTestKit.h"
#include "support/PictureApp.h"
#include "widgets/wDialogButton.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Rada;
using GameTest::PictureApp;

namespace
{

// One row of the picture list: the name ends up in the picture's file name, and the function lets
// each row open its dialog its own way, by request, directly or through a signal.
struct Picture
{
    const char* mName;
    // Opens the dialog (and whatever it opens) on theApp.
    std::function<void(PictureApp& theApp)> mOpen;
    // Whether a bonus level can show it.
    bool mInBonusLevel;
};

// Receives the signals of dialogs that need a listener other than the app. It lives at file level,
// so it outlasts every dialog that points to it.
GameTest::RecordingListener sListener;

// Builds the 18 rows, 7 of them marked for a bonus level. With summer and winter showing all and
// bonus only its own, a full run gives 18 + 18 + 7 = 43 pictures.
std::vector<Picture> Pictures()
{
    // Static, so the row functions can use it without capturing it and it still exists when they
    // run, after this function has returned.
    static cLevelStats stats = []
    {
        cLevelStats s;
        s.BaseScore = 12340;
        s.ChainCount = 4;
        s.LongestChain = 3;
        return s;
    }();
    // The screen is set before the dialog is requested, so one dialog can be pictured as opened
    // from the menu and from a game. The rows capture this helper by value because they outlive
    // it.
    auto settings = [](PictureApp& theApp, int32_t theScreen)
    {
        theApp.mCurrentScreen = theScreen;
        cDialogRequest r;
        r.mAcceptSignal = SIGNAL_MENU_SETTINGS_OK;
        r.mDiscardSignal = SIGNAL_MENU_SETTINGS_DISCARD;
        theApp.OpenDialog(DIALOG_SETTINGS, r);
    };
    return {
        {"settings", [settings](PictureApp& a) { settings(a, GameApp::SCREEN_MENU); }, false},
        {"settings-in-game", [settings](PictureApp& a) { settings(a, GameApp::SCREEN_GAME); }, true},
        {"credits", [](PictureApp& a) { a.ShowDialog(new wCreditsDialog(&a)); }, false},
        {"highscores", [](PictureApp& a) { a.OpenDialog(DIALOG_HIGHSCORES, cDialogRequest()); }, false},
        {"change-player", [](PictureApp& a) { a.OpenDialog(DIALOG_CHANGE_PLAYER, cDialogRequest()); }, false},
        {"rename", [](PictureApp& a) { a.ShowDialog(new wNameInputDialog(&a, a.mCurrentPlayer, false, &a)); },
         false},
        {"first-name", [](PictureApp& a) { a.ShowDialog(new wNameInputDialog(&a, nullptr, false, &a)); },
         false},
        {"level-choice",
         [](PictureApp& a)
         {
             cDialogRequest r;
             r.mCurrentLevel = 3;
             r.mHighestLevel = 5;
             r.mHeaderKey = "classicheader";
             r.mBodyKey = "body";
             r.mAcceptSignal = SIGNAL_NEW_CLASSIC;
             r.mListener = &a;
             a.OpenDialog(DIALOG_LEVEL_CHOICE, r);
         },
         true}, // "Try again" after giving up in a bonus level
        {"classic-game-complete",
         [](PictureApp& a)
         {
             cDialogRequest r;
             r.mHighscoreType = 2;
             r.mListener = &sListener;
             a.OpenDialog(DIALOG_CLASSIC_GAME_COMPLETE, r);
         },
         false},
        {"feature-doubles",
         [](PictureApp& a)
         {
             // The section picks the feature page to show, by its element name in features.xml.
             cDialogRequest r;
             r.mSection = "doubles";
             a.OpenDialog(DIALOG_FEATURE, r);
         },
         false},
        {"feature-bonus-level",
         [](PictureApp& a)
         {
             cDialogRequest r;
             r.mSection = "bonusLevel";
             a.OpenDialog(DIALOG_FEATURE, r);
         },
         true},
        {"level-stats", [](PictureApp& a) { a.ShowDialog(new wLevelStatsDialog(&a, stats, &sListener)); },
         false},
        {"bonus-level-stats",
         [](PictureApp& a) { a.ShowDialog(new wBonusLevelStatsDialog(&a, stats, &sListener)); }, true},
        {"game-complete",
         [](PictureApp& a) { a.ShowDialog(new wGameCompleteDialog(&a, 1, false, &sListener, 184250)); },
         false},
        {"puzzles-complete",
         [](PictureApp& a) { a.ShowDialog(new wGameCompleteDialog(&a, 0, true, &sListener)); }, false},
        {"quit", [](PictureApp& a) { a.OnSignal(SIGNAL_ASK_QUIT, 0); }, true},
        {"pause", [](PictureApp& a) { a.OnSignal(SIGNAL_SHOW_PAUSE_BOX, 0); }, true},
        {"back-to-menu", [](PictureApp& a) { a.OnSignal(SIGNAL_ASK_MENU, 0); }, true},
    };
}

// The front dialog: the one opened last.
wDialog* FrontDialog(PictureApp& theApp)
{
    // Each dialog found replaces the one before, so the last in the widget list wins. The result
    // is null when no dialog is open.
    wDialog* front = nullptr;
    for (Widget* widget : theApp.mWidgetManager->Widgets())
        if (auto* dialog = dynamic_cast<wDialog*>(widget))
            front = dialog;
    return front;
}

bool Overlap(const Widget* theA, const Widget* theB)
{
    // Strict comparisons let parts touch: one that ends at x 100 and one that starts at x 100 do
    // not overlap.
    return theA->X < theB->X + theB->Width && theB->X < theA->X + theA->Width &&
           theA->Y < theB->Y + theB->Height && theB->Y < theA->Y + theA->Height;
}

bool Inside(const Widget* theInner, const Widget* theOuter)
{
    // Shared edges count as inside, so a part may reach right up to the frame.
    return theInner->X >= theOuter->X && theInner->Y >= theOuter->Y &&
           theInner->X + theInner->Width <= theOuter->X + theOuter->Width &&
           theInner->Y + theInner->Height <= theOuter->Y + theOuter->Height;
}

// Texts and buttons of a message box lie inside its frame and apart from each other.
void ExpectTidy(wDialog* theDialog, const std::string& theWhere)
{
    // Dialogs that are not message boxes have no such parts to compare and pass unchecked.
    auto* box = dynamic_cast<wMessageBox*>(theDialog);
    if (box == nullptr)
        return;
    // The header always takes part, the message only when it has text, and the buttons only where
    // a slot is filled. The part numbers in a failure are positions in this list, so without a
    // message part 1 is the first button.
    std::vector<const Widget*> parts = {box->HeaderText};
    if (!box->MessageText->Text.IsEmpty())
        parts.push_back(box->MessageText);
    for (int32_t i = 0; i < wMessageBox::MAX_BUTTONS; ++i)
        if (box->Button(i) != nullptr)
            parts.push_back(box->Button(i));
    for (size_t i = 0; i < parts.size(); ++i)
    {
        EXPECT_TRUE(Inside(parts[i], theDialog)) << theWhere << ": part " << i;
        // Starting at i + 1 compares each pair once and never a part with itself.
        for (size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_FALSE(Overlap(parts[i], parts[j])) << theWhere << ": parts " << i << ", " << j;
    }
}

TEST(DialogPictures, EveryDialogInEveryTheme)
{
    const std::string folder = GameTest::PictureFolder();
    if (folder.empty())
        GTEST_SKIP() << "set TOMOMA_DIALOG_PICTURES and build the generated art";
    RegisterGameClasses();
    const struct
    {
        int32_t mTheme;
        const char* mName;
    } themes[] = {{THEME_SUMMER, "summer"}, {THEME_WINTER, "winter"}, {THEME_BONUS, "bonus"}};
    for (const auto& theme : themes)
    {
        // A new app for each theme, so neither images nor players carry over from the previous
        // one.
        PictureApp app(theme.mTheme);
        app.mGameMode = theme.mTheme == THEME_BONUS ? GameApp::MODE_BONUS : GameApp::MODE_CLASSIC;
        // Two players give the change-player dialog a list to show. One must be selected as well,
        // because the rename row passes the current player.
        for (const char* name : {"Anna", "Bob"})
            app.CreatePlayer(name);
        app.SelectPlayer(app.PlayerAt(0));
        for (const Picture& picture : Pictures())
        {
            if (theme.mTheme == THEME_BONUS && !picture.mInBonusLevel)
                continue;
            const std::string where = std::string(theme.mName) + "-" + picture.mName;
            picture.mOpen(app);
            wDialog* dialog = FrontDialog(app);
            // Ends the whole test, as everything below uses the dialog.
            ASSERT_NE(dialog, nullptr) << where;
            // Waits for the opening animation, so that layout and picture are taken with the parts
            // in their final places. The limit keeps an animation that never finishes from hanging
            // the run.
            for (int32_t i = 0; i < 1000 && !dialog->AppearanceFinished(); ++i)
                app.Tick();
            app.Tick(2);
            // The credits with their first name written and its role risen.
            if (auto* credits = dynamic_cast<wCreditsDialog*>(dialog))
            {
                // Waits for the first letters, for at most 3000 updates. If there is no credits
                // game the loop stops at once and the check after it reports that.
                for (int32_t i = 0;
                     i < 3000 && credits->Game() != nullptr && credits->Game()->mLetters.empty(); ++i)
                    app.Tick();
                EXPECT_NE(credits->Game(), nullptr) << where;
                app.Tick(120);
            }
            // A layout failure does not end the test, so the picture that shows it is still
            // written.
            ExpectTidy(dialog, where);
            GameTest::Snap(app, dialog, folder + "/" + where + ".png");
            // Opening a row may leave more than the front dialog behind, so all ids from 0 to 99
            // are cleared. A leftover could be taken for the front dialog of the next row.
            for (int32_t id = 0; id < 100; ++id)
                app.RemoveDialog(id);
            app.Tick(2);
        }
    }
}

} // namespace
