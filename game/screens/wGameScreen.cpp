// wGameScreen: construction, building the display, its stacking order, and
// the operations the game reaches the screen through.
#include "screens/wGameScreen.h"

#include "app/GameApp.h"
#include "app/Res.h"
#include "core/ButtonIds.h"
#include "core/cFunction.h"
#include "core/cRampFunction.h"
#include "core/cResolver.h"
#include "core/cTimerFunction.h"
#include "objects/gGame.h"
#include "objects/gWordLetter.h"
#include "objects/wBackground.h"
#include "objects/wDummy.h"
#include "objects/wSprite.h"
#include "objects/wTextBox.h"
#include "vpwError.h"
#include "vpwMath.h"
#include "vpwXMLEntity.h"
#include "widgets/WidgetManager.h"
#include "widgets/wGameButton.h"

#include <cmath>
#include <cstring>

namespace Rada
{

namespace
{
// Where the rainbow (and with it the track, the emitter and the sun) hangs.
constexpr int32_t RAINBOW_X = 120;
constexpr int32_t RAINBOW_Y = 39;
// The emitter is centred in the top band of this height of the rainbow image.
constexpr int32_t EMITTER_BAND = 59;
// The lock bar's left edge; it waits below the screen until the level has locks.
constexpr int32_t LOCK_BAR_X = 232;
constexpr const char* BONUS_WORD = "TOMOMA";
constexpr int32_t WORD_LETTER_X = 10;
// Each letter starts this many pixels above the bottom of the one before it.
constexpr int32_t WORD_LETTER_OVERLAP = 17;
// Half a flower: the flowers cover the ring from radius - 20 to radius + 20.
constexpr int32_t FLOWER_HALF = 20;
// The two clouds with the level and time texts hang one above the other in
// the top-left corner of the sky, where the ring of flowers never reaches
// (the right-hand sky is the tree's); the bonus word's letters stand below them.
constexpr int32_t CLOUD_X = 0;
constexpr int32_t CLOUD_LEFT_Y = -6;
// The second cloud's top is therefore at -6 + 58 = 52.
constexpr int32_t CLOUD_STEP_Y = 58;
constexpr int32_t WORD_LETTER_TOP = 150;
// The cloud's text line: this far below the cloud's top, this high.
constexpr int32_t CLOUD_TEXT_TOP = 22;
constexpr int32_t CLOUD_TEXT_HEIGHT = 36;
constexpr int32_t SCORE_TEXT_WIDTH = 220;
constexpr int32_t SCORE_TEXT_HEIGHT = 40;

int32_t RoundToInt(double theValue)
{
    return static_cast<int32_t>(Round(theValue));
}
} // namespace

// Records the game and the theme but builds no display: that waits for Start, when the screen is
// in a widget manager. The game is not owned here and outlives the screen.
wGameScreen::wGameScreen(GameApp* theApp, gGame* theGame)
    : wScreen(theApp), gPlayfieldHost(theApp, this), mGame(theGame)
{
    Theme = theApp->mLoadedTheme;
    theApp->LogEvent("GameScreen");
}

wGameScreen::~wGameScreen()
{
    DiscardEverything();
    // A game that has already been given another screen is left alone, so that the old screen's
    // end does not detach it from the new one.
    if (mGame != nullptr && mGame->mScreen == this)
    {
        // The flowers leave the widget manager with the screen; the game keeps them.
        mGame->SetScreen(nullptr);
    }
}

// Takes the screen back to having no display. The named widgets go first, then the effects, then
// whatever children are left, and last the pointers that would otherwise refer to deleted objects.
// The table holds the addresses of the members, not their values, so the loop can set each member
// to null as it deletes its widget. A new display member that the screen owns needs a row here.
void wGameScreen::DiscardEverything()
{
    Widget** widgets[] = {reinterpret_cast<Widget**>(&mAir),
                          reinterpret_cast<Widget**>(&mRainbow),
                          reinterpret_cast<Widget**>(&mEmitter),
                          reinterpret_cast<Widget**>(&mScoreText),
                          reinterpret_cast<Widget**>(&mCloudLeft),
                          reinterpret_cast<Widget**>(&mLevelText),
                          reinterpret_cast<Widget**>(&mCloudRight),
                          reinterpret_cast<Widget**>(&mTimeText),
                          reinterpret_cast<Widget**>(&mSunBeams),
                          reinterpret_cast<Widget**>(&mSun),
                          reinterpret_cast<Widget**>(&mSunZZZ),
                          reinterpret_cast<Widget**>(&mSunIrisLeft),
                          reinterpret_cast<Widget**>(&mSunIrisRight),
                          reinterpret_cast<Widget**>(&mSunEyelids),
                          reinterpret_cast<Widget**>(&mForegroundRight),
                          reinterpret_cast<Widget**>(&mForegroundBottom),
                          reinterpret_cast<Widget**>(&mLockBarBack),
                          reinterpret_cast<Widget**>(&mLockBarGlow),
                          reinterpret_cast<Widget**>(&mLockBarFore),
                          reinterpret_cast<Widget**>(&mKeyRing),
                          reinterpret_cast<Widget**>(&mCarrot),
                          reinterpret_cast<Widget**>(&mLantern),
                          reinterpret_cast<Widget**>(&mMenuButton),
                          reinterpret_cast<Widget**>(&mHelpButton),
                          reinterpret_cast<Widget**>(&mSettingsButton),
                          reinterpret_cast<Widget**>(&mPauseButton),
                          reinterpret_cast<Widget**>(&mPlayfieldLayer)};
    // Members that were not made for this mode or theme, such as the key ring in a puzzle or the
    // carrot outside winter, are null and are skipped.
    for (Widget** widget : widgets)
    {
        if (*widget == nullptr)
            continue;
        // The manager lists widgets by plain pointer, so a widget has to leave it before it is
        // deleted.
        if ((*widget)->Manager != nullptr)
            (*widget)->Manager->Remove(*widget);
        delete *widget;
        *widget = nullptr;
    }
    // This empties the list alone; the letters are child assets and are deleted with the other
    // children below.
    mWordLetters.clear();
    DeleteEffects();
    // Children that are widgets leave the manager before they are deleted.
    for (cAsset* child = Children.First(); child != nullptr; child = Children.Next(child))
        if (Widget* widget = dynamic_cast<Widget*>(child); widget != nullptr && widget->Manager != nullptr)
            widget->Manager->Remove(widget);
    // The first child is fetched afresh on every pass, so the loop counts on a deleted child
    // leaving the Children list.
    while (cAsset* child = Children.First())
        delete child;
    Blocker = nullptr;
    MinimizeButton = nullptr;
    WindowedButton = nullptr;
    CloseButton = nullptr;
    // References still waiting at this point belong to the screen and are deleted with it.
    for (cResolver* resolver : mPendingReferences)
        delete resolver;
    mPendingReferences.clear();
    // CreateFunctions makes a function where its pointer is null, so clearing these lets a later
    // build start with new ones.
    mSunEyelidsTimer = nullptr;
    mRainbowFader = nullptr;
    mLockBarMover = nullptr;
    mLockBarGlower = nullptr;
    mSunGlitterWiper = nullptr;
    mWordGlitterWiper = nullptr;
    // The iris records hold pointers to the two iris sprites deleted above, so they are reset as
    // well.
    mIrisLeft = SunIrisesInfo();
    mIrisRight = SunIrisesInfo();
}

// [SECTION] Showing

void wGameScreen::Start()
{
    // The game must be set and the screen must already be in a widget manager, because
    // BuildStacking adds the display's widgets through that manager.
    VPW_ASSERT(mGame != nullptr && Manager != nullptr);
    mStarted = true;
    // Setting the game: it reaches the screen through the interface and starts afresh.
    mGame->SetScreen(this);
    vpwXMLEntity* saved = ShouldRestore() ? SavedGameElement() : nullptr;
    // Cleared whether or not a saved game was found, so one request serves one start.
    mGame->mRestoreRequested = false;
    if (saved == nullptr)
    {
        // A start level of 0 or less leaves the game's own choice untouched, and the bonus mode
        // ignores the setting.
        if (App->mStartLevel >= 1 && mGame->mGameMode != gGame::GAME_BONUS)
            mGame->mChosenStartLevel = App->mStartLevel;
        mGame->Reset();
    }
    if (vpwXMLEntity* xEvent = App->LogEvent("Game"))
    {
        xEvent->SetAttribute("Mode", mGame->mGameMode);
        xEvent->SetAttribute("Theme", Theme);
    }
    const bool restored = saved != nullptr && Restore(saved);
    // A game saved between two levels is restored first and then moved on to its next level; the
    // flag is cleared afterwards on every path, so it cannot act twice.
    if (!restored)
        BuildFresh();
    else if (mGame->mNextLevelAfterRestore)
        mGame->NextLevel();
    mGame->mNextLevelAfterRestore = false;
    // This sets the level completion to zero and empties the texts, so a restored game's
    // completion has to be shown after it; the other way round it would be wiped out again.
    FinishShowing();
    // The game reports its completion only when it changes: a continued
    // level shows its beams at once.
    if (restored)
        ShowLevelCompletion(mGame->mLevelCompletion, false);
}

// Relies on the beam images having consecutive ids: step 2 is the id of step 0 plus 2. It has to
// run before CreateMissingDisplayObjects, which gives the beams sprite the first of these images.
void wGameScreen::FetchSunBeams()
{
    for (int32_t step = 0; step < SUN_BEAM_STEPS; ++step)
        mSunBeamImages[step] = ThemedImage(IMAGE_SUMMER_GAME_SUN_BEAMS_0_ID + step);
}

// The steps depend on each other: the beam images are needed by the display objects, and the
// objects have to exist before they can be stacked. The word letters come last because they are
// moved to the very front.
void wGameScreen::BuildFresh()
{
    FetchSunBeams();
    CreateMissingDisplayObjects();
    CreateFunctions();
    BuildStacking();
    // Input waits for the level start.
    SetBlocked(true);
    if (mGame->mGameMode == gGame::GAME_ACTION)
        CreateWordLetters();
}

// With theThemed set, the summer id is passed through ThemedImage to find the image for the theme;
// otherwise the id is used as it is. The new sprite is not yet in the manager and belongs to the
// caller.
wSprite* wGameScreen::MakeSprite(int32_t theImageId, bool theThemed)
{
    Image* image = theThemed ? ThemedImage(theImageId) : GetImageById(theImageId);
    return new wSprite(App, image);
}

wTextBox* wGameScreen::MakeText(int32_t theFont, int32_t theOutlineFont)
{
    wTextBox* text = new wTextBox(App, GetFontById(theFont), GetFontById(theOutlineFont));
    text->ShadowColor = App->Config().mInfoShadowColor;
    text->SetJustification(Justify::Centre);
    text->SetText("");
    return text;
}

// The screen passes itself as the listener, so a click on the button comes back through
// OnButtonClicked with theId. The face image is named by its summer id and themed here.
wGameButton* wGameScreen::MakeButton(int32_t theId, int32_t theSummerDownImage, const char* theLabel,
                                     const char* theTooltip, int32_t theX, int32_t theY)
{
    wGameButton* button = new wGameButton(App, theId, this, ThemedImage(theSummerDownImage),
                                          App->GetText("GameScreen", "button", theLabel));
    button->MoveTo(theX, theY);
    button->SetTooltip(theTooltip);
    return button;
}

// In the other modes mKeyRing stays null, so code that uses the key ring has to test for it, as
// BuildStacking does.
bool wGameScreen::HasKeyRing() const
{
    return mGame->mGameMode == gGame::GAME_CLASSIC || mGame->mGameMode == gGame::GAME_ACTION;
}

bool wGameScreen::HasWinterDecorations() const
{
    return App->mLoadedTheme == THEME_WINTER;
}

// For the upper cloud, with its top at -6, the text runs from y 16 to 52; for the lower one, with
// its top at 52, from 74 to 110.
Rect wGameScreen::CloudTextRect(const wSprite* theCloud) const
{
    return Rect(theCloud->X, theCloud->Y + CLOUD_TEXT_TOP, theCloud->Width, CLOUD_TEXT_HEIGHT);
}

Rect wGameScreen::ScoreTextRect() const
{
    double centreX = 0.0;
    double centreY = 0.0;
    TrackCentre(centreX, centreY);
    // The score stands just inside the top of the ring. With the track's centre at y 286 the
    // track's top is at 68, the flowers reach 20 further in to 88, and 4 pixels of gap give 92.
    int32_t top = RoundToInt(centreY - gTrack::RADIUS) + FLOWER_HALF + 4;
    return Rect(RoundToInt(centreX) - SCORE_TEXT_WIDTH / 2, top, SCORE_TEXT_WIDTH, SCORE_TEXT_HEIGHT);
}

// Makes the objects whose member is still null and keeps the others, so it can complete a partly
// built display. The order matters: the emitter and the score text are placed from the rainbow,
// the cloud texts from their clouds, and the sun's parts must all exist before MoveSun runs.
void wGameScreen::CreateMissingDisplayObjects()
{
    const cConfiguration& config = App->Config();
    // Hidden here means fully transparent: the widget keeps its place and stacking, and raising
    // the alpha brings it into view.
    auto hide = [](cAsset* theAsset) { theAsset->ColorizeColor.mAlpha = 0; };
    if (mAir == nullptr)
        mAir = new wBackground(App, ThemedImage(IMAGE_SUMMER_GAME_AIR_ID));
    if (mRainbow == nullptr)
    {
        mRainbow = MakeSprite(IMAGE_SUMMER_GAME_RAINBOW_ID, true);
        mRainbow->MoveTo(RAINBOW_X, RAINBOW_Y);
        hide(mRainbow);
    }
    if (mEmitter == nullptr)
    {
        mEmitter = MakeSprite(IMAGE_SUMMER_GAME_EMITTER_ID, true);
        // Centred across the rainbow and within the top band; an emitter 39 pixels high would
        // start (59 - 39) / 2 = 10 pixels below the rainbow's top.
        mEmitter->MoveTo(mRainbow->X + (mRainbow->Width - mEmitter->Width) / 2,
                         mRainbow->Y + (EMITTER_BAND - mEmitter->Height) / 2);
        hide(mEmitter);
    }
    if (mCloudLeft == nullptr)
    {
        mCloudLeft = MakeSprite(IMAGE_SUMMER_GAME_CLOUD_LEFT_ID, true);
        mCloudLeft->MoveTo(CLOUD_X, CLOUD_LEFT_Y);
        hide(mCloudLeft);
    }
    if (mCloudRight == nullptr)
    {
        mCloudRight = MakeSprite(IMAGE_SUMMER_GAME_CLOUD_RIGHT_ID, true);
        mCloudRight->MoveTo(CLOUD_X, CLOUD_LEFT_Y + CLOUD_STEP_Y);
        hide(mCloudRight);
    }
    if (mScoreText == nullptr)
    {
        mScoreText = MakeText(FONT_DEFAULT16_ID, FONT_DEFAULT16_OUTLINE_ID);
        mScoreText->SetBounds(ScoreTextRect());
    }
    if (mLevelText == nullptr)
    {
        mLevelText = MakeText(FONT_DEFAULT12_ID, FONT_DEFAULT12_OUTLINE_ID);
        mLevelText->SetBounds(CloudTextRect(mCloudLeft));
    }
    if (mTimeText == nullptr)
    {
        mTimeText = MakeText(FONT_DEFAULT12_ID, FONT_DEFAULT12_OUTLINE_ID);
        mTimeText->SetBounds(CloudTextRect(mCloudRight));
    }
    // Noted before the sun is made, since after that the test would say false every time.
    bool freshSun = mSun == nullptr;
    if (mSunBeams == nullptr)
    {
        mSunBeams = new wSprite(App, mSunBeamImages[0]);
        mSunBeams->SetVisible(false);
    }
    if (mSun == nullptr)
        mSun = MakeSprite(IMAGE_SUMMER_GAME_SUN_ID, true);
    if (mSunZZZ == nullptr)
    {
        mSunZZZ = MakeSprite(IMAGE_GAME_SUN_ZZZ_ID, false);
        mSunZZZ->DoRawUpdate = true;
        mSunZZZ->Stop();
        mSunZZZ->SetVisible(false);
    }
    if (mSunIrisLeft == nullptr)
        mSunIrisLeft = MakeSprite(IMAGE_SUMMER_GAME_SUN_IRIS_ID, true);
    if (mSunIrisRight == nullptr)
        mSunIrisRight = MakeSprite(IMAGE_SUMMER_GAME_SUN_IRIS_ID, true);
    if (mSunEyelids == nullptr)
    {
        mSunEyelids = MakeSprite(IMAGE_SUMMER_GAME_SUN_EYELIDS_ID, true);
        mSunEyelids->Stop();
    }
    // Set on every call, because either sprite may have just been made; MoveSun below passes these
    // records on to place the irises.
    mIrisLeft.mSprite = mSunIrisLeft;
    mIrisRight.mSprite = mSunIrisRight;
    mIrisLeft.mRadiusX = mIrisRight.mRadiusX = config.mSunIrisesRadiusX;
    mIrisLeft.mRadiusY = mIrisRight.mRadiusY = config.mSunIrisesRadiusY;
    // A new sun is centred in the rainbow. One that already exists keeps its position, but MoveSun
    // still runs so that any newly made eyes, eyelids or beams line up with it.
    if (freshSun)
        MoveSun(mRainbow->X + (mRainbow->Width - mSun->Width) / 2,
                mRainbow->Y + (mRainbow->Height - mSun->Height) / 2);
    else
        MoveSun(mSun->X, mSun->Y);
    if (mForegroundRight == nullptr)
    {
        mForegroundRight = MakeSprite(IMAGE_SUMMER_GAME_FOREGROUND_RIGHT_ID, true);
        mForegroundRight->MoveTo(Width - mForegroundRight->Width, 0);
    }
    if (mForegroundBottom == nullptr)
    {
        mForegroundBottom = MakeSprite(IMAGE_SUMMER_GAME_FOREGROUND_BOTTOM_ID, true);
        mForegroundBottom->MoveTo(0, Height - mForegroundBottom->Height);
    }
    // If one of the three parts is missing, all three go back to the waiting place, so that they
    // stay on top of one another.
    bool freshLockBar = mLockBarBack == nullptr || mLockBarGlow == nullptr || mLockBarFore == nullptr;
    if (mLockBarBack == nullptr)
        mLockBarBack = MakeSprite(IMAGE_GAME_LOCK_BAR_BACK_ID, false);
    if (mLockBarGlow == nullptr)
        mLockBarGlow = MakeSprite(IMAGE_GAME_LOCK_BAR_GLOW_ID, false);
    if (mLockBarFore == nullptr)
        mLockBarFore = MakeSprite(IMAGE_GAME_LOCK_BAR_FORE_ID, false);
    if (freshLockBar)
    {
        // Height is the first row below the screen, so the bar is out of sight.
        mLockBarBack->MoveTo(LOCK_BAR_X, Height);
        mLockBarGlow->MoveTo(LOCK_BAR_X, Height);
        mLockBarFore->MoveTo(LOCK_BAR_X, Height);
        hide(mLockBarGlow);
    }
    if (mKeyRing == nullptr && HasKeyRing())
    {
        mKeyRing = MakeSprite(IMAGE_GAME_KEY_RING_ID, false);
        mKeyRing->MoveTo(config.mKeyRingX, config.mKeyRingY);
        // The count of escapes is used directly as the cel number, so the image needs a cel for
        // every count, beginning with 0.
        mKeyRing->SetCel(mEscapeCount);
    }
    if (HasWinterDecorations())
    {
        if (mCarrot == nullptr)
        {
            mCarrot = MakeSprite(IMAGE_WINTER_GAME_CARROT_ID, false);
            mCarrot->MoveTo(config.mCarrotX, config.mCarrotY);
        }
        if (mLantern == nullptr)
        {
            mLantern = MakeSprite(IMAGE_WINTER_GAME_LANTERN_ID, false);
            mLantern->MoveTo(config.mLanternX, config.mLanternY);
            mLantern->Play();
        }
    }
    if (mMenuButton == nullptr)
        mMenuButton = MakeButton(BUTTON_GAME_MENU, IMAGE_SUMMER_GAME_BUTTON1_DOWN_ID, "menu", "gamemenu",
                                 config.mMenuButtonX, config.mMenuButtonY);
    if (mHelpButton == nullptr)
        mHelpButton = MakeButton(BUTTON_GAME_HELP, IMAGE_SUMMER_GAME_BUTTON2_DOWN_ID, "help", "help",
                                 config.mHelpButtonX, config.mHelpButtonY);
    if (mSettingsButton == nullptr)
        mSettingsButton = MakeButton(BUTTON_GAME_SETTINGS, IMAGE_SUMMER_GAME_BUTTON3_DOWN_ID, "settings",
                                     "settings", config.mSettingsButtonX, config.mSettingsButtonY);
    if (mPauseButton == nullptr)
        mPauseButton = MakeButton(BUTTON_GAME_PAUSE, IMAGE_SUMMER_GAME_BUTTON4_DOWN_ID, "pause", "pause",
                                  config.mPauseButtonX, config.mPauseButtonY);
    // This widget marks a place in the stacking: AddPlayfieldWidget puts the flowers in front of
    // it, and everything behind it forms the backdrop.
    if (mPlayfieldLayer == nullptr)
        mPlayfieldLayer = new wDummy(App);
}

// Makes the functions that are missing and leaves the others running. The eyelids' timer and the
// rainbow's fader start at once, while the sun's glitter wiper is made stopped.
void wGameScreen::CreateFunctions()
{
    const cConfiguration& config = App->Config();
    if (mSunEyelidsTimer == nullptr)
    {
        mSunEyelidsTimer = new cTimerFunction(App, true, 500, 1000);
        mSunEyelidsTimer->Play();
    }
    if (mRainbowFader == nullptr)
    {
        mRainbowFader = new cRampFunction(App, false, config.mGameRainbowFadeTime, cRampFunction::RAMP_UP);
        mRainbowFader->Play();
    }
    if (mSunGlitterWiper == nullptr)
    {
        mSunGlitterWiper = new cRampFunction(App, false, 100, cRampFunction::RAMP_UP);
        mSunGlitterWiper->Stop();
    }
    // The glower is not made here; one that already exists is connected to this screen so that its
    // steps are reported to it.
    if (mLockBarGlower != nullptr)
        mLockBarGlower->StepSignalListener = this;
}

// Stacking, back to front: the screen, the sky and clouds, the rainbow, the
// sun and its face, the foregrounds, the buttons and the key ring, the
// winter decorations, the lock bar, the ZZZ, the playfield layer (flowers in
// front of it), then the emitter and the three texts above the flowers.
void wGameScreen::BuildStacking()
{
    WidgetManager* manager = Manager;
    auto add = [manager](Widget* theWidget)
    {
        // A widget that is already in the manager is moved but not added a second time.
        if (theWidget->Manager == nullptr)
            manager->Add(theWidget);
    };
    auto inFront = [&](Widget* theWidget, Widget* theOther)
    {
        add(theWidget);
        manager->MoveInFront(theWidget, theOther);
    };
    auto behind = [&](Widget* theWidget, Widget* theOther)
    {
        add(theWidget);
        manager->MoveBehind(theWidget, theOther);
    };
    // The anchor, the second argument, must already be in the manager, so the calls start at the
    // screen itself and work forwards. The order listed above comes out because a widget lands
    // directly in front of its anchor: a later call with the same anchor slips in underneath the
    // earlier ones. The emitter, set on the rainbow early, is so pushed forward by the beams, the
    // sun and everything stacked on them. Swapping two calls can change the picture.
    inFront(mAir, this);
    inFront(mRainbow, mAir);
    inFront(mEmitter, mRainbow);
    inFront(mScoreText, mEmitter);
    behind(mCloudLeft, mRainbow);
    inFront(mLevelText, mEmitter);
    behind(mCloudRight, mRainbow);
    inFront(mTimeText, mEmitter);
    inFront(mSunBeams, mRainbow);
    inFront(mSun, mSunBeams);
    // Set on the sun before the irises, so the irises and all that follows them slide in below the
    // ZZZ.
    inFront(mSunZZZ, mSun);
    inFront(mSunIrisLeft, mSun);
    inFront(mSunIrisRight, mSunIrisLeft);
    inFront(mSunEyelids, mSunIrisRight);
    inFront(mForegroundRight, mSunEyelids);
    inFront(mForegroundBottom, mForegroundRight);
    inFront(mLockBarBack, mForegroundBottom);
    inFront(mLockBarGlow, mLockBarBack);
    inFront(mLockBarFore, mLockBarGlow);
    // Uses the same anchor as the lock bar's back but comes later, which puts the key ring behind
    // the bar. The buttons below follow the same rule and end up behind the key ring.
    if (mKeyRing != nullptr)
        inFront(mKeyRing, mForegroundBottom);
    if (mCarrot != nullptr)
    {
        if (mKeyRing != nullptr)
            inFront(mCarrot, mKeyRing);
        else
        {
            // Without a key ring to stand on, the carrot goes in front of everything placed so
            // far, and the lantern follows it.
            add(mCarrot);
            manager->MoveToFront(mCarrot);
        }
    }
    // The lantern is made together with the carrot, so the carrot can serve as its anchor without
    // a test.
    if (mLantern != nullptr)
        inFront(mLantern, mCarrot);
    inFront(mMenuButton, mForegroundBottom);
    inFront(mHelpButton, mForegroundBottom);
    inFront(mSettingsButton, mForegroundBottom);
    inFront(mPauseButton, mForegroundBottom);
    // Done once the scenery is in place: directly behind the emitter means in front of all the
    // scenery, but still below the emitter and the texts.
    behind(mPlayfieldLayer, mEmitter);
    // What lies behind the flowers changes seldom and in small places: drawn
    // once, it spares redrawing the sky and the rainbow under every moving flower.
    manager->SetBackdrop(mPlayfieldLayer);
}

// Hangs the letters of the bonus word in a column. A letter is known in three places: as a child,
// which decides its deletion, in mWordLetters, and in the manager, which shows it. All three have
// to be kept in step when a letter goes.
void wGameScreen::CreateWordLetters()
{
    int32_t y = WORD_LETTER_TOP;
    for (const char* letter = BONUS_WORD; *letter != '\0'; ++letter)
    {
        gWordLetter* word = new gWordLetter(App, mGame, vpwString(letter, 1));
        word->MoveTo(WORD_LETTER_X, y);
        // With letters 60 pixels high, the first stands at 150 and the second at 150 + 60 - 17 =
        // 193.
        y += word->Height - WORD_LETTER_OVERLAP;
        AddChildAsset(word);
        mWordLetters.push_back(word);
        Manager->Add(word);
        Manager->MoveToFront(word);
    }
}

void wGameScreen::FinishShowing()
{
    ShowWindowButtons();
    // Typed words (the developer commands) come to the screen.
    if (Manager != nullptr)
        Manager->SetKeyFocus(this);
    SetLevelCompletion(0.0);
    // These flags have to be cleared together with the texts emptied below; a flag left set would
    // claim that a value is on screen when its text is blank.
    mGame->mLevelHasBeenDisplayed = false;
    mGame->mScoreHasBeenDisplayed = false;
    mGame->mTimeHasBeenDisplayed = false;
    for (wTextBox* text : {mLevelText, mScoreText, mTimeText})
        text->SetText("");
}

// The letters leave the manager along with the screen but are not deleted here; they remain
// children until DiscardEverything.
void wGameScreen::HandleRemoved(WidgetManager* theManager)
{
    for (gWordLetter* letter : mWordLetters)
        if (letter->Manager != nullptr)
            letter->Manager->Remove(letter);
    wScreen::HandleRemoved(theManager);
}

// The names are compared exactly, including case. Null can mean two things: the name is unknown,
// or the object has not been made, like the lantern outside winter. The table is filled on every
// call, so it gives the current pointers. The playfield layer has no entry and cannot be found by
// name.
Widget* wGameScreen::DisplayObject(const char* theName) const
{
    struct Named
    {
        const char* mName;
        Widget* mWidget;
    };
    const Named objects[] = {
        {"Air", mAir},
        {"Rainbow", mRainbow},
        {"Emitter", mEmitter},
        {"ScoreText", mScoreText},
        {"CloudLeft", mCloudLeft},
        {"LevelText", mLevelText},
        {"CloudRight", mCloudRight},
        {"TimeText", mTimeText},
        {"SunBeams", mSunBeams},
        {"Sun", mSun},
        {"SunZZZ", mSunZZZ},
        {"KeyRing", mKeyRing},
        {"Carrot", mCarrot},
        {"Lantern", mLantern},
        {"SunIrisLeft", mSunIrisLeft},
        {"SunIrisRight", mSunIrisRight},
        {"SunEyelids", mSunEyelids},
        {"ForegroundRight", mForegroundRight},
        {"ForegroundBottom", mForegroundBottom},
        {"LockBarBack", mLockBarBack},
        {"LockBarGlow", mLockBarGlow},
        {"LockBarFore", mLockBarFore},
        {"MenuButton", mMenuButton},
        {"HelpButton", mHelpButton},
        {"SettingsButton", mSettingsButton},
        {"PauseButton", mPauseButton},
    };
    for (const Named& object : objects)
        if (std::strcmp(object.mName, theName) == 0)
            return object.mWidget;
    return nullptr;
}

// [SECTION] Input

void wGameScreen::HandleChar(char theChar)
{
    App->TypedChar(theChar);
}

void wGameScreen::OnButtonPressed(int32_t theId)
{
    App->OnButtonPressed(theId);
}

void wGameScreen::OnButtonClicked(int32_t theId)
{
    // Logged before the application acts on the click, so that whatever the action logs comes
    // after it. The log may give no element, in which case the click is still handled.
    if (vpwXMLEntity* xEvent = App->LogEvent("Button"))
        xEvent->SetAttribute("Id", theId);
    App->OnButtonClicked(theId);
}

// [SECTION] The game's state for the application

bool wGameScreen::IsGameOver()
{
    return mGame->mGameOver;
}

bool wGameScreen::IsGamePaused()
{
    return mGame->mPaused;
}

void wGameScreen::SetGamePaused(bool thePaused)
{
    mGame->SetPaused(thePaused);
}

// Leaves a request in mPausePending instead of pausing on the spot, so the game does not stop
// halfway through an update.
void wGameScreen::PauseAtNextUpdate()
{
    // Only a game in play pauses; at the level's end or behind a dialog there is nothing to stop.
    if (mGame->mPlaying && !mGame->mPaused)
        mGame->mPausePending = true;
}

// [SECTION] The sun

void wGameScreen::MoveSun(int32_t theX, int32_t theY)
{
    const cConfiguration& config = App->Config();
    mSun->MoveTo(theX, theY);
    const double diagonal = std::cos(M_PI / 4.0);
    // The ZZZ's lower left corner sits on the sun's rim at 45 degrees up and to the right. For a
    // sun 100 by 100 at (0, 0) that is x = 1.707 * 50, about 85, and y = 100 - 85.4, about 15,
    // less the height of the ZZZ.
    mSunZZZ->MoveTo(RoundToInt((diagonal + 1.0) * mSun->Width * 0.5 + mSun->X),
                    RoundToInt(mSun->Y + mSun->Height - (diagonal + 1.0) * mSun->Height * 0.5) -
                        mSunZZZ->Height);
    // The centre is the eye's offset on the sun plus half the iris image. The right eye is derived
    // from the left one, so changing the offset moves both.
    mIrisLeft.mCenterX = config.mSunIrisesOffsetX + mSunIrisLeft->Width / 2 + mSun->X;
    mIrisLeft.mCenterY = config.mSunIrisesOffsetY + mSunIrisLeft->Height / 2 + mSun->Y;
    mIrisRight.mCenterX = mIrisLeft.mCenterX + config.mSunIrisesDistX;
    mIrisRight.mCenterY = mIrisLeft.mCenterY + config.mSunIrisesDistY;
    // Has to follow the new centres, or the irises would stay where the sun was.
    App->UpdateIris(mIrisLeft);
    App->UpdateIris(mIrisRight);
    mSunEyelids->MoveTo(config.mSunEyesOffsetX + mSun->X, config.mSunEyesOffsetY + mSun->Y);
    // Beams wider than the sun get a negative offset: 300 against 200 starts 50 pixels to its
    // left.
    mSunBeams->MoveTo(mSun->X + (mSun->Width - mSunBeams->Width) / 2,
                      mSun->Y + (mSun->Height - mSunBeams->Height) / 2);
}

void wGameScreen::GetSun(int32_t& theX, int32_t& theY, int32_t& theHeight)
{
    theX = mSun->X;
    theY = mSun->Y;
    theHeight = mSun->Height;
}

// [SECTION] wGameScreenInterface

int32_t wGameScreen::GetMouseX()
{
    return Manager != nullptr ? Manager->MouseX() : 0;
}

int32_t wGameScreen::GetMouseY()
{
    return Manager != nullptr ? Manager->MouseY() : 0;
}

void wGameScreen::PlayResourceSound(int32_t theSoundId)
{
    // A negative number means there is no sound to play, and the call does nothing.
    int32_t sound = ThemedSound(theSoundId);
    if (sound >= 0)
        App->PlaySample(sound);
}

// Puts a widget among the flowers, directly in front of the playfield layer and so below the
// emitter and the texts. A widget that is already managed is moved there again. Until the layer
// itself is in the manager, the widget is added without a set place; without a manager the call
// does nothing.
void wGameScreen::AddPlayfieldWidget(Widget* theWidget)
{
    if (Manager == nullptr)
        return;
    if (theWidget->Manager == nullptr)
        Manager->Add(theWidget);
    if (mPlayfieldLayer != nullptr && mPlayfieldLayer->Manager == Manager)
        Manager->MoveInFront(theWidget, mPlayfieldLayer);
}

// Works like AddPlayfieldWidget but with the emitter as anchor, so the widget lies above the
// flowers.
void wGameScreen::PlaceOverlayWidget(Widget* theWidget)
{
    if (Manager == nullptr)
        return;
    if (theWidget->Manager == nullptr)
        Manager->Add(theWidget);
    if (mEmitter != nullptr && mEmitter->Manager == Manager)
        Manager->MoveInFront(theWidget, mEmitter);
}

// Takes a letter out of the list without deleting it; other objects are ignored. The object must
// still be whole when this is called, because the dynamic_cast no longer finds a gWordLetter once
// that part has been destroyed.
void wGameScreen::ForgetPlayfieldObject(cAsset* theObject)
{
    if (gWordLetter* letter = dynamic_cast<gWordLetter*>(theObject))
        std::erase(mWordLetters, letter);
}

// Takes the same way as a mouse click, so the press is logged and the application decides what it
// does.
void wGameScreen::PressPauseButton()
{
    OnButtonClicked(BUTTON_GAME_PAUSE);
}

void wGameScreen::TrackCentre(double& theX, double& theY) const
{
    if (mRainbow == nullptr)
    {
        // Before the rainbow exists the centre is taken as (400, 286), which is what a rainbow
        // image of 560 by 494 gives below. If that image changes size, these numbers have to
        // follow.
        theX = RAINBOW_X + 280.0;
        theY = RAINBOW_Y + 247.0;
        return;
    }
    theX = mRainbow->X + mRainbow->Width * 0.5;
    theY = mRainbow->Y + mRainbow->Height * 0.5;
}

void wGameScreen::ShowFeature(const char* theFeature)
{
    // Shown once per run; the dialog's box keeps it away for good.
    App->FeatureShown(theFeature);
    cDialogRequest request;
    request.mSection = theFeature;
    App->OpenDialog(DIALOG_FEATURE, request);
}

// The screen takes over the resolver and deletes it in DiscardEverything if it is still in the
// list then.
void wGameScreen::AddPendingReference(cResolver* theResolver)
{
    mPendingReferences.push_back(theResolver);
}

// [SECTION] Effects

wSprite* wGameScreen::AddEffect(int32_t theImageId, bool theThemed, int32_t theKind, int32_t theCentreX,
                                int32_t theCentreY, bool theRaw)
{
    wSprite* effect = MakeSprite(theImageId, theThemed);
    // The kind is kept as the asset's id, so effects of one kind can be told from the others.
    effect->AssetId = theKind;
    // Set before Play, so that even a very short effect removes itself when it stops. A caller
    // should not keep the returned pointer beyond that.
    effect->SelfDestructAtStop = true;
    effect->DoRawUpdate = theRaw;
    // Turns the centre into a top left corner; an effect 41 pixels wide centred on x 100 starts at
    // 100 - 20 = 80.
    effect->MoveTo(theCentreX - effect->Width / 2, theCentreY - effect->Height / 2);
    effect->Play();
    AddChildAsset(effect);
    // Without a manager the effect is still made and kept as a child, but it is not on display.
    if (Manager != nullptr)
    {
        Manager->Add(effect);
        Manager->MoveToFront(effect);
    }
    return effect;
}

} // namespace Rada
