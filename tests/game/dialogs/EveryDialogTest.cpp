// Every dialog the game opens, made as the game makes it: each opens
// headless and grows its frame; every button, check box and slider in it
// reports to somebody (a control without a listener is a programming error
// that would do nothing in play); every tooltip key in it has its text in
// strings.xml; and closing it leaves no widget behind (AddressSanitizer
// checks the rest).
#include "GameRegistration.h"
#include "app/cCreators.h"
#include "app/cFeatureInfo.h"
#include "core/SignalIds.h"
#include "dialogs/cLevelStats.h"
#include "dialogs/wBonusLevelStatsDialog.h"
#include "dialogs/wChangePlayerDialog.h"
#include "dialogs/wCreditsDialog.h"
#include "dialogs/wGameCompleteDialog.h"
#include "dialogs/wLevelStatsDialog.h"
#include "dialogs/wMessageBox.h"
#include "dialogs/wNameInputDialog.h"
#include "support/DialogTestKit.h"
#include "support/TempFolder.h"
#include "widgets/ButtonWidget.h"
#include "widgets/WidgetManager.h"
#include "widgets/wCheckbox.h"
#include "widgets/wDialogButton.h"
#include "widgets/wSlider.h"
#include "widgets/wTextEdit.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace Rada;
using GameTest::DialogFixture;

namespace
{

class EveryDialog : public DialogFixture
{
protected:
    EveryDialog()
        : DialogFixture({"Init", "Dialogs", "SummerDialogs", "HelpScreen", "GameScreen", "SummerGameScreen",
                         "SummerMenuScreen"})
    {
        // The order matters: the player file is set before players are created, and a player
        // exists before one is selected. The cases below rely on mCurrentPlayer being set.
        RegisterGameClasses();
        mApp.LoadConfig();
        mApp.mCurrentScreen = GameApp::SCREEN_MENU;
        // The players are kept in a temporary folder, so the run does not touch a real player's
        // file.
        mApp.SetPlayerFile(mFolder.File("players.xml"));
        for (const char* name : {"Ann", "Bob"})
            mApp.CreatePlayer(name);
        mApp.SelectPlayer(mApp.PlayerAt(0));
    }
    ~EveryDialog() override
    {
        // Runs while mFolder still exists, since members are destroyed only after the destructor's
        // body.
        CloseAll();
        // Clears both flags on every feature, so a feature introduced by a case does not stay
        // marked as shown.
        for (cFeatureInfo* feature = mApp.mFeatures.First(); feature != nullptr;
             feature = mApp.mFeatures.Next(feature))
            feature->mNoShow = feature->mShown = false;
    }

    // Every asset below theContainer with a tooltip key.
    static void Keyed(cContainer* theContainer, std::vector<cAsset*>& theAssets)
    {
        // Walks the tree depth first and appends to theAssets without emptying it. The starting
        // container itself is not looked at, only what lies below it.
        for (cAsset* child = theContainer->Children.First(); child != nullptr;
             child = theContainer->Children.Next(child))
        {
            if (!child->TooltipId.IsEmpty())
                theAssets.push_back(child);
            // A container with a key of its own has already been added above and is searched as
            // well, so tooltips on nested controls are found too.
            if (auto* container = dynamic_cast<cContainer*>(child))
                Keyed(container, theAssets);
        }
    }
    // A control in the widget manager that nobody hears, by kind.
    static std::string Deaf(Widget* theWidget)
    {
        // Each kind is tried in turn. A control that has a listener falls through to the last
        // return, as does a widget of any other kind, so the caller sees a name only for a control
        // nobody hears.
        if (auto* button = dynamic_cast<ButtonWidget*>(theWidget);
            button != nullptr && button->Listener == nullptr)
            return "button " + std::to_string(button->Id);
        if (auto* box = dynamic_cast<wCheckbox*>(theWidget); box != nullptr && box->Listener == nullptr)
            return "check box";
        if (auto* slider = dynamic_cast<wSlider*>(theWidget);
            slider != nullptr && slider->Listener == nullptr)
            return "slider";
        return "";
    }

    TempFolder mFolder;
};

TEST_F(EveryDialog, OpensWithEveryControlHeardEveryTooltipWrittenAndClosesClean)
{
    // The lambdas below hold the statistics by reference, so they must live until the last case
    // has run.
    cLevelStats stats;
    stats.BaseScore = 1200;
    // Starts from a default request and lets the case fill in just the fields it cares about.
    // Handing it back by value keeps each case to a single expression.
    auto request = [](std::function<void(cDialogRequest&)> theFill)
    {
        cDialogRequest r;
        theFill(r);
        return r;
    };
    struct Case
    {
        const char* mName;
        // A function and not a finished dialog, so nothing is opened while the table is built and
        // each case starts from a clean manager.
        std::function<void()> mOpen;
    };
    const Case cases[] = {
        {"settings from the menu",
         [&]
         {
             mApp.OpenDialog(DIALOG_SETTINGS, request(
                                                  [](cDialogRequest& r)
                                                  {
                                                      r.mAcceptSignal = SIGNAL_MENU_SETTINGS_OK;
                                                      r.mDiscardSignal = SIGNAL_MENU_SETTINGS_DISCARD;
                                                  }));
         }},
        {"settings from the game",
         [&]
         {
             // The same settings dialog is asked for from the other screen and with the game's
             // signals. The loop puts the screen back to the menu before the next case.
             mApp.mCurrentScreen = GameApp::SCREEN_GAME;
             mApp.OpenDialog(DIALOG_SETTINGS, request(
                                                  [](cDialogRequest& r)
                                                  {
                                                      r.mAcceptSignal = SIGNAL_GAME_SETTINGS_OK;
                                                      r.mDiscardSignal = SIGNAL_GAME_SETTINGS_DISCARD;
                                                  }));
         }},
        {"credits", [&] { mApp.ShowDialog(new wCreditsDialog(&mApp)); }},
        {"highscores", [&] { mApp.OpenDialog(DIALOG_HIGHSCORES, cDialogRequest()); }},
        {"change player", [&] { mApp.OpenDialog(DIALOG_CHANGE_PLAYER, cDialogRequest()); }},
        {"delete player",
         [&]
         {
             auto* list =
                 static_cast<wChangePlayerDialog*>(mApp.OpenDialog(DIALOG_CHANGE_PLAYER, cDialogRequest()));
             // The button joins the widget manager only when the frame is complete, so a click
             // before that would miss it.
             Grow(list);
             ClickOn(list->DeleteButton);
         }},
        {"new player's name",
         [&] { mApp.ShowDialog(new wNameInputDialog(&mApp, mApp.mCurrentPlayer, true, &mApp)); }},
        {"rename", [&] { mApp.ShowDialog(new wNameInputDialog(&mApp, mApp.mCurrentPlayer, false, &mApp)); }},
        {"first player's name", [&] { mApp.ShowDialog(new wNameInputDialog(&mApp, nullptr, false, &mApp)); }},
        {"help",
         [&] { mApp.OpenDialog(DIALOG_HELP, request([](cDialogRequest& r) { r.mSection = "general"; })); }},
        {"level choice",
         [&]
         {
             mApp.OpenDialog(DIALOG_LEVEL_CHOICE, request(
                                                      [&](cDialogRequest& r)
                                                      {
                                                          r.mCurrentLevel = 3;
                                                          r.mHighestLevel = 5;
                                                          r.mHeaderKey = "classicheader";
                                                          r.mBodyKey = "body";
                                                          r.mAcceptSignal = SIGNAL_NEW_CLASSIC;
                                                          // The application itself hears this dialog, while
                                                          // the completion dialogs below report to the
                                                          // recording listener.
                                                          r.mListener = &mApp;
                                                      }));
         }},
        {"classic game complete",
         [&]
         {
             mApp.OpenDialog(DIALOG_CLASSIC_GAME_COMPLETE, request(
                                                               [&](cDialogRequest& r)
                                                               {
                                                                   r.mHighscoreType = 1;
                                                                   r.mListener = &mListener;
                                                               }));
         }},
        {"feature introduction", [&]
         { mApp.OpenDialog(DIALOG_FEATURE, request([](cDialogRequest& r) { r.mSection = "doubles"; })); }},
        {"level statistics", [&] { mApp.ShowDialog(new wLevelStatsDialog(&mApp, stats, &mListener)); }},
        {"bonus level statistics",
         [&] { mApp.ShowDialog(new wBonusLevelStatsDialog(&mApp, stats, &mListener)); }},
        {"game over", [&] { mApp.ShowDialog(new wGameCompleteDialog(&mApp, 2, false, &mListener)); }},
        {"puzzles complete", [&] { mApp.ShowDialog(new wGameCompleteDialog(&mApp, 0, true, &mListener)); }},
        {"quit", [&] { mApp.OnSignal(SIGNAL_ASK_QUIT, 0); }},
        {"pause", [&] { mApp.OnSignal(SIGNAL_SHOW_PAUSE_BOX, 0); }},
        {"back to the menu", [&] { mApp.OnSignal(SIGNAL_ASK_MENU, 0); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mName);
        // Set anew for every case, because a case may have switched the screen.
        mApp.mCurrentScreen = GameApp::SCREEN_MENU;
        // A copy is needed: the manager's own list changes as soon as the dialog opens, and both
        // the search for new widgets and the final count compare with the state before.
        const std::vector<Widget*> before = mApp.Manager().Widgets();
        const std::set<Widget*> known(before.begin(), before.end());
        c.mOpen();
        // Dialogs are collected by id and not taken from mOpen, since some cases open theirs
        // through a signal and a click may leave more than one open. The cast skips ids with no
        // dialog.
        std::vector<wDialog*> dialogs;
        for (int32_t id = 0; id < 100; ++id)
            if (auto* dialog = dynamic_cast<wDialog*>(mApp.GetDialog(id)))
                dialogs.push_back(dialog);
        // Without this a case that opened nothing would pass every check below, as all of them
        // loop over what was found.
        ASSERT_FALSE(dialogs.empty()) << "nothing opened";
        for (wDialog* dialog : dialogs)
        {
            // Growing has to come before the search for unheard controls: until the frame is
            // complete its buttons are not in the manager, and the search would find nothing to
            // complain about.
            Grow(dialog);
            EXPECT_TRUE(dialog->AppearanceFinished()) << "dialog " << dialog->DialogId;
        }
        mApp.Tick(2);
        for (Widget* widget : mApp.Manager().Widgets())
            if (known.count(widget) == 0)
            {
                EXPECT_EQ(Deaf(widget), "") << "nobody hears it";
            }
        for (wDialog* dialog : dialogs)
        {
            if (auto* box = dynamic_cast<wMessageBox*>(dialog))
            {
                // Asked of the box separately, because a box with a signal but no listener still
                // closes on a click. Its buttons therefore do not look unheard, though the signal
                // is lost.
                EXPECT_FALSE(box->MissingListener()) << "dialog " << dialog->DialogId;
            }
            // By key: a control may choose to show nothing (an empty row of a list), but not for want of a
            // text.
            std::vector<cAsset*> keyed;
            Keyed(dialog, keyed);
            // The set reports a missing text once, however many controls share the key.
            std::set<std::string> keys;
            for (cAsset* asset : keyed)
                keys.insert(asset->TooltipId.Text());
            for (const std::string& key : keys)
                EXPECT_FALSE(mApp.GetText("Tooltips", "tooltip", key.c_str()).IsEmpty())
                    << "strings.xml has no tooltip \"" << key << "\"";
        }
        // Closing also matters to the next case: a dialog left open would be found again by its id
        // and its widgets counted as part of the starting state.
        CloseAll();
        mApp.Tick(2);
        // Compares the number of widgets, so one left over from any part of the dialog is enough
        // to fail.
        EXPECT_EQ(mApp.Manager().Widgets().size(), before.size()) << "widgets left behind";
    }
}

} // namespace
