// The application's flow without a window: the action queue and its
// actions (block, fade, new screen, signal, pause), screen changes, the
// close requests, the dispatch of buttons and signals, new and continued
// games, the cheat words, and the tooltip kept away from dialogs and fades.
// Screens, dialogs and controllers are test doubles registered through
// cCreators, recording what the application asks.
#include "app/ProgramFolders.h"
#include "app/cBlockAction.h"
#include "app/cCreators.h"
#include "app/cDialogAnswers.h"
#include "app/cFadeAction.h"
#include "app/cGameControl.h"
#include "app/cPauseAction.h"
#include "app/cSnapshotWidget.h"
#include "app/cThemeAction.h"
#include "app/wGameScreenControl.h"
#include "app/wScreenInterface.h"
#include "core/ButtonIds.h"
#include "core/DialogIds.h"
#include "core/SignalIds.h"
#include "core/cSignalAction.h"
#include "objects/wSprite.h"
#include "objects/wTextBox.h"
#include "objects/wTooltip.h"
#include "support/GameTestApp.h"
#include "support/TempFolder.h"
#include "vpwXMLEntity.h"
#include "widgets/Dialog.h"
#include "widgets/WidgetManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include <string>
#include <vector>

using namespace Rada;

namespace
{

// What the doubles saw, in order.
std::vector<std::string> gLog;

// One double serves every screen slot and is widget, screen interface and game screen control in
// one, so a test can cast the current screen to it and read back what an action left there. Calls
// whose order matters go to gLog; plain state such as the alpha or the tint stays in the fields.
class FakeScreen : public Widget, public wScreenInterface, public wGameScreenControl
{
public:
    // The entry shows that a screen was made, as "start" shows that it was started. SetUp makes
    // the title through here, so a test that compares the whole log finds "screen 0" first.
    explicit FakeScreen(int32_t theSlot) : mSlot(theSlot)
    {
        SetBounds(0, 0, 800, 600);
        gLog.push_back("screen " + std::to_string(theSlot));
    }
    Widget* ScreenWidget() override { return this; }
    void Start() override { gLog.push_back("start " + std::to_string(mSlot)); }
    void SetCovered(bool theCovered) override { mCovered = theCovered; }
    bool IsCovered(Widget*) override { return mCovered; }
    void SetBlocked(bool theBlocked) override { mBlocked = theBlocked; }
    bool IsBlocked() const override { return mBlocked; }
    void SetWindowButtons(bool) override {}
    void SetTheme(int32_t theTheme) override { mTheme = theTheme; }
    // Slots 2 and 6 act as game screens. The others, the title in slot 0 among them, answer null,
    // which is what makes a pause action throw there.
    wGameScreenControl* GameScreenControl() override { return mSlot == 2 || mSlot == 6 ? this : nullptr; }

    bool IsGameOver() override { return mGameOver; }
    bool IsGamePaused() override { return mPaused; }
    void SetGamePaused(bool thePaused) override
    {
        mPaused = thePaused;
        gLog.push_back(thePaused ? "paused" : "playing");
    }
    void PauseAtNextUpdate() override { gLog.push_back("pause request"); }
    void ForgetBallUnderCursor() override {}
    void SaveGame() override { gLog.push_back("save game"); }
    void RunCheat(int32_t theNumber) override { gLog.push_back("cheat " + std::to_string(theNumber)); }
    void GetSun(int32_t& theX, int32_t& theY, int32_t& theHeight) override
    {
        theX = 320;
        theY = mSunY;
        // The pause test counts on this height: 0.6 x 160 = 96, so the sun sinks to 600 - 96 =
        // 504.
        theHeight = 160;
    }
    void MoveSun(int32_t, int32_t theY) override { mSunY = theY; }
    int32_t SunUnpausedY() override { return mUnpausedY; }
    void SetSunUnpausedY(int32_t theY) override { mUnpausedY = theY; }
    void SetPlayfieldAlpha(int32_t theAlpha) override { mAlpha = theAlpha; }
    void SetPauseTint(double theValue) override { mTint = theValue; }
    void PlaySunZZZ(bool theForwards) override
    {
        // Three steps make a short animation: StepSunZZZ answers true at 2 and at 1, then false at
        // 0.
        mZZZ = 3;
        gLog.push_back(theForwards ? "zzz forwards" : "zzz backwards");
    }
    // The first test keeps the counter from going below zero, so further calls after the end go on
    // answering false.
    bool StepSunZZZ() override { return mZZZ > 0 && --mZZZ > 0; }
    void HideSunZZZ() override { gLog.push_back("zzz hidden"); }

    int32_t mSlot;
    int32_t mTheme = -1;
    bool mCovered = false;
    bool mBlocked = false;
    bool mGameOver = false;
    bool mPaused = false;
    int32_t mSunY = 100;
    int32_t mUnpausedY = 0;
    int32_t mAlpha = 255;
    double mTint = 1.0;
    int32_t mZZZ = 0;
};

// Records the calls the tests check, with its mode in the entry so that "clear 4" can be told from
// "clear 1". The rest of the interface does nothing.
class FakeGame : public cGameControl
{
public:
    explicit FakeGame(int32_t theMode) : mMode(theMode) {}
    const char* GameName() override { return mName.c_str(); }
    void SetGameName(const char* theName) override { mName = theName; }
    void SetParentGame(cGameControl* theParent) override { mParent = theParent; }
    void FetchResources() override {}
    void RemoveEmptyTrains() override {}
    void ClearBoard() override { gLog.push_back("clear " + std::to_string(mMode)); }
    void ClearRestoreRequest() override {}
    void SetFirstBonusLevel() override { gLog.push_back("first bonus " + std::to_string(mMode)); }
    void ResetStateFlags() override {}
    // The upper bound for the level choice: a player whose stored level is 99 is offered 12.
    int32_t LevelCount() override { return 12; }

    int32_t mMode;
    std::string mName;
    cGameControl* mParent = nullptr;
};

// Stands in for the name dialog: a test fills mName and passes the object's address as the
// signal's value.
struct Answer : cNameAnswer
{
    vpwString EnteredName() override { return mName; }
    vpwString mName;
};

// Gives each test an application with fake screens, games and dialogs, standing on the title
// screen. Tests then either queue work and call RunQueue, or drive a single action by hand, and
// check gLog, mRequests and the fakes' fields.
class AppFlow : public ::testing::Test
{
protected:
    // Also called by hand for each case of the continue test, so it has to build everything anew,
    // whatever an earlier call left.
    void SetUp() override
    {
        gLog.clear();
        // A player folder of this test's own.
        mDataHome = std::make_unique<TempFolder>();
        // Has to come before the application is made, because that is when the players are read.
        setenv("XDG_DATA_HOME", mDataHome->Path().c_str(), 1);
        mApp = std::make_unique<GameTest::GameTestApp>();
        // The doubles replace what the game registered (the application asks at use).
        for (int32_t slot = 0; slot < GameApp::SCREEN_SLOT_COUNT; ++slot)
            cCreators::SetScreen(slot, [slot](GameApp*) { return new FakeScreen(slot); });
        for (int32_t kind = 0; kind < DIALOG_KIND_COUNT; ++kind)
            cCreators::SetDialog(static_cast<DialogKind>(kind),
                                 [kind](GameApp*, const cDialogRequest& theRequest)
                                 {
                                     // The request is kept and no dialog is made. A test plays the
                                     // user's part by sending the signal of one of the recorded
                                     // buttons itself.
                                     mRequests.push_back({static_cast<DialogKind>(kind), theRequest});
                                     return static_cast<Dialog*>(nullptr);
                                 });
        // The vector is static and outlives the fixture object, so requests of the previous test
        // would still be in it.
        mRequests.clear();
        for (int32_t mode = 1; mode <= 4; ++mode)
            mGames[mode] = new FakeGame(mode);
        // The lambda holds this fixture's pointer, so TearDown has to take it out again before the
        // fixture goes.
        cCreators::SetGame([this](GameApp*, int32_t theMode, vpwXMLDocument*) { return mGames[theMode]; });
        // The game's own texts and configuration (fades of 40 updates).
        PropertiesFolder = std::string(TOMOMA_SOURCE_DIR) + "/properties/";
        // When an ASSERT fails in the SetUp that gtest calls, gtest skips the test's body but
        // still runs TearDown.
        ASSERT_TRUE(mApp->LoadStrings());
        ASSERT_TRUE(mApp->LoadConfig());
        // Has to follow SetGame, so that the application's games are the fakes in mGames.
        mApp->CreateGameControls();
        // A title screen as start-up shows it.
        ShowScreen(GameApp::SCREEN_TITLE);
    }
    void TearDown() override
    {
        // The application goes first, while its player folder and the creators are still there. A
        // second TearDown in a row does no harm: the pointers are null by then and the creators
        // are merely cleared again.
        mApp.reset();
        mDataHome.reset();
        cCreators::SetGame(nullptr);
        for (int32_t slot = 0; slot < GameApp::SCREEN_SLOT_COUNT; ++slot)
            cCreators::SetScreen(slot, nullptr);
        for (int32_t kind = 0; kind < DIALOG_KIND_COUNT; ++kind)
            cCreators::SetDialog(static_cast<DialogKind>(kind), nullptr);
    }

    // Puts a screen up at once, past the action queue: no fade, no theme change and no call to
    // Start, so a "start" entry in the log comes from a real screen change.
    void ShowScreen(int32_t theSlot)
    {
        mApp->RemoveCurrentScreen();
        // The bonus game has a creator slot of its own but is held in the game screen's slot. The
        // old screen is removed before this line, while mCurrentScreen still names it.
        mApp->mCurrentScreen = theSlot == GameApp::SCREEN_BONUS_GAME ? GameApp::SCREEN_GAME : theSlot;
        wScreenInterface* screen = mApp->CreateScreen(theSlot);
        mApp->mScreenSlots[mApp->mCurrentScreen].mScreen = screen;
        mApp->mWidgetManager->Add(screen->ScreenWidget());
    }
    // The cast holds because SetUp registers FakeScreen for every slot.
    FakeScreen* Screen() { return static_cast<FakeScreen*>(mApp->CurrentScreen()); }
    // Runs updates until the queue is empty (at most theLimit).
    int32_t RunQueue(int32_t theLimit = 1000)
    {
        // The result is the number of updates the queue took. The limit stops a queue that never
        // drains, so such a test fails on its later checks instead of hanging.
        int32_t updates = 0;
        while (!mApp->mActions.IsEmpty() && updates < theLimit)
        {
            // One call is one update, in which several finished actions may follow each other.
            // Widgets and actions given up during it are freed right after, as between two updates
            // of the running program.
            cAction::RunQueue(mApp->mActions);
            mApp->ProcessDeferredDeletions();
            ++updates;
        }
        return updates;
    }
    int32_t Count(const std::string& theEntry)
    {
        // Compares whole entries, so "start 1" would not count "start 10".
        return static_cast<int32_t>(std::count(gLog.begin(), gLog.end(), theEntry));
    }

    // Static, so that the dialog creators can record without holding a pointer to the fixture.
    static inline std::vector<std::pair<DialogKind, cDialogRequest>> mRequests;
    // Indexed by the game mode, 1 to 4; entry 0 stays null.
    FakeGame* mGames[5] = {};
    std::unique_ptr<TempFolder> mDataHome;
    // Declared after the folder, so even without TearDown it would be destroyed before it.
    std::unique_ptr<GameTest::GameTestApp> mApp;
};

// A signal action's listener that queues a further action when it hears the signal.
struct QueueingListener : cSignalListener
{
    // Returning 0 tells the action that the signal was taken; another value makes it ask again at
    // the next update. Signal 1 queues signal 3 while the queue is being run, which is the case
    // under test.
    int32_t OnSignal(int32_t theSignal, intptr_t) override
    {
        gLog.push_back("signal " + std::to_string(theSignal));
        if (theSignal == 1)
            mApp->QueueAction(new cSignalAction(mApp, 3, 0, this));
        return 0;
    }
    GameApp* mApp = nullptr;
};

TEST_F(AppFlow, FinishedActionsChainWithinOneUpdate)
{
    QueueingListener listener;
    listener.mApp = mApp.get();
    mApp->QueueAction(new cSignalAction(mApp.get(), 1, 0, &listener));
    mApp->QueueAction(new cBlockAction(mApp.get(), true));
    mApp->QueueAction(new cSignalAction(mApp.get(), 2, 0, &listener));
    // A single direct call, not the RunQueue helper, which would hide it if the actions needed
    // several updates.
    cAction::RunQueue(mApp->mActions);
    // One update ran all four: the action queued by the first signal came after those waiting.
    EXPECT_EQ(gLog, (std::vector<std::string>{"screen 0", "signal 1", "signal 2", "signal 3"}));
    // The block action writes nothing to the log, so its turn between the two signals is seen by
    // its effect.
    EXPECT_TRUE(Screen()->IsBlocked());
    EXPECT_TRUE(mApp->mActions.IsEmpty());
}

TEST_F(AppFlow, AListenerThatIsNotReadyHearsTheSignalAgain)
{
    struct Busy : cSignalListener
    {
        // Answers 1 at the first and second call and 0 at the third, so the action stays in the
        // queue for exactly three updates.
        int32_t OnSignal(int32_t, intptr_t) override { return ++mHeard < 3 ? 1 : 0; }
        int32_t mHeard = 0;
    } busy;
    mApp->QueueAction(new cSignalAction(mApp.get(), 5, 0, &busy));
    EXPECT_EQ(RunQueue(), 3);
    EXPECT_EQ(busy.mHeard, 3);
}

TEST_F(AppFlow, ScreenChangeFadesOutReplacesAndFadesIn)
{
    mApp->ChangeScreen(GameApp::SCREEN_MENU, mApp->mLoadedTheme);
    // The three are the fade-out, the new screen and the fade-in. A different theme would add a
    // theme action.
    ASSERT_EQ(mApp->mActions.Count(), 3) << "no theme change to the loaded theme";
    // One update only: the fade-out has made its overlay and is still first in the queue, which
    // the cast below relies on.
    cAction::RunQueue(mApp->mActions);
    // The fade-out's overlay lies over everything.
    cFadeAction* fade = static_cast<cFadeAction*>(mApp->mActions.First());
    ASSERT_NE(fade->mOverlay, nullptr);
    EXPECT_TRUE(mApp->mWidgetManager->Contains(fade->mOverlay));
    EXPECT_TRUE(mApp->IsBusy(nullptr));
    RunQueue();
    EXPECT_EQ(mApp->mCurrentScreen, GameApp::SCREEN_MENU);
    EXPECT_EQ(Screen()->mSlot, GameApp::SCREEN_MENU);
    EXPECT_EQ(Screen()->mTheme, mApp->mLoadedTheme);
    EXPECT_EQ(Count("start 1"), 1);
    // Only the new screen is left in the widget manager.
    EXPECT_FALSE(mApp->IsBusy(nullptr));
    EXPECT_EQ(mApp->mScreenSlots[GameApp::SCREEN_TITLE].mScreen, nullptr);

    // Two changes back to back run one after the other.
    mApp->ChangeScreen(GameApp::SCREEN_GAME, mApp->mLoadedTheme);
    // Queued while the first change still waits. The menu's second start, after the one above,
    // shows that the later change did not replace the earlier one.
    mApp->ChangeScreen(GameApp::SCREEN_MENU, mApp->mLoadedTheme);
    RunQueue();
    EXPECT_EQ(Count("start 2"), 1);
    EXPECT_EQ(Count("start 1"), 2);
    EXPECT_EQ(mApp->mCurrentScreen, GameApp::SCREEN_MENU);
}

TEST_F(AppFlow, FadeDarkensThenBrightens)
{
    struct Case
    {
        bool mOut;
        std::vector<int32_t> mLevels;
    } cases[] = {{true, {170, 85, 0}}, {false, {85, 170, 255}}};
    for (const Case& c : cases)
    {
        // A length of 4 gives three updates, each moving the brightness by 255 / 3 = 85: down from
        // 255 to 170, 85 and 0, or up from 0 to 85, 170 and 255.
        cFadeAction fade(mApp.get(), c.mOut, 4);
        std::vector<int32_t> levels;
        while (!fade.IsDone())
        {
            fade.Update(&mApp->mActions);
            levels.push_back(fade.mOverlay->mBrightness);
        }
        EXPECT_EQ(levels, c.mLevels) << (c.mOut ? "out" : "in");
    }
    // The fades were updated by hand, outside the helper that frees deferred objects, so that is
    // done here.
    mApp->ProcessDeferredDeletions();
}

// A balloon left standing when a dialog opens or the screen fades speaks of
// something the player no longer sees. It goes at once, stays away while the
// dialog covers its object or the queued actions run however long the
// pointer rests, and comes back a whole wait after they are gone.
TEST_F(AppFlow, TheTooltipGoesUnderDialogsAndFadesAndWaitsAgainAfterThem)
{
    mApp->SetTooltipWidget(new wTooltip(mApp.get()));
    wTooltip* tooltip = static_cast<wTooltip*>(mApp->Tooltip());
    mApp->mWidgetManager->Add(tooltip);
    // The test owns the button and the widget manager only refers to it, so it is removed from the
    // manager at the end, before the pointer frees it.
    auto button = std::make_unique<wSprite>(mApp.get(), mApp->Image("IMAGE_PLAIN"));
    button->MouseVisible = true;
    button->MoveTo(400, 300);
    mApp->mWidgetManager->Add(button.get());
    button->SetTooltip("quit");
    auto update = [this]
    {
        mApp->UpdateStep();
        mApp->ProcessDeferredDeletions();
    };
    // Updates until the balloon shows (at most theLimit); returns how many ran.
    auto updatesUntilShown = [&](int32_t theLimit)
    {
        int32_t updates = 0;
        while (!tooltip->Visible && updates < theLimit)
        {
            update();
            ++updates;
        }
        return updates;
    };
    // Rests the pointer inside the button, whose corner is at 400, 300. The dialog of the second
    // case spans 300 to 500 across and 250 to 350 down, so it covers this point too.
    mApp->mWidgetManager->MouseMove(405, 305);
    tooltip->Hide();
    ASSERT_LE(updatesUntilShown(wTooltip::WAIT_UPDATES), wTooltip::WAIT_UPDATES);
    // The sprite was given the key "quit"; the balloon shows the text found under it.
    ASSERT_STREQ(tooltip->TextBox->Text.Text(), "Leave the game");

    // Cover starts the disturbance, Covered is asked before each further update, and Uncover ends
    // it. Each case needs the balloon standing at its start, which the one before leaves behind.
    struct Case
    {
        const char* What;
        std::function<void()> Cover;
        std::function<bool()> Covered;
        std::function<void()> Uncover;
    };
    const Case cases[] = {
        {"a fade out and in, longer together than the wait",
         [this]
         {
             mApp->QueueAction(new cFadeAction(mApp.get(), true, wTooltip::WAIT_UPDATES));
             mApp->QueueAction(new cFadeAction(mApp.get(), false, wTooltip::WAIT_UPDATES));
         },
         [this] { return !mApp->mActions.IsEmpty(); }, [] {}},
        {"a dialog over the object",
         [this]
         {
             // The number 7 is the dialog's id, by which Uncover removes it again.
             auto* dialog = new Dialog(nullptr, nullptr, 7, true, "", "", "", Dialog::BUTTONS_NONE, nullptr);
             dialog->SetBounds(300, 250, 200, 100);
             mApp->ShowDialog(dialog);
         },
         [this, updates = 0]() mutable { return ++updates < 3 * wTooltip::WAIT_UPDATES; },
         [this] { mApp->RemoveDialog(7); }},
    };
    for (const Case& c : cases)
    {
        ASSERT_TRUE(tooltip->Visible) << c.What;
        c.Cover();
        // Just one update is allowed for the balloon to go.
        update();
        EXPECT_FALSE(tooltip->Visible) << c.What;
        int32_t shownWhileCovered = 0;
        // For the dialog, Covered counts its own calls, so asking it has a side effect: it lets 3
        // x WAIT_UPDATES - 1 updates pass, well beyond the time a resting pointer would need.
        while (c.Covered())
        {
            update();
            shownWhileCovered += tooltip->Visible ? 1 : 0;
        }
        EXPECT_EQ(shownWhileCovered, 0) << c.What;
        c.Uncover();
        // The limit is twice the wait, so a balloon that comes late is still seen and fails the
        // upper bound with its real count.
        const int32_t wait = updatesUntilShown(2 * wTooltip::WAIT_UPDATES);
        EXPECT_TRUE(tooltip->Visible) << c.What;
        EXPECT_GE(wait, wTooltip::WAIT_UPDATES - 3) << c.What << ": the wait starts again when it is gone";
        EXPECT_LE(wait, wTooltip::WAIT_UPDATES) << c.What;
    }
    mApp->mWidgetManager->Remove(button.get());
}

TEST_F(AppFlow, PauseAndResumeRunThroughTheirStates)
{
    ShowScreen(GameApp::SCREEN_GAME);
    // The action is driven by hand instead of through the queue, so its state can be read after
    // every update. The loop's bound ends a pause that never finishes.
    cPauseAction pause(mApp.get(), true);
    std::vector<int32_t> states;
    for (int32_t update = 0; update < 1000 && !pause.IsDone(); ++update)
    {
        pause.Update(&mApp->mActions);
        // Keeps a state only when it differs from the last one, so the list shows the order of the
        // states whatever number of updates each takes.
        if (states.empty() || states.back() != pause.mState)
            states.push_back(pause.mState);
    }
    EXPECT_EQ(states, (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_TRUE(Screen()->mPaused);
    EXPECT_EQ(Screen()->mAlpha, 0);
    EXPECT_DOUBLE_EQ(Screen()->mTint, 0.0);
    EXPECT_EQ(Screen()->mSunY, 600 - 96) << "the sun sank to 600 - 0.6 x its height";
    // The height before the pause is stored in the screen, since resuming is a separate action
    // that has to bring the sun back to it.
    EXPECT_EQ(Screen()->mUnpausedY, 100);

    // Starts from what the pause above left in the screen: sun down, playfield invisible, tint 0.
    cPauseAction resume(mApp.get(), false);
    states.clear();
    for (int32_t update = 0; update < 1000 && !resume.IsDone(); ++update)
    {
        resume.Update(&mApp->mActions);
        if (states.empty() || states.back() != resume.mState)
            states.push_back(resume.mState);
    }
    EXPECT_EQ(states, (std::vector<int32_t>{4, 5, 6, 7}));
    EXPECT_FALSE(Screen()->mPaused);
    EXPECT_EQ(Screen()->mSunY, 100);
    EXPECT_EQ(Screen()->mAlpha, 255);
    EXPECT_DOUBLE_EQ(Screen()->mTint, 1.0);
    // The game plays on last, after any entry about the zzz.
    EXPECT_EQ(gLog.back(), "playing");
}

TEST_F(AppFlow, PauseWithoutAGameScreenIsAnError)
{
    // On the title there is no game screen control. A resume already needs it when it is made, a
    // pause only at its first update, hence the two different places for the throw.
    EXPECT_THROW(cPauseAction(mApp.get(), false), vpwError);
    cPauseAction pause(mApp.get(), true);
    EXPECT_THROW(pause.Update(&mApp->mActions), vpwError);
}

TEST_F(AppFlow, AThemeThatCannotLoadShutsDownAndTheQueueDrains)
{
    // The test's resource manifest has none of the winter groups.
    mApp->ChangeScreen(GameApp::SCREEN_MENU, THEME_WINTER);
    RunQueue();
    // The failed load asks for shutdown and keeps the old theme, yet the actions queued behind it
    // still run out, so nothing waits forever on a theme that never comes.
    EXPECT_TRUE(mApp->mShutdownRequested);
    EXPECT_EQ(mApp->mLoadedTheme, THEME_SUMMER);
    EXPECT_TRUE(mApp->mActions.IsEmpty());

    // Deleting a theme change while its thread loads waits for the thread.
    cThemeAction* change = new cThemeAction(mApp.get(), THEME_BONUS);
    mApp->QueueAction(change);
    cAction::RunQueue(mApp->mActions);
    EXPECT_EQ(change->mState, 1) << "its thread has started";
    // Deletes the change right after its first update, while its state is still 1.
    mApp->mActions.DeleteAll();
    mApp->ProcessDeferredDeletions();
}

TEST_F(AppFlow, CloseRequestsDependOnTheScreen)
{
    // The title closes at once, unless actions are running.
    EXPECT_TRUE(mApp->MayClose());
    // Even one waiting action is enough to refuse the close; once the queue has drained the title
    // could close again.
    mApp->QueueBlock(true);
    EXPECT_FALSE(mApp->MayClose());
    RunQueue();

    // The menu asks instead.
    ShowScreen(GameApp::SCREEN_MENU);
    EXPECT_FALSE(mApp->MayClose());
    ASSERT_EQ(mRequests.size(), 1u);
    EXPECT_EQ(mRequests[0].second.mDialogId, DIALOG_ID_QUIT);
    EXPECT_EQ(mRequests[0].second.mButtons[0].mSignal, SIGNAL_SAVE_AND_QUIT);

    // The game screen pauses first, and a second request while that runs is ignored.
    mRequests.clear();
    ShowScreen(GameApp::SCREEN_GAME);
    EXPECT_FALSE(mApp->MayClose());
    // Asked again before any update has run, so the first request's actions are all still waiting
    // and nothing may be added to them.
    EXPECT_FALSE(mApp->MayClose());
    EXPECT_EQ(mApp->mActions.Count(), 3) << "block, pause, signal: once";
    RunQueue();
    EXPECT_EQ(Count("paused"), 1);
    // The question comes from the signal queued behind the pause, so it appears once the game
    // stands still.
    ASSERT_EQ(mRequests.size(), 1u);
    EXPECT_EQ(mRequests[0].second.mButtons[1].mSignal, SIGNAL_RESUME) << "no: the game plays on";
}

TEST_F(AppFlow, ANewGameStartsAtLevelOneWithoutAChoice)
{
    mApp->CreatePlayer("Pat");
    ShowScreen(GameApp::SCREEN_MENU);
    mApp->OnButtonClicked(BUTTON_CLASSIC_GAME);
    EXPECT_TRUE(mRequests.empty()) << "no saved game, no level reached: no question";
    EXPECT_EQ(mApp->mStartLevel, 1);
    EXPECT_EQ(mApp->mGameMode, 1);
    // The classic game is set to its first bonus level and the bonus game, mode 4, is cleared, so
    // nothing of an earlier game carries over.
    EXPECT_EQ(Count("first bonus 1"), 1);
    EXPECT_EQ(Count("clear 4"), 1);
    RunQueue();
    EXPECT_EQ(mApp->mCurrentScreen, GameApp::SCREEN_GAME);

    // With level 5 reached, the player chooses (never beyond the level list).
    mApp->mCurrentPlayer->SetAttribute("HighestActionLevel", 99);
    // The first half ended on the game screen, and the button belongs to the menu.
    ShowScreen(GameApp::SCREEN_MENU);
    mApp->OnButtonClicked(BUTTON_ACTION_GAME);
    ASSERT_EQ(mRequests.size(), 1u);
    EXPECT_EQ(mRequests[0].first, DIALOG_LEVEL_CHOICE);
    // The player's stored 99 is cut to the 12 levels the fake game reports.
    EXPECT_EQ(mRequests[0].second.mHighestLevel, 12);
    EXPECT_STREQ(mRequests[0].second.mHeaderKey.Text(), "actionheader");
    EXPECT_EQ(mRequests[0].second.mAcceptSignal, SIGNAL_NEW_ACTION);
}

TEST_F(AppFlow, ContinueTrustsNothingInTheSavedGame)
{
    struct Case
    {
        const char* mWhat;
        const char* mScreenTheme; // null: no Screen child
        bool mInBonusLevel;
        bool mBonusSaved;
        bool mContinues;
        int32_t mTheme;
    } cases[] = {
        {"winter game", "1", false, false, true, THEME_WINTER},
        {"no Screen", nullptr, false, false, false, 0},
        {"theme 9", "9", false, false, false, 0},
        {"in a bonus level", "0", true, true, true, THEME_BONUS},
        {"bonus level lost", "1", true, false, true, THEME_WINTER},
    };
    for (const Case& c : cases)
    {
        // Every case gets an application, player and log of its own, since a continued game
        // changes all three.
        SetUp();
        mApp->CreatePlayer("Cy");
        vpwXMLEntity* xGame = mApp->mCurrentPlayer->AddChild("ClassicGame");
        if (c.mScreenTheme != nullptr)
            xGame->AddChild("Screen")->SetAttribute("Theme", c.mScreenTheme);
        if (c.mBonusSaved)
            mApp->mCurrentPlayer->AddChild("ClassicBonus")->AddChild("Screen")->SetAttribute("Theme", 2);
        mApp->mCurrentPlayer->SetAttribute("InClassicBonusLevel", c.mInBonusLevel);
        ShowScreen(GameApp::SCREEN_MENU);
        mApp->OnButtonClicked(BUTTON_CLASSIC_GAME);
        if (!c.mContinues)
        {
            // A save without a usable theme is removed from the player and noted in the session
            // log, and the click then counts as one for a new game.
            EXPECT_FALSE(mApp->HasSavedGame("ClassicGame")) << c.mWhat;
            EXPECT_NE(FindElement(mApp->mSessionLog.Document().Root(), "SavedGameDropped"), nullptr)
                << c.mWhat;
            EXPECT_TRUE(mRequests.empty()) << c.mWhat << ": a new game starts";
            TearDown();
            continue;
        }
        ASSERT_EQ(mRequests.size(), 1u) << c.mWhat;
        EXPECT_EQ(mRequests[0].second.mDialogId, DIALOG_ID_CONTINUE_GAME);
        // The first button is the yes of the question. No dialog exists, so its signal is sent by
        // hand.
        mApp->OnSignal(mRequests[0].second.mButtons[0].mSignal, 0);
        EXPECT_TRUE(mApp->mContinued) << c.mWhat;
        // In a bonus level the game's own theme stays the one from its save, here 0, although the
        // screen is about to show the bonus theme.
        EXPECT_EQ(mApp->mGameTheme, c.mTheme == THEME_BONUS ? 0 : c.mTheme) << c.mWhat;
        // The screen change goes to the saved game's theme.
        int32_t theme = mApp->mLoadedTheme;
        // The queue is read, not run. With no theme action in it the screen keeps the loaded
        // theme, which is why that is the starting value.
        for (cAction* a = mApp->mActions.First(); a != nullptr; a = mApp->mActions.Next(a))
            if (auto* change = dynamic_cast<cThemeAction*>(a))
                theme = change->mNewTheme;
        EXPECT_EQ(theme, c.mTheme) << c.mWhat;
        // Running these would try to load themes the test's manifest lacks, and so ask for
        // shutdown.
        mApp->mActions.DeleteAll();
        if (c.mInBonusLevel && c.mBonusSaved)
        {
            EXPECT_EQ(mGames[4]->mName, "ClassicBonus") << c.mWhat;
            EXPECT_EQ(mGames[4]->mParent, mGames[1]) << c.mWhat;
        }
        // When the bonus game's save is lost the flag is cleared as well, and the player returns
        // to the classic game itself.
        EXPECT_EQ(cPlayerData::ReadBool(mApp->mCurrentPlayer, "InClassicBonusLevel"),
                  c.mInBonusLevel && c.mBonusSaved)
            << c.mWhat;
        TearDown();
    }
}

TEST_F(AppFlow, TheFirstNameMakesThePlayerAndGoesToTheMenu)
{
    Answer answer;
    // Blanks and the byte A0, a no-break space in Latin-1, count as no name at all, so the
    // question is asked again and no player is made.
    answer.mName = "  \xA0 ";
    // The address is converted to the base class before it becomes an integer, because the
    // receiver can only turn it back into that type.
    mApp->OnSignal(SIGNAL_NAME_ENTERED, reinterpret_cast<intptr_t>(static_cast<cNameAnswer*>(&answer)));
    ASSERT_EQ(mRequests.size(), 1u);
    EXPECT_EQ(mRequests[0].second.mDialogId, DIALOG_ID_ENTER_NAME);
    EXPECT_TRUE(mApp->mNoPlayerFile);

    // The blanks around the name are cut off before it is stored.
    answer.mName = "  Dot ";
    mApp->OnSignal(SIGNAL_NAME_ENTERED, reinterpret_cast<intptr_t>(static_cast<cNameAnswer*>(&answer)));
    EXPECT_FALSE(mApp->mNoPlayerFile);
    EXPECT_STREQ(mApp->CurrentPlayerName().Text(), "Dot");
    EXPECT_FALSE(mApp->mActions.IsEmpty()) << "on to the menu";
    RunQueue();
    EXPECT_EQ(mApp->mCurrentScreen, GameApp::SCREEN_MENU);
}

TEST_F(AppFlow, CheatWords)
{
    // A cheat is run by the game screen's control, so the title would not do here.
    ShowScreen(GameApp::SCREEN_GAME);
    struct Case
    {
        const char* mTyped;
        const char* mCheat; // "" for none
    } cases[] = {
        {"quiblet\r", "cheat 3"},
        {"QUIBLET\r", "cheat 3"},
        {"hexfig\r", "cheat 7"},
        {"zelkap\r", "cheat 1"},
        {"qx\r", ""},
        {"quib\r", ""},
        {"qxquiblet\r", "cheat 3"},
    };
    // Case does not matter, and the return ends the word. "quib" is only the beginning of a cheat,
    // so the return drops it. In "qxquiblet" the x already drops "qx", and the rest is matched as
    // a new word.
    for (const Case& c : cases)
    {
        gLog.clear();
        for (const char* ch = c.mTyped; *ch != 0; ++ch)
            mApp->TypedChar(*ch);
        EXPECT_EQ(gLog, c.mCheat[0] != 0 ? std::vector<std::string>{c.mCheat} : std::vector<std::string>{})
            << c.mTyped;
        EXPECT_TRUE(mApp->mTypedWord.IsEmpty()) << c.mTyped;
    }
    // Typed without a return, which empties the word in any case, so only here is it seen that the
    // x alone does so.
    mApp->TypedChar('q');
    mApp->TypedChar('x');
    EXPECT_TRUE(mApp->mTypedWord.IsEmpty()) << "the x ends a word no cheat begins with";
}

} // namespace
