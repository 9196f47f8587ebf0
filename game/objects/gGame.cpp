/*
 * Runs the levels of a game on the board: it picks a level, builds its starting train, steps time,
 * trains, swaps and matches, and keeps scores and display up to date. Work for the screen is
 * skipped while none is attached, but keys given at the choice of a level wait in mPendingEscapes.
 * StartLevel fills the board and Update then steps it; NextLevel only picks the level, so
 * StartLevel has to follow. The HasBeenDisplayed flags are cleared where a value changes, and
 * RefreshHud then writes that text again.
 */
#include "objects/gGame.h"

#include "app/GameApp.h"
#include "app/Res.h"
#include "app/cCountText.h"
#include "core/cSignalAction.h"
#include "core/cTimerFunction.h"
#include "objects/gBall.h"
#include "objects/gBee.h"
#include "objects/gBonusFlyer.h"
#include "objects/gLaserBolt.h"
#include "objects/gLaserShot.h"
#include "objects/gLetterFlyer.h"
#include "objects/gScoreFlyer.h"
#include "objects/gSwap.h"
#include "objects/gTrain.h"
#include "objects/wGameScreenInterface.h"
#include "objects/wSprite.h"
#include "objects/wTextBox.h"
#include "rules/gColorMask.h"
#include "sound/sSoundOutput.h"
#include "vpwXMLDocument.h"
#include "widgets/WidgetManager.h"

#include <algorithm>
#include <string>

namespace Rada
{

namespace
{
void PlayTrack(GameApp* theApp, int32_t theTrack, bool thePlay)
{
    auto* sound = dynamic_cast<sSoundOutput*>(theApp->mSoundOutput);
    // Another kind of sound output, or a track number of 0 or below, means that nothing is played
    // or stopped.
    if (sound == nullptr || theTrack <= 0)
        return;
    if (thePlay)
        sound->Music().PlayTrack(theTrack);
    else
        sound->Music().StopTrack(theTrack);
}
} // namespace

gGame::gGame(GameApp* theApp, int32_t theGameMode, vpwXMLDocument* theLevels)
    : gBoard(theApp, theGameMode), mLevelsDocument(theLevels)
{
    mBeeTimer = new cTimerFunction(theApp, false, BEE_DELAY_MIN, BEE_DELAY_MAX);
    // The timer rests until RestartBees finds a level that has bonuses.
    mBeeTimer->Stop();
    LoadLevels();
}

gGame::~gGame()
{
    // Bees and flyers are the screen's widgets; the game only lets go of them.
    while (gBee* bee = mBees.First())
        mBees.Remove(bee);
    // The bolt can outlive the game, so its way back is cut.
    if (mLaserBolt != nullptr)
        mLaserBolt->mGame = nullptr;
}

// [SECTION] Levels

void gGame::LoadLevels()
{
    // The pointer leads into mLevels, so it is dropped before Load fills that list.
    mCurrentLevel = nullptr;
    if (mLevelsDocument != nullptr)
        mLevels.Load(mLevelsDocument->Root());
    ChooseStartLevel();
}

void gGame::ChooseStartLevel()
{
    mCurrentLevel = mLevels.ChooseStartLevel(mChosenStartLevel);
    if (mChosenStartLevel == 1 || mLevels.IsEmpty())
        return;
    // A game begun at a later level brings the first level's keys along;
    // before a screen exists they wait for it.
    const int32_t escapes = mLevels.First()->mEscapeCount;
    if (mScreen != nullptr)
        mScreen->AddEscapes(escapes, false, true);
    else
        mPendingEscapes += escapes;
}

// [SECTION] The screen

void gGame::SetScreen(wGameScreenInterface* theScreen)
{
    AttachScreen(theScreen);
}

void gGame::AttachScreen(wGameScreenInterface* theScreen)
{
    gBoard::AttachScreen(theScreen);
    if (theScreen == nullptr)
        return;
    ReadLabels();
    if (mPendingEscapes > 0)
    {
        theScreen->AddEscapes(mPendingEscapes, false, true);
        // Zeroed once handed over, so that attaching another screen does not give the same keys
        // again.
        mPendingEscapes = 0;
    }
}

void gGame::ReadLabels()
{
    const struct
    {
        vpwString* Label;
        const char* Name;
    } labels[] = {{&mLevelLabel, mGameMode == GAME_BONUS ? "bonuslevel" : "level"},
                  {&mScoreLabel, "score"},
                  {&mTimeLabel, "time"},
                  {&mLaserBoltLabel, "laserbolt"}};
    for (const auto& label : labels)
    {
        const vpwString text = mApp->GetText("GameScreen", "label", label.Name);
        // A text that is missing leaves the label as it was.
        if (!text.IsEmpty())
            *label.Label = text;
    }
}

// [SECTION] The application's view

void gGame::SetParentGame(cGameControl* theParent)
{
    // A parent of another class gives null, the same as having no parent.
    mParentGame = dynamic_cast<gGame*>(theParent);
}

void gGame::FetchResources()
{
    ReadLabels();
    // Only classic and action games link to the bonus game; the link lets TotalScore and TotalTime
    // add its values.
    if (mGameMode == GAME_CLASSIC || mGameMode == GAME_ACTION)
        mBonusLevelGame = dynamic_cast<gGame*>(mApp->Game(GameApp::MODE_BONUS));
}

void gGame::RemoveEmptyTrains()
{
    for (gTrain* train = mTrains.First(); train != nullptr;)
    {
        // Read before the delete, which takes the train's links with it.
        gTrain* next = mTrains.Next(train);
        if (train->Balls.IsEmpty())
            delete train;
        train = next;
    }
}

void gGame::ResetStateFlags()
{
    mPlaying = false;
    mStuck = false;
    mGameOver = false;
    mPaused = false;
    mPausePending = false;
    mFirstTimeInGame = true;
    mFirstTimeInLevel = true;
    mHighscoreType = 0;
}

// [SECTION] Game flow

void gGame::Reset()
{
    ClearBoard();
    ChooseStartLevel();
    NewGame(false);
    // NewGame has just switched play on; a reset board has to stay idle until StartLevel or
    // another NewGame.
    mPlaying = false;
    mStuck = false;
    mGameOver = false;
    mHighscoreType = 0;
    mFirstBonusLevel = true;
}

void gGame::NewGame(bool theStartMusic)
{
    mPlaying = true;
    mFirstTimeInGame = true;
    mFirstTimeInLevel = true;
    mGameTime = 0;
    mGameScore = 0;
    mLevelTime = 0;
    mLevelScore = 0;
    mPaused = false;
    mPausePending = false;
    mGameOver = false;
    mBonusesGiven = 0;
    mBonusesCollected = 0;
    if (theStartMusic)
        StartMusic();
}

void gGame::ResetLevelCounters()
{
    mLevelTime = 0;
    mLevelHasBeenDisplayed = false;
    mScoreHasBeenDisplayed = false;
    mTimeHasBeenDisplayed = false;
    mLockTimeout = mCurrentLevel != nullptr ? mCurrentLevel->mLockStartTime : 0;
    mRandomType = RANDOM_EXTRA_ALL_COLOURS;
}

void gGame::StartLevel()
{
    LogEvent("Level", "Nr", LevelIndex() + 1);
    ResetLevelCounters();
    mLevelCompletion = 0.0;
    if (mCurrentLevel == nullptr)
        return;
    mStartNumberOfBalls = mCurrentLevel->StartFlowers();
    // 20 starting flowers ask for 200 poofs, and UpdateCompletion shows 50 of them as 25 percent.
    mMinimumPoofsForNextLevel = 10 * mStartNumberOfBalls;
    mTotalNumberOfPoofs = 0;
    BuildStartTrain();
    ResetLevelState();
    mStuck = false;
    RestartBees();
    if (mScreen != nullptr)
    {
        mScreen->SetLevelCompletion(0.0);
        mScreen->AddEscapes(mCurrentLevel->mEscapeCount, false, true);
    }
    IntroduceFeatures();
}

// Needs a current level, which both StartLevel methods that call it check first. Four colours with
// five flowers each give 20 ordinary flowers; doubles are then made in the train, and jokers and
// bombs are added before it is shuffled and placed.
void gGame::BuildStartTrain()
{
    mTotalNumberOfBallsCreated = 0;
    mTotalNumberOfDoublesCreated = 0;
    mTotalNumberOfJokersCreated = 0;
    mTotalNumberOfBombsCreated = 0;
    const gLevelData& level = *mCurrentLevel;
    const int32_t flowers = level.StartFlowers();
    gTrain* train = NewTrain();
    for (int32_t colour = 0; colour < level.mNumberOfColors; ++colour)
        for (int32_t i = 0; i < level.mInitialFlowersPerColor; ++i)
        {
            ShowBall(train->AddBall(gBall::BALL_NORMAL, gColorMask::FromIndex(colour), 0));
            ++mTotalNumberOfBallsCreated;
        }
    mTrains.AddTail(train);
    // Stops early when MakeRandomDouble fails, so the counter holds the doubles really made, not
    // those asked for.
    for (int32_t i = level.StartDoubles(); i > 0 && train->MakeRandomDouble(false); --i)
        ++mTotalNumberOfDoublesCreated;
    for (int32_t i = level.JokersFor(flowers); i > 0; --i, ++mTotalNumberOfJokersCreated)
        ShowBall(train->AddBall(gBall::BALL_JOKER, 0, 0));
    for (int32_t i = level.BombsFor(flowers); i > 0; --i, ++mTotalNumberOfBombsCreated)
        ShowBall(train->AddBall(gBall::BALL_BOMB, 0, 0));
    if (train->Balls.IsEmpty())
    {
        delete train;
        return;
    }
    // The train is in mTrains only while it is being filled. It is taken out before PlaceAtStart,
    // which gCreditsGame likewise calls on a train it has not added itself.
    mTrains.Remove(train);
    train->Shuffle(false);
    train->PlaceAtStart();
}

void gGame::ResetLevelState()
{
    mPaused = false;
    mPlaying = true;
    mChainCount = 0;
    mFirstTimeInLevel = false;
    mStatsCoinCount = 0;
    mStatsJewelCount = 0;
    mStatsChainCount = 0;
    mStatsLongestChain = 0;
    mStatsComboCount = 0;
    mLevelScore = 0;
    mLaserBolt = nullptr;
}

void gGame::RestartBees()
{
    // The loop ends only because RemoveBee takes the bee off mBees.
    while (gBee* bee = mBees.First())
        RemoveBee(bee);
    if (mCurrentLevel == nullptr || mCurrentLevel->mBonusKinds.Count() == 0)
        mBeeTimer->Stop();
    else
    {
        mBeeTimer->Reset();
        mBeeTimer->Play();
    }
}

void gGame::IntroduceFeatures()
{
    if (mScreen == nullptr || mCurrentLevel == nullptr)
        return;
    const gLevelData& level = *mCurrentLevel;
    const struct
    {
        const char* Name;
        bool On;
    } features[] = {{"doubles", level.mDoubles},
                    {"jokers", level.mJokers},
                    {"bombs", level.mBombs},
                    {"locks", level.mLocks},
                    {"coinBonus", level.mCoinBonus},
                    {"jewelBonus", level.mJewelBonus},
                    {"colorCrackerBonus", level.mColorCrackerBonus},
                    {"keyBonus", level.mKeyBonus},
                    {"laserBonus", level.mLaserBonus},
                    {"letterBonus", level.mLetterBonus}};
    for (const auto& feature : features)
    {
        // Classic play introduces each feature of the level, action play only the letters, and
        // other modes none. The name becomes a std::string because comparing two const char* would
        // compare addresses.
        const bool considered = mGameMode == GAME_CLASSIC ||
                                (mGameMode == GAME_ACTION && std::string(feature.Name) == "letterBonus");
        if (considered && feature.On && WantsFeature(feature.Name))
            mScreen->ShowFeature(feature.Name);
    }
}

void gGame::NextLevel()
{
    mFirstTimeInLevel = true;
    mPausePending = false;
    // After the last level the current one stays, so it is played again.
    if (mCurrentLevel != nullptr && mLevels.Next(mCurrentLevel) != nullptr)
        mCurrentLevel = mLevels.Next(mCurrentLevel);
}

void gGame::StartMusic()
{
    PlayTrack(mApp, mApp->GetThemedSound(mApp->mLoadedTheme, SOUND_GAME_CLASSIC_MUSIC_ID), true);
}

void gGame::StopMusic()
{
    PlayTrack(mApp, mApp->GetThemedSound(mApp->mLoadedTheme, SOUND_GAME_CLASSIC_MUSIC_ID), false);
}

void gGame::Update()
{
    // A pause asked for earlier is carried out here through the screen's button; the flag goes
    // first, so that one request presses it once.
    if (mPausePending && !mPaused)
    {
        mPausePending = false;
        if (mScreen != nullptr)
            mScreen->PressPauseButton();
    }
    // An empty board ends play, save in the bonus and help modes. mPlaying lets the ending run
    // once; later updates only drop queued actions and return.
    if (mGameMode != GAME_BONUS && mGameMode != GAME_HELP && mTrains.IsEmpty())
    {
        if (mPlaying)
        {
            mPlaying = false;
            if (mScreen != nullptr)
            {
                mScreen->SetStuckViewDelay(STUCK_VIEW_DELAY);
                // Clearing the board before the sun is full earns a key.
                if ((mGameMode == GAME_CLASSIC || mGameMode == GAME_ACTION) &&
                    !mScreen->IsLevelCompletionFull())
                {
                    LogEvent("AddEscape", nullptr, 0);
                    mScreen->AddEscapes(1, true, false);
                }
            }
        }
        mGameActions.DeleteAll();
        return;
    }
    // The order matters: trains move and swaps run before matches are looked for, so that
    // CheckMatches sees this tick's board. Refill comes after the poofs, and StuckCheck after
    // Refill, so that it judges the board with its new flowers.
    Tick();
    MoveTrains(false);
    UpdateGameActions();
    CheckMatches();
    // While a laser bolt is out, no flowers are added, no specials cleared and no stuck test made.
    if (mLaserBolt == nullptr)
    {
        Refill();
        ClearSpecials();
        StuckCheck();
    }
    RefreshHud();
    StepBees();
}

void gGame::StepBees()
{
    // A stopped timer means a level without bonuses or a bee still out.
    if (!mBeeTimer->IsPlaying())
        return;
    mBeeTimer->Advance();
    if (!mBeeTimer->IsAtEnd())
        return;
    if (RandomBonusKind() != 0)
    {
        // The timer waits, finished, until the last bee has gone home.
        mBeeTimer->Stop();
        SpawnBee();
        return;
    }
    // Nothing to bring now: wait another while rather than stop for the level.
    mBeeTimer->Reset();
    mBeeTimer->Play();
}

void gGame::SetPaused(bool thePaused)
{
    mPaused = thePaused;
    if (thePaused)
        StopMusic();
    else
        StartMusic();
    // A request still waiting is void once the state has been set either way.
    mPausePending = false;
}

void gGame::UseEscape()
{
    mPlaying = true;
    mStuck = false;
    // The lock timer starts again from its maximum, not from the level's start time as in
    // ResetLevelCounters.
    mLockTimeout = LockTimerMax();
    UnlockAll();
    PlaySound("SOUND_GAME_KEY");
    StartMusic();
}

void gGame::GiveUp()
{
    if (mScreen != nullptr)
        mScreen->SetStuckViewDelay(STUCK_VIEW_DELAY);
    // Either of these two flags makes CanSwap refuse; UseEscape turns both back to let play go on.
    mPlaying = false;
    mStuck = true;
    StopMusic();
    PlaySound("SOUND_GAME_UH_OH");
}

void gGame::AddScoreBonus()
{
    mGameScore += 10000000;
    mLevelScore += 10000000;
    mScoreHasBeenDisplayed = false;
    PlaySound("SOUND_GAME_COMBO");
}

void gGame::ClearBoard()
{
    for (gTrain* train = mTrains.First(); train != nullptr; train = mTrains.Next(train))
        train->DetachAll();
    mTrains.DeleteAll();
    while (gBee* bee = mBees.First())
        RemoveBee(bee);
    mGameActions.DeleteAll();
    if (mLaserBolt != nullptr)
    {
        gLaserBolt* bolt = mLaserBolt;
        // Nulled before Discard, so that code reached from there finds no bolt in the game.
        mLaserBolt = nullptr;
        bolt->Discard();
    }
    StopMusic();
}

void gGame::ClearAndRestart()
{
    ClearAndReset();
    NewGame(true);
}

void gGame::ClearAndReset()
{
    Reset();
}

void gGame::SetTint(int32_t theAlpha)
{
    for (gTrain* train = mTrains.First(); train != nullptr; train = mTrains.Next(train))
        train->SetTint(theAlpha);
    for (gBee* bee = mBees.First(); bee != nullptr; bee = mBees.Next(bee))
        bee->SetTint(theAlpha);
    if (mLaserBolt != nullptr)
        mLaserBolt->SetTint(theAlpha);
}

void gGame::MakeAllJokers()
{
    for (gTrain* train = mTrains.First(); train != nullptr; train = mTrains.Next(train))
        for (gBall* ball = train->Balls.First(); ball != nullptr; ball = train->Balls.Next(ball))
            if (!ball->IsBusy())
                ball->SetType(gBall::BALL_JOKER, gColorMask::COLOR_ALL, 0);
}

int32_t gGame::TotalScore() const
{
    // Linked games add each other's value, so both show the same sum: 5000 in the action game and
    // 1200 in its bonus level read 6200 in either.
    const gGame* related = mParentGame != nullptr ? mParentGame : mBonusLevelGame;
    return mGameScore + (related != nullptr ? related->mGameScore : 0);
}

int32_t gGame::TotalTime() const
{
    const gGame* related = mParentGame != nullptr ? mParentGame : mBonusLevelGame;
    return mGameTime + (related != nullptr ? related->mGameTime : 0);
}

// [SECTION] Heads-up display and timers

vpwString gGame::ScoreText() const
{
    return FormatNumber(TotalScore());
}

vpwString gGame::TimeText() const
{
    return FormatTime(TotalTime());
}

vpwString gGame::FormatTime(int32_t theTicks) const
{
    // A hundred ticks make a second: 6150 ticks give 61, and the rest is cut off.
    return mApp->FormatTime(theTicks / 100);
}

void gGame::RefreshHud()
{
    if (mScreen == nullptr)
        return;
    if (wTextBox* text = mScreen->GetLevelText(); text != nullptr && !mLevelHasBeenDisplayed)
    {
        const vpwString level = std::to_string(LevelIndex() + 1).c_str();
        text->SetText(cCountText::Fill(mLevelLabel, level, level));
    }
    if (wTextBox* text = mScreen->GetScoreText(); text != nullptr && !mScoreHasBeenDisplayed)
        text->SetText(cCountText::Fill(mScoreLabel, ScoreText(), ScoreText()));
    if (wTextBox* text = mScreen->GetTimeText(); text != nullptr && !mTimeHasBeenDisplayed)
        text->SetText(cCountText::Fill(mTimeLabel, TimeText(), TimeText()));
    // The flags are set even where a text box is missing; such a text waits for the next change of
    // its value.
    mLevelHasBeenDisplayed = true;
    mScoreHasBeenDisplayed = true;
    mTimeHasBeenDisplayed = true;
}

int32_t gGame::LockTimerMax() const
{
    return mCurrentLevel != nullptr ? mCurrentLevel->mLockMaxTime : 0;
}

void gGame::Tick()
{
    ++mGameTime;
    ++mLevelTime;
    if (mCurrentLevel != nullptr && mCurrentLevel->mLocks)
    {
        if (mLockTimeout > 0)
            --mLockTimeout;
        // A flower is locked only when exactly one train is left; with several, the timer rests at
        // 0 and the lock falls once they have joined.
        if (mLockTimeout <= 0 && !mTrains.IsEmpty() && mTrains.Next(mTrains.First()) == nullptr)
        {
            // With no flower that can be locked the lock waits for the next expiry.
            mLockTimeout = mCurrentLevel->mLockResetTime;
            mTrains.First()->LockRandomBall();
        }
        if (mScreen != nullptr)
            mScreen->SetLockBarPercentage(LockTimerMax() > 0 ? mLockTimeout * 100.0 / LockTimerMax() : 0.0);
    }
    else if (mScreen != nullptr)
        mScreen->SetLockBarPercentage(-1.0);
    if (mGameTime % 100 == 0)
        mTimeHasBeenDisplayed = false;
}

void gGame::UpdateCompletion()
{
    // Strictly more is needed: at 200 of 200 the sun is full but the type set by
    // ResetLevelCounters stays, and at 201 the level's own random type takes over.
    if (mMinimumPoofsForNextLevel < mTotalNumberOfPoofs && mCurrentLevel != nullptr)
        mRandomType = mCurrentLevel->mRandomType;
    double completion = 100.0;
    // A target of 0 counts as fulfilled and is kept out of the division.
    if (mMinimumPoofsForNextLevel > 0)
        completion = std::min(100.0, mTotalNumberOfPoofs * 100.0 / mMinimumPoofsForNextLevel);
    if (completion != mLevelCompletion)
    {
        mLevelCompletion = completion;
        if (mScreen != nullptr)
            mScreen->SetLevelCompletion(completion);
    }
}

// [SECTION] Level values

int32_t gGame::LevelFactor() const
{
    // A bonus level scores with the factor of the game it belongs to.
    if (mGameMode == GAME_BONUS && mParentGame != nullptr)
        return mParentGame->LevelFactor();
    // A bonus game without a parent also gets here and is scored by its own mode and level.
    return gScoreRules::LevelFactor(mGameMode, LevelIndex());
}

int32_t gGame::LevelColorCount() const
{
    return mCurrentLevel != nullptr ? mCurrentLevel->mNumberOfColors : 1;
}

int32_t gGame::LevelBonusTimeout() const
{
    return mCurrentLevel != nullptr ? mCurrentLevel->mBonusTimeout : 0;
}

gLockTimes gGame::LevelLockTimes() const
{
    // Without a level the times keep the defaults of gLockTimes.
    gLockTimes times;
    if (mCurrentLevel != nullptr)
    {
        times.MaxTime = mCurrentLevel->mLockMaxTime;
        times.BombTime = mCurrentLevel->mLockBombTime;
        times.ScoreTime = mCurrentLevel->mLockScoreTime;
        times.ChainTime = mCurrentLevel->mLockChainTime;
        times.ComboTime = mCurrentLevel->mLockComboTime;
    }
    return times;
}

// [SECTION] Application services

void gGame::LogEvent(const char* theEvent, const char* theName, int32_t theValue)
{
    mApp->LogGameEvent(theEvent, theName, theValue);
}

bool gGame::WantsFeature(const char* theFeature)
{
    return mApp->WantsFeature(theFeature);
}

} // namespace Rada
