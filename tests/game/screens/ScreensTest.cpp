// The title and menu screens: the first start's questions, the continue
// line, the menu's layout (nothing overlapping that should not) and its
// welcome line.
#include "GameRegistration.h"
#include "app/ProgramFolders.h"
#include "app/cDialogAnswers.h"
#include "app/cNewScreenAction.h"
#include "core/ButtonIds.h"
#include "core/DialogIds.h"
#include "core/SignalIds.h"
#include "dialogs/wMessageBox.h"
#include "dialogs/wNameInputDialog.h"
#include "graphics/DDImage.h"
#include "graphics/Graphics.h"
#include "graphics/MemoryImage.h"
#include "objects/wBackground.h"
#include "objects/wSprite.h"
#include "objects/wTextBox.h"
#include "resources/ResourceManager.h"
#include "screens/wMenuScreen.h"
#include "screens/wTitleScreen.h"
#include "support/SymbolMarks.h"
#include "support/WidgetTestApp.h"
#include "widgets/wDialogButton.h"
#include "widgets/wMenuButton.h"
#include "widgets/wTextEdit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace Rada;

namespace
{

// The screens' groups, as the table lists them, and the real texts and configuration.
class ScreenTestApp : public GameTest::WidgetTestApp
{
public:
    // The failed loads are checked with EXPECT because a fatal assertion cannot be used in a
    // constructor; a test therefore still runs after a failed load, with this failure already
    // recorded.
    ScreenTestApp()
        : WidgetTestApp({"Init", "TitleScreen", "MenuScreen", "SummerMenuScreen", "SummerGameScreen",
                         "GameScreen", "Dialogs", "SummerDialogs"})
    {
        RegisterGameClasses();
        // Set ahead of the two loads below, so that they work on the project's own properties. The
        // slash is added here because the folder name is joined with what follows it.
        PropertiesFolder = std::string(TOMOMA_SOURCE_PROPERTIES_DIR) + "/";
        EXPECT_TRUE(LoadStrings());
        EXPECT_TRUE(LoadConfig());
    }
    // Gives a copy of the dialog pointers, so that a caller can remove dialogs while walking the
    // result; walking mDialogs itself during removals would pull the entries out from under the
    // loop. The pointers own nothing and must not be used once their dialog is gone.
    std::vector<Dialog*> OpenDialogs()
    {
        std::vector<Dialog*> dialogs;
        for (const auto& [id, dialog] : mDialogs)
            dialogs.push_back(dialog);
        return dialogs;
    }
    // The slots of the screen changes queued so far.
    std::vector<int32_t> QueuedScreens()
    {
        // Only looks: actions of other kinds are skipped and nothing leaves the queue, so asking
        // twice gives the same answer. Comparing the whole result with a one-element vector
        // therefore also proves that no second change was queued.
        std::vector<int32_t> slots;
        for (cAction* action = mActions.First(); action != nullptr; action = mActions.Next(action))
            if (auto* change = dynamic_cast<cNewScreenAction*>(action))
                slots.push_back(change->mSlot);
        return slots;
    }
};

// Gives each test a new application and room for one screen. The destructor's body runs first,
// with both still alive; then the members go in reverse order, so the screen is destroyed before
// the application it was built on.
class Screens : public ::testing::Test
{
protected:
    ~Screens() override
    {
        // These ids are removed whether or not the test opened them, as many tests show no dialog
        // at all. The tick afterwards gives the application one more update while the screen still
        // exists.
        for (int32_t id : {2, 3, 12})
            mApp.RemoveDialog(id);
        mApp.Tick();
    }
    // Takes ownership of the screen, hangs it into the widget manager and only then starts it. The
    // typed pointer that comes back stays valid until the fixture ends or Show is called again,
    // since a second call deletes the earlier screen.
    template <class T> T* Show(T* theScreen)
    {
        mScreen.reset(theScreen);
        mApp.Manager().Add(theScreen);
        theScreen->Start();
        return theScreen;
    }
    // Lets the frame of the dialog with theId grow to the end.
    void GrowDialog(int32_t theId)
    {
        // A fixed number of updates is used instead of asking the frame whether it is done. The
        // assertion after it catches a dialog that closed meanwhile, but being fatal only for this
        // helper, it does not end the calling test.
        for (int32_t i = 0; i < 200; ++i)
            mApp.Tick();
        ASSERT_NE(mApp.GetDialog(theId), nullptr);
    }

    ScreenTestApp mApp;
    std::unique_ptr<wScreen> mScreen;
};

// [SECTION] Title screen

TEST_F(Screens, FirstStartAsksForFullScreenThenForAName)
{
    // This flag decides which way the title goes once loading is over: true leads to the questions
    // below, false straight to the continue line. It has to be set before LoadingFinished.
    mApp.mNoPlayerFile = true;
    wTitleScreen* title = Show(new wTitleScreen(&mApp));
    mApp.Tick(10);
    EXPECT_EQ(mApp.GetDialog(2), nullptr) << "nothing is asked while loading";
    title->LoadingFinished();
    // The front entry is the oldest sound recorded, so no other sound may have been played before
    // this one.
    EXPECT_EQ(mApp.mPlayed.front(), SOUND_YARROW);
    auto* question = dynamic_cast<wMessageBox*>(mApp.GetDialog(2));
    ASSERT_NE(question, nullptr);
    EXPECT_STREQ(question->HeaderText->Text.Text(), "Full screen");
    EXPECT_EQ(question->ButtonSignal(0), SIGNAL_FULLSCREEN_YES);
    EXPECT_EQ(question->ButtonSignal(1), SIGNAL_FULLSCREEN_NO);
    EXPECT_FALSE(question->MissingListener());
    GrowDialog(2);
    // Button 1 is the one whose signal was just checked to be "no". The click lands five pixels
    // inside its corner, with the position read only after the frame has finished growing.
    mApp.Click(question->Button(1)->X + 5, question->Button(1)->Y + 5);
    mApp.Tick();
    EXPECT_EQ(mApp.GetDialog(2), nullptr) << "the question closes";
    EXPECT_TRUE(mApp.mWindowed) << "\"no\" keeps the window";
    auto* nameInput = dynamic_cast<wNameInputDialog*>(mApp.GetDialog(3));
    ASSERT_NE(nameInput, nullptr);
    EXPECT_EQ(nameInput->Button(1), nullptr) << "no cancel for the first player";
    EXPECT_FALSE(nameInput->MissingListener());
    // With a player file the line is there one update after loading ends, so two hundred updates
    // are ample to catch one that appears too early.
    mApp.Tick(200);
    EXPECT_FALSE(title->IsContinueShown()) << "no continue line before a name is entered";

    // An empty name is refused: the application asks for one and the input stays.
    mApp.Manager().KeyChar(13);
    mApp.Tick();
    auto* refusal = dynamic_cast<wMessageBox*>(mApp.GetDialog(DIALOG_ID_ENTER_NAME));
    ASSERT_NE(refusal, nullptr);
    EXPECT_FALSE(refusal->MissingListener());
    // Compared by pointer: it must be the very same dialog, not a new one opened under the same
    // id. The test goes on typing into it further down.
    ASSERT_EQ(mApp.GetDialog(3), nameInput) << "the name input stays open";
    EXPECT_EQ(mApp.mCurrentPlayer, nullptr);
    GrowDialog(DIALOG_ID_ENTER_NAME);
    mApp.Click(refusal->Button(0)->X + 5, refusal->Button(0)->Y + 5);
    mApp.Tick();
    EXPECT_EQ(mApp.GetDialog(DIALOG_ID_ENTER_NAME), nullptr);

    // A name makes the first player, written at once, and the application moves on to the menu.
    for (char c : std::string(" Anna "))
        mApp.Manager().KeyChar(c);
    mApp.Manager().KeyChar(13);
    mApp.Tick();
    EXPECT_EQ(mApp.GetDialog(3), nullptr) << "the name input closes";
    ASSERT_NE(mApp.mCurrentPlayer, nullptr);
    // The name was typed with a blank at each end, six characters in all, and both blanks must be
    // gone from the stored name.
    EXPECT_STREQ(cPlayerData::PlayerName(mApp.mCurrentPlayer).Text(), "Anna");
    EXPECT_FALSE(mApp.mNoPlayerFile) << "players.xml written at creation";
    EXPECT_EQ(mApp.QueuedScreens(), std::vector<int32_t>{GameApp::SCREEN_MENU}) << "the menu comes by itself";
}

TEST_F(Screens, NameInputTakesTheFocusAndEnterActsAsOk)
{
    // Takes the application's place as listener and keeps what it was told. The data arrives as a
    // plain number and is read back as a cNameAnswer pointer, so it is only valid for signals that
    // carry one. The text is copied at once into a string of its own, so it can be compared after
    // the call.
    struct Listener : cSignalListener
    {
        int32_t OnSignal(int32_t theSignal, intptr_t theData) override
        {
            mText = reinterpret_cast<cNameAnswer*>(theData)->EnteredName().Text();
            mSignal = theSignal;
            return 1;
        }
        std::string mText;
        int32_t mSignal = 0;
    } listener;
    auto* dialog = new wNameInputDialog(&mApp, nullptr, false, &listener);
    mApp.ShowDialog(dialog);
    GrowDialog(3);
    EXPECT_EQ(mApp.Manager().FocusWidget(), dialog->Field);
    for (char c : std::string("Anna Maria Margareta Smith"))
        mApp.Manager().KeyChar(c);
    // Twenty-six characters were typed. "Anna Maria " takes eleven places and "Margare" the other
    // seven, so the rest is dropped and what was typed first stays unchanged.
    EXPECT_STREQ(dialog->Text().Text(), "Anna Maria Margare") << "eighteen characters at most";
    // A real press of Return arrives as a key followed by a character, so the test sends both in
    // that order.
    mApp.Manager().KeyDown(KEY_RETURN);
    mApp.Manager().KeyChar(13);
    EXPECT_EQ(listener.mSignal, SIGNAL_NAME_ENTERED);
    EXPECT_EQ(listener.mText, "Anna Maria Margare");
    EXPECT_EQ(mApp.LoggedEvents().back(), "Button Id=2") << "logged as a click on OK";
}

TEST_F(Screens, ContinueAppearsAfterLoadingAndOnlyThenAClickGoesOn)
{
    mApp.mNoPlayerFile = false;
    wTitleScreen* title = Show(new wTitleScreen(&mApp));
    mApp.Tick(5);
    mApp.Click(400, 300);
    EXPECT_TRUE(mApp.QueuedScreens().empty()) << "a click while loading does nothing";
    title->LoadingFinished();
    EXPECT_EQ(mApp.GetDialog(2), nullptr) << "no question with a player file";
    // The line is not up the moment loading ends; it takes this one update to appear.
    mApp.Tick();
    ASSERT_TRUE(title->IsContinueShown());
    EXPECT_STREQ(title->LoadingText->Text.Text(), "Click to play");
    EXPECT_EQ(title->ContinueButton->Width, 800);
    // The pulsing line repaints the button's whole area: a see-through text in
    // front of it would be drawn over itself again and again.
    EXPECT_GT(mApp.Manager().IndexOf(title->ContinueButton), mApp.Manager().IndexOf(title->VersionText));
    EXPECT_EQ(title->LoadingBar->Width, IMAGE_TITLESCREEN_LOADING_BAR->GetWidth()) << "a full bar";
    // The line pulses between alpha 100 and (almost) 255, once every 150 updates.
    std::vector<int32_t> alphas;
    for (int32_t i = 0; i < 300; ++i)
    {
        alphas.push_back(title->LoadingText->ColorizeColor.mAlpha);
        mApp.Tick();
    }
    EXPECT_EQ(*std::min_element(alphas.begin(), alphas.end()), 100);
    EXPECT_GE(*std::max_element(alphas.begin(), alphas.end()), 250);
    EXPECT_LE(*std::max_element(alphas.begin(), alphas.end()), 255);
    // The 300 samples cover two whole periods, so each value of the first is compared with its
    // partner in the second: sample 0 with 150, up to 149 with 299. Adding on the left keeps the
    // unsigned arithmetic from going below zero.
    for (size_t i = 0; i + 150 < alphas.size(); ++i)
        ASSERT_EQ(alphas[i], alphas[i + 150]) << "update " << i;
    // A point in the bottom left corner, twenty pixels from either edge, counts as well, so the
    // player need not aim at the text.
    mApp.Click(20, 580);
    EXPECT_EQ(mApp.QueuedScreens(), std::vector<int32_t>{GameApp::SCREEN_MENU});
}

TEST_F(Screens, EveryMessageBoxTheGameOpensHasAListenerForItsButtons)
{
    // A button that raises a signal nobody hears would do nothing in play.
    struct EmptyName : cNameAnswer
    {
        // A single blank counts as an empty name, which is what brings up the refusal in the
        // second case below.
        vpwString EnteredName() override { return " "; }
    } emptyName;
    // Each row opens its dialogs by the same route as the game does. The functions capture by
    // reference and run one after another on one application, so a row relies on the loop below
    // having cleared away the dialogs of the row before.
    struct Case
    {
        const char* mName;
        std::function<void()> mOpen;
    } cases[] = {
        {"first-start question",
         [&]
         {
             mApp.mNoPlayerFile = true;
             Show(new wTitleScreen(&mApp))->LoadingFinished();
         }},
        {"name input and its refusal",
         [&]
         {
             mApp.mCurrentPlayer = nullptr;
             mApp.ShowDialog(new wNameInputDialog(&mApp, nullptr, false, &mApp));
             // The inner cast to cNameAnswer matters: the receiver turns the number back into
             // exactly that type, and a pointer to the derived type need not have the same address
             // as its base part.
             mApp.OnSignal(SIGNAL_NAME_ENTERED,
                           reinterpret_cast<intptr_t>(static_cast<cNameAnswer*>(&emptyName)));
         }},
        {"quit", [&] { mApp.OnSignal(SIGNAL_ASK_QUIT, 0); }},
        {"pause", [&] { mApp.OnSignal(SIGNAL_SHOW_PAUSE_BOX, 0); }},
        {"back to the menu", [&] { mApp.OnSignal(SIGNAL_ASK_MENU, 0); }},
    };
    for (const Case& c : cases)
    {
        c.mOpen();
        std::vector<Dialog*> dialogs = mApp.OpenDialogs();
        // Without this, a row whose signal opened nothing would pass, because the loop below would
        // have nothing to check.
        EXPECT_FALSE(dialogs.empty()) << c.mName;
        for (Dialog* dialog : dialogs)
        {
            auto* box = dynamic_cast<wMessageBox*>(dialog);
            // Holds for the name input as well, so that dialog too must be a kind of wMessageBox.
            // The test stops here if not, since the lines below use the pointer.
            ASSERT_NE(box, nullptr) << c.mName;
            EXPECT_FALSE(box->MissingListener()) << c.mName << ": dialog " << dialog->DialogId;
            // A signal of 0 marks a place without a button, so boxes with fewer buttons than the
            // maximum are fine.
            for (int32_t i = 0; i < wMessageBox::MAX_BUTTONS; ++i)
                if (box->ButtonSignal(i) != 0)
                {
                    EXPECT_NE(box->Button(i), nullptr) << c.mName << ": a signal without its button";
                }
        }
        // Removed in a loop of their own, after all have been checked: the second row has two
        // dialogs open at once, and the name input must still be there while its refusal is looked
        // at.
        for (Dialog* dialog : dialogs)
            mApp.RemoveDialog(dialog->DialogId);
        mApp.Tick();
    }
}

// [SECTION] Menu screen

TEST_F(Screens, FlowerButtonsSitOnTheCircleByTheirPlace)
{
    // On a first visit the menu starts blocked and its flowers invisible; clearing the flag
    // beforehand gives the finished menu at once.
    mApp.mFirstMenuVisit = false;
    wMenuScreen* menu = Show(new wMenuScreen(&mApp));
    // The places are button centres, 45 degrees apart. For "Options" the angle is -45: 218 x
    // 0.7071 is 154.15, giving x = 554 and y = 300 + 154 = 454. The rows must stay in the order of
    // MenuFlower::All(), because the tooltip check below finds its entry by row number.
    struct Case
    {
        int32_t mId;
        int32_t mX, mY;
        const char* mCaption;
    } cases[] = {
        // Round(cos a x 218 + 400), Round(300 - sin a x 218) round the rainbow's centre (400, 300).
        {BUTTON_QUIT, 400, 518, "Quit"},
        {BUTTON_SETTINGS, 554, 454, "Options"},
        {BUTTON_HELP, 618, 300, "Help"},
        {BUTTON_HIGHSCORES, 554, 146, "Scores"},
        {BUTTON_CHANGE_PLAYER, 400, 82, "Players"},
        {BUTTON_CLASSIC_GAME, 246, 146, "Classic"},
        {BUTTON_ACTION_GAME, 182, 300, "Action"},
        {BUTTON_PUZZLE_GAME, 246, 454, "Puzzle"},
    };
    for (const Case& c : cases)
    {
        const wMenuButton* button = menu->Button(c.mId);
        ASSERT_NE(button, nullptr) << c.mId;
        // Centres are compared, not corners, so the size of a flower's picture does not matter to
        // the table.
        EXPECT_EQ(button->X + button->Width / 2, c.mX) << c.mCaption;
        EXPECT_EQ(button->Y + button->Height / 2, c.mY) << c.mCaption;
        EXPECT_STREQ(button->Label->Text.Text(), c.mCaption);
        // The address difference is the row's index, which works only because the loop variable is
        // a reference into the array; a copy would give a meaningless number.
        EXPECT_STREQ(button->TooltipId.Text(), MenuFlower::All()[&c - cases].mKey);
        vpwString tip;
        button->GetTooltipText(tip);
        EXPECT_FALSE(tip.IsEmpty()) << c.mCaption << ": strings.xml has no tooltip "
                                    << button->TooltipId.Text();
        EXPECT_EQ(button->Listener, &mApp) << "reports to the application";
    }
    EXPECT_EQ(menu->Button(BUTTON_CLASSIC_GAME)->ColorizeColor, mApp.Config().mClassicGameButtonColor);
}

TEST_F(Screens, NothingOverlapsTheButtonsInEitherScreenMode)
{
    for (bool windowed : {true, false})
    {
        // Each mode gets an application of its own, set up before the menu is built on it, so
        // nothing carries over from the round before.
        ScreenTestApp app;
        app.mFirstMenuVisit = false;
        app.mWindowed = windowed;
        // Twenty characters, two more than the name input lets through, so the welcome line is
        // tried with more than a player can type.
        app.mCurrentPlayer = app.CreatePlayer("Maximilian Alexander");
        wMenuScreen menu(&app);
        app.Manager().Add(&menu);
        std::vector<std::pair<const char*, Rect>> others = {{"logo", menu.Logo->GetRect()},
                                                            {"welcome", menu.Welcome->GetRect()}};
        // In a window these pointers are null and only the logo and the welcome line are left,
        // hence 2; in full screen all three join them, hence 5.
        for (wDialogButton* button : {menu.MinimizeButton, menu.WindowedButton, menu.CloseButton})
            if (button != nullptr)
                others.emplace_back("window button", button->GetRect());
        EXPECT_EQ(others.size(), windowed ? 2u : 5u) << "window buttons only in full screen";
        const Rect screen(0, 0, 800, 600);
        for (wMenuButton* button : menu.MenuButtons)
        {
            const Rect flower = button->GetRect();
            // A rectangle cut with the screen stays unchanged only if it lies wholly inside.
            EXPECT_EQ(screen.Intersection(flower), flower) << button->Id << " lies on the screen";
            for (const auto& [name, rect] : others)
                EXPECT_TRUE(rect.Intersection(flower).IsEmpty()) << name << " over button " << button->Id;
            for (wMenuButton* other : menu.MenuButtons)
            {
                // A button always overlaps itself, so it is left out; each other pair is simply
                // checked twice.
                if (other != button)
                {
                    EXPECT_TRUE(other->GetRect().Intersection(flower).IsEmpty())
                        << button->Id << " and " << other->Id;
                }
            }
        }
        for (const auto& [name, rect] : others)
            EXPECT_EQ(screen.Intersection(rect), rect) << name << " lies on the screen";
        // The menu lives on the stack and goes at the end of this round, before the application
        // does. Taking it out first keeps the manager from holding a pointer to a destroyed
        // widget.
        app.Manager().Remove(&menu);
    }
}

// The menu's flowers tinted in a flower colour carry that colour's symbol,
// which the player can only learn when it is the symbol of the colour they see.
TEST_F(Screens, EachFlowerButtonsSymbolIsTheFlowerColourNearestItsTint)
{
    // Gives the hue in degrees from 0 up to 360. Grey has none and counts as 0. Orange (255, 128,
    // 0) gives 60 x 128 / 255, about 30; (255, 0, 128) gives about -30, which the last step turns
    // into 330. Brightness plays no part, so a pale tint still matches its full colour.
    auto hue = [](const Color& theColor)
    {
        const int32_t r = theColor.mRed, g = theColor.mGreen, b = theColor.mBlue;
        const int32_t high = std::max({r, g, b}), low = std::min({r, g, b});
        if (high == low)
            return 0.0;
        double h = high == r ? 60.0 * (g - b) / (high - low)
                             : (high == g ? 120.0 + 60.0 * (b - r) / (high - low)
                                          : 240.0 + 60.0 * (r - g) / (high - low));
        return h < 0.0 ? h + 360.0 : h;
    };
    // Hues lie on a circle, so the shorter way round counts: 350 and 10 are 20 apart, not 340.
    auto apart = [](double theA, double theB)
    {
        const double d = std::abs(theA - theB);
        return std::min(d, 360.0 - d);
    };
    for (int32_t theme : {THEME_SUMMER, THEME_WINTER})
    {
        // The theme is chosen first, then the configuration is loaded again, and only then is the
        // menu built, so that tints and flower colours come from the same theme.
        mApp.mLoadedTheme = theme;
        ASSERT_TRUE(mApp.LoadConfig());
        mApp.mFirstMenuVisit = false;
        wMenuScreen menu(&mApp);
        mApp.Manager().Add(&menu);
        std::set<int32_t> shown;
        for (const MenuFlower& info : MenuFlower::All())
        {
            const wMenuButton* button = menu.Button(info.mId);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->SymbolColor, info.mFlowerColor) << info.mKey;
            // A negative colour means the flower carries no symbol, so there is nothing to find
            // the nearest colour for.
            if (info.mFlowerColor < 0)
                continue;
            EXPECT_TRUE(shown.insert(info.mFlowerColor).second) << info.mKey << ": a symbol shown twice";
            const double tint = hue(button->ColorizeColor);
            // Starts from colour 0 and moves on only for a strictly smaller distance, so of two
            // equally near colours the lower number wins.
            int32_t nearest = 0;
            for (int32_t i = 1; i < cConfiguration::FLOWER_COLOR_COUNT; ++i)
                if (apart(hue(mApp.Config().mFlowerColors[i]), tint) <
                    apart(hue(mApp.Config().mFlowerColors[nearest]), tint))
                    nearest = i;
            EXPECT_EQ(nearest, info.mFlowerColor) << info.mKey << " in theme " << theme;
        }
        mApp.Manager().Remove(&menu);
    }
}

// Symbols on flowers turned on in the settings show on the menu's flowers at
// once (the menu stays; only what changed is redrawn), and go again when
// turned off; a flower whose tint is no flower colour never shows one.
TEST_F(Screens, FlowerButtonsShowTheirSymbolJustWhileThePlayerWantsSymbols)
{
    // The marks go in before the menu is made and drawn, because the test later recognises the
    // symbols by looking for them in the finished picture.
    ASSERT_TRUE(GameTest::SymbolMarks::Install(*mApp.mResourceManager));

    struct Answer : cSettingsAnswer
    {
        bool mSymbols = false;
        bool mWindowed = true;
        bool FullScreenChosen() override { return !mWindowed; }
        bool Hardware3DChosen() override { return false; }
        bool HasWinterChoice() override { return false; }
        bool WinterChosen() override { return false; }
        bool SymbolsChosen() override { return mSymbols; }
    } answer;
    // The answer repeats the window mode already in use, so confirming the settings changes the
    // symbols and not the mode.
    answer.mWindowed = mApp.mWindowed;

    mApp.mFirstMenuVisit = false;
    wMenuScreen* menu = Show(new wMenuScreen(&mApp));
    // One picture serves all rounds and is not cleared in between, just like a real screen. A
    // flower that is not redrawn after switching off would still show its old symbol and fail.
    MemoryImage picture(800, 600);
    Graphics graphics(&picture);
    // The symbols found on each button, after the frame the settings' answer leads to.
    auto symbolsOnButtons = [&](bool theOn)
    {
        answer.mSymbols = theOn;
        mApp.OnSignal(SIGNAL_MENU_SETTINGS_OK,
                      reinterpret_cast<intptr_t>(static_cast<cSettingsAnswer*>(&answer)));
        // The order is that of the game: the signal changes the setting, the update lets the
        // widgets react, and only then is the frame drawn and searched.
        mApp.Tick();
        mApp.Manager().Draw(&graphics);
        std::vector<std::set<int32_t>> found;
        for (const MenuFlower& info : MenuFlower::All())
        {
            found.push_back(GameTest::SymbolMarks::In(picture, menu->Button(info.mId)->GetRect()));
        }
        return found;
    };
    // Puts the whole menu into the picture first, as later frames may redraw only what changed.
    mApp.Manager().Draw(&graphics);
    // The second "on" shows that the symbols also come back after having been taken away.
    for (bool on : {true, false, true})
    {
        std::vector<std::set<int32_t>> found = symbolsOnButtons(on);
        EXPECT_EQ(mApp.mFlowerSymbols, on);
        for (size_t b = 0; b < found.size(); ++b)
        {
            const MenuFlower& info = MenuFlower::All()[b];
            // Whole sets are compared, so a wrong symbol or an additional one fails just as an
            // absent one does.
            std::set<int32_t> expected;
            if (on && info.mFlowerColor >= 0)
                expected.insert(info.mFlowerColor);
            EXPECT_EQ(found[b], expected) << info.mKey << (on ? " with symbols" : " without symbols");
        }
    }
}

TEST_F(Screens, WelcomeLineFillsInTheNameWhateverItHolds)
{
    // The name is put in as plain text: percent signs inside it stay as they are. In the format, a
    // doubled percent sign becomes one, and only the first %s is filled, so "%s and %s" with "Bo"
    // keeps its second %s.
    struct Case
    {
        const char* mFormat;
        const char* mName;
        const char* mExpected;
    } cases[] = {
        {"Welcome back, %s!", "Anna", "Welcome back, Anna!"},
        {"Welcome back, %s!", "%s%d%n%%", "Welcome back, %s%d%n%%!"},
        {"100%% %s", "Bo", "100% Bo"},
        {"%s and %s", "Bo", "Bo and %s"},
        {"No name here", "Bo", "No name here"},
        {"%s", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(wMenuScreen::FillName(c.mFormat, c.mName).Text(), c.mExpected)
            << c.mFormat << " / " << c.mName;
    // Long enough to show that the result is not cut to a fixed length: 5004 characters must come
    // back whole.
    const std::string longName(5000, 'x');
    EXPECT_EQ(std::string(wMenuScreen::FillName("Hi %s!", longName.c_str()).Text()), "Hi " + longName + "!");
}

TEST_F(Screens, FirstVisitFadesInBlockedThenWelcomesBack)
{
    // Player and installation flag are set before the menu exists, because the greeting is already
    // checked before the first update.
    mApp.mCurrentPlayer = mApp.CreatePlayer("Anna");
    mApp.mNewInstallation = true;
    wMenuScreen* menu = Show(new wMenuScreen(&mApp));
    EXPECT_STREQ(menu->Welcome->Text.Text(), "Welcome, Anna!");
    EXPECT_TRUE(menu->IsBlocked());
    EXPECT_EQ(menu->Rainbow->ColorizeColor.mAlpha, 0);
    EXPECT_EQ(menu->Button(BUTTON_QUIT)->ColorizeColor.mAlpha, 0);
    // The first update plays the splash and ends the first visit; the fade's own updates are
    // counted from here, so the menu is ready after one more than the configured time.
    mApp.Tick();
    EXPECT_FALSE(mApp.mFirstMenuVisit);
    EXPECT_EQ(mApp.mPlayed.front(), SOUND_MENU_SPLASH);
    const int32_t fade = mApp.Config().mMenuRainbowFadeTime;
    mApp.Tick(fade);
    EXPECT_EQ(menu->Rainbow->ColorizeColor.mAlpha, 255);
    EXPECT_FALSE(menu->IsBlocked()) << "unblocked once the fade is over";
    // The greeting is made anew only now, with the first visit over, and so turns into the one for
    // a returning player.
    menu->RefreshWelcome();
    EXPECT_STREQ(menu->Welcome->Text.Text(), "Welcome back, Anna!");
}

} // namespace
