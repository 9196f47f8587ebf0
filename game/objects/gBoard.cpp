/*
 * Keeps the trains of flowers in order of distance, lets them drift to the middle of the track and
 * merges neighbours that would meet. Around that it takes geometry and look from the screen and
 * the theme, saves and loads the trains and the action queue, and makes the random picks. Queued
 * actions refer to flowers inside the trains, so the queue is emptied before the trains and loaded
 * after them. Without a screen the board still works, but makes no sound and reads the mouse as 0.
 */
#include "objects/gBoard.h"

#include "app/GameApp.h"
#include "app/cConfiguration.h"
#include "core/cArchive.h"
#include "graphics/Image.h"
#include "objects/gBall.h"
#include "objects/gSwap.h"
#include "objects/gTrain.h"
#include "objects/wGameScreenInterface.h"
#include "rules/gColorMask.h"
#include "vpwError.h"
#include "vpwXMLEntity.h"
#include "widgets/WidgetManager.h"

#include <algorithm>
#include <cmath>

namespace Rada
{

namespace
{
// The share of its offset from the middle that a train covers per tick.
constexpr double DRIFT_FACTOR = 0.02857142857142857;
} // namespace

gBoard::gBoard(GameApp* theApp, int32_t theGameMode) : mApp(theApp), mGameMode(theGameMode), mRandom(nullptr)
{
}

gBoard::~gBoard()
{
    // Swaps refer to flowers: they go first.
    mGameActions.DeleteAll();
    mTrains.DeleteAll();
}

// [SECTION] Screen and track

void gBoard::AttachScreen(wGameScreenInterface* theScreen)
{
    mScreen = theScreen;
    mPoofSounds = {"SOUND_GAME_POOF1", "SOUND_GAME_POOF2", "SOUND_GAME_POOF3", "SOUND_GAME_POOF4",
                   "SOUND_GAME_POOF5"};
    mComboSounds = {"SOUND_GAME_COMBO"};
    mExplosionSounds = {"SOUND_GAME_EXPLODE"};
    mLockSounds = {"SOUND_GAME_LOCK"};
    mLockAppearSounds = {"SOUND_GAME_LOCK_APPEAR"};
    if (theScreen == nullptr)
        return;
    // Must come before the image lookup below, which uses the flower image name it fills in.
    ReadLook();
    const Image* flower = mApp->GetImageResource(mLook.FlowerImage);
    // If the image is missing or has no width, the track keeps the unit it already has.
    const double unit =
        flower != nullptr && flower->GetCelWidth() > 0 ? flower->GetCelWidth() : mTrack.Unit();
    double centreX = 0.0;
    double centreY = 0.0;
    theScreen->GetTrackCentre(centreX, centreY);
    mTrack = gTrack(theScreen->GetTrackLength(), centreX, centreY, theScreen->GetTrackRadius(),
                    theScreen->GetTrackStartAngle(), unit);
}

void gBoard::TrackPoint(double theDistance, double theLateral, double& theX, double& theY) const
{
    mTrack.Point(theDistance, theLateral, theX, theY);
}

void gBoard::TrackPoint(double theDistance, double theLateral, int32_t& theX, int32_t& theY) const
{
    mTrack.Point(theDistance, theLateral, theX, theY);
}

void gBoard::TrackCoords(double theX, double theY, double& theDistance, double& theLateral) const
{
    mTrack.Coords(theX, theY, theDistance, theLateral);
}

void gBoard::PointTowardsCentre(double theDistance, double theFraction, int32_t& theX, int32_t& theY) const
{
    mTrack.PointTowardsCentre(theDistance, theFraction, theX, theY);
}

void gBoard::PlaySound(const char* theSoundId)
{
    if (mScreen != nullptr)
        mScreen->PlaySound(theSoundId);
}

// A list is empty until AttachScreen has filled it; then nothing is played.
void gBoard::PlayFirst(const std::vector<vpwString>& theSounds)
{
    if (!theSounds.empty())
        PlaySound(theSounds.front().Text());
}

void gBoard::ShowBall(gBall* theBall)
{
    theBall->AddToScreen();
}

void gBoard::DropBall(gBall* theBall)
{
    // The sprites are released while the flower is still whole, before either path gives it up.
    theBall->ReleaseSprites();
    if (mScreen != nullptr)
        mScreen->RemovePlayfieldWidget(theBall);
    else
    {
        // With no screen to do it, the flower is taken out of its widget manager here, before its
        // deletion is requested.
        if (theBall->Manager != nullptr)
            theBall->Manager->Remove(theBall);
        mApp->SafeDeleteWidget(theBall);
    }
}

int32_t gBoard::MouseX()
{
    return mScreen != nullptr ? mScreen->GetMouseX() : 0;
}

int32_t gBoard::MouseY()
{
    return mScreen != nullptr ? mScreen->GetMouseY() : 0;
}

int32_t gBoard::LevelFactor() const
{
    return gScoreRules::LevelFactor(mGameMode, 0);
}

vpwString gBoard::FormatNumber(int32_t theNumber) const
{
    return mApp->FormatNumber(theNumber);
}

void gBoard::ReadLook()
{
    const cConfiguration& config = mApp->Config();
    mLook.FlowerSwapTime = config.mFlowerSwapTime;
    // FLOWER_COLOR_COUNT must not exceed the six entries of mLook.FlowerColors.
    for (int32_t i = 0; i < cConfiguration::FLOWER_COLOR_COUNT; ++i)
        mLook.FlowerColors[i] = config.mFlowerColors[i];
    mLook.ScoreColor = config.mScoreColor;
    mLook.BonusScoreColor = config.mBonusScoreColor;
    mLook.ComboScoreColor = config.mComboScoreColor;
    mLook.JokerScoreColor = config.mJokerScoreColor;
    mLook.BombScoreColor = config.mBombScoreColor;
    mLook.FlowerImage = mApp->FlowerImageName();
    switch (mApp->mLoadedTheme)
    {
    case THEME_WINTER:
        mLook.EyesImage = vpwString(); // winter flowers have no eyes
        mLook.JokerCapImage = "IMAGE_WINTER_GAME_JOKER_CAP";
        break;
    case THEME_BONUS:
        mLook.EyesImage = "IMAGE_BONUS_GAME_FLOWER_EYES";
        mLook.JokerCapImage = "IMAGE_BONUS_GAME_JOKER_CAP";
        break;
    default:
        mLook.EyesImage = "IMAGE_SUMMER_GAME_FLOWER_EYES";
        mLook.JokerCapImage = "IMAGE_SUMMER_GAME_JOKER_CAP";
        break;
    }
    // Pairs each label with its text name, so one loop can fill them all. An empty text leaves the
    // label as it was, which at first is the default from gBoardLook.
    const struct
    {
        vpwString* Label;
        const char* Name;
    } labels[] = {{&mLook.BonusLabel, "bonus"},
                  {&mLook.ComboLabel, "combo"},
                  {&mLook.BombBonusLabel, "bombbonus"},
                  {&mLook.JokerBonusLabel, "jokerbonus"},
                  {&mLook.ColorCrackerLabel, "colorcracker"}};
    for (const auto& label : labels)
    {
        const vpwString text = mApp->GetText("GameScreen", "label", label.Name);
        if (!text.IsEmpty())
            *label.Label = text;
    }
}

// [SECTION] Trains

void gBoard::MoveTrains(bool theOnlyIfAlone)
{
    // A second train in the list is enough to stop a call that asks for a lone train.
    if (mTrains.IsEmpty() || (theOnlyIfAlone && mTrains.Next(mTrains.First()) != nullptr))
        return;
    // Only in these two modes does a stuck board drive its trains away from the middle instead of
    // towards it.
    const bool runAway = mStuck && (mGameMode == GAME_BONUS || mGameMode == GAME_HELP);
    for (gTrain* train = mTrains.First(); train != nullptr; train = mTrains.Next(train))
    {
        // Distance 0 is the middle of the track, and the speed is proportional to how far the
        // train's own middle lies from it. Ten flowers starting at distance 30 have their middle
        // at 35, which gives a speed of -1.
        train->Speed = -(train->GetLength() * 0.5 + train->Distance) * DRIFT_FACTOR;
        // The drift is reversed and doubled, so -1 becomes 2. A train exactly in the middle has no
        // direction to reverse and gets a small push of 0.1.
        if (runAway)
            train->Speed = train->Speed == 0.0 ? 0.1 : train->Speed * -2.0;
    }
    // Walks the neighbouring pairs from the lowest distance up. After a join, train stays the
    // same, so the longer train is checked against the one that now follows it.
    gTrain* train = mTrains.First();
    while (gTrain* next = train != nullptr ? mTrains.Next(train) : nullptr)
    {
        VPW_ASSERT_TEXT(next->Distance >= train->Distance,
                        "theOtherTrain->GetDistance() >= theTrain->GetDistance()");
        // A flower is one unit long, so distance plus length is where the train ends.
        const double rearEnd = train->Distance + train->GetLength();
        const double gap = next->Distance - rearEnd;
        // Compares where both will be after this tick. An end at 10 moving by 0.5 and a neighbour
        // at 12 moving by -0.4 give 10.5 and 11.6, so they stay apart.
        if (rearEnd + train->Speed < next->Distance + next->Speed)
        {
            train = next;
            continue;
        }
        // They meet in this tick: each covers its share of the gap, in
        // proportion to its speed, and the two become one train.
        const double speeds = std::fabs(next->Speed) + std::fabs(train->Speed);
        // With a gap of 0.2 and speeds of 0.3 and -0.1, the first train moves 0.15 forward and the
        // second 0.05 back. Two resting trains would divide by zero, so the second then covers the
        // whole gap.
        const double share = speeds > 0.0 ? std::fabs(train->Speed / speeds) * gap : 0.0;
        train->Move(share);
        next->Move(-(gap - share));
        train->Join(next);
        // The joined train has already moved in this tick, so it rests in the pass below. Its new
        // speed is worked out on the next call.
        train->Speed = 0.0;
    }
    // Moving is a separate pass so that the comparisons above see the trains' positions from
    // before this tick's drift.
    for (gTrain* moving = mTrains.First(); moving != nullptr; moving = mTrains.Next(moving))
        moving->Move(moving->Speed);
}

int32_t gBoard::CountBalls() const
{
    int32_t count = 0;
    for (gTrain* train = mTrains.First(); train != nullptr; train = mTrains.Next(train))
        count += train->GetLength();
    return count;
}

bool gBoard::AnyBusy() const
{
    for (gTrain* train = mTrains.First(); train != nullptr; train = mTrains.Next(train))
        if (train->AnyBusy())
            return true;
    return false;
}

void gBoard::UnlockAll()
{
    for (gTrain* train = mTrains.First(); train != nullptr; train = mTrains.Next(train))
        train->UnlockAll();
}

gTrain* gBoard::NewTrain()
{
    return new gTrain(this);
}

// [SECTION] Saving

vpwXMLEntity* gBoard::SaveTrains(vpwXMLEntity* theParent) const
{
    vpwXMLEntity* trains = theParent->AddChild("Trains");
    cArchive archive(trains, cArchive::Direction::WRITE, mApp);
    // Writing leaves the board as it is; one list serves both directions.
    const_cast<gBoard*>(this)->SerializeTrains(archive);
    return trains;
}

void gBoard::LoadTrains(vpwXMLEntity* theTrains)
{
    // Queued actions would otherwise point at flowers that are about to be deleted. A caller
    // therefore loads the trains first and the actions second, or the loaded actions would be lost
    // here.
    mGameActions.DeleteAll();
    mTrains.DeleteAll();
    if (theTrains == nullptr)
        return;
    cArchive archive(theTrains, cArchive::Direction::READ, mApp);
    SerializeTrains(archive);
}

void gBoard::SerializeTrains(cArchive& theTrains)
{
    if (theTrains.Writing())
    {
        for (gTrain* train = mTrains.First(); train != nullptr; train = mTrains.Next(train))
        {
            // Each train gets its own child element and an archive that works on it, so the
            // trains' values do not mix.
            cArchive item = theTrains.For(theTrains.Element()->AddChild("Train"));
            train->Serialize(item);
        }
        return;
    }
    vpwXMLEntity* list = theTrains.Element();
    for (vpwXMLEntity* saved = list->FirstChild("Train"); saved != nullptr;
         saved = list->NextChild(saved, "Train"))
    {
        gTrain* train = new gTrain(this);
        mTrains.AddTail(train);
        cArchive item = theTrains.For(saved);
        train->Serialize(item);
        if (train->Balls.IsEmpty())
            delete train; // a train with no flowers does not exist
    }
    // The drift relies on the order by distance; a saved file may not keep it.
    mTrains.Sort();
}

vpwXMLEntity* gBoard::SaveGameActions(vpwXMLEntity* theParent) const
{
    vpwXMLEntity* actions = theParent->AddChild("GameActions");
    cArchive archive(actions, cArchive::Direction::WRITE, mApp);
    const_cast<gBoard*>(this)->SerializeGameActions(archive);
    return actions;
}

void gBoard::LoadGameActions(vpwXMLEntity* theActions)
{
    // Null leaves the queue untouched, unlike LoadTrains, which clears the trains even then.
    if (theActions == nullptr)
        return;
    cArchive archive(theActions, cArchive::Direction::READ, mApp);
    SerializeGameActions(archive);
}

void gBoard::SerializeGameActions(cArchive& theActions)
{
    if (theActions.Writing())
    {
        // Writes in queue order, and reading appends in element order, so the actions come back in
        // the same sequence. Each one goes through the virtual SaveGameAction, where a derived
        // class can step in.
        for (cAction* action = mGameActions.First(); action != nullptr; action = mGameActions.Next(action))
            SaveGameAction(theActions.Element(), action);
        return;
    }
    vpwXMLEntity* list = theActions.Element();
    for (vpwXMLEntity* saved = list->FirstChild("Action"); saved != nullptr;
         saved = list->NextChild(saved, "Action"))
    {
        vpwString type;
        saved->GetAttribute("ActionType", type);
        // An action whose type is not recognised is skipped and the rest are still read.
        if (cAction* action = MakeGameAction(type, saved))
        {
            mGameActions.AddTail(action);
            action->Load(saved, mApp);
        }
    }
}

void gBoard::SaveGameAction(vpwXMLEntity* theActions, cAction* theAction) const
{
    theAction->Save(theActions, mApp);
}

// A derived class extends this to restore its own action types.
cAction* gBoard::MakeGameAction(const vpwString& theType, vpwXMLEntity*)
{
    return theType.Equals("Swap") ? new gSwap(this) : nullptr;
}

// [SECTION] Random picks

int32_t gBoard::Random(int32_t theCount)
{
    // A generator given to SetRandom takes the place of the application's for every pick made
    // through here.
    return mRandom != nullptr ? mRandom->RandomInt(theCount) : mApp->RandomInt(theCount);
}

int32_t gBoard::RandomRange(int32_t theLow, int32_t theHigh)
{
    return mRandom != nullptr ? mRandom->RandomRange(theLow, theHigh) : mApp->RandomRange(theLow, theHigh);
}

namespace
{
// Returns colour indices, not masks, in rising order. The level's list has at least one entry
// because its count is clamped to 1 or more, but the list of colours on the board is empty when no
// flower counts towards any colour.
std::vector<int32_t> ColourCandidates(const gBoard& theBoard, bool theUseKnown)
{
    std::vector<int32_t> candidates;
    if (theUseKnown)
    {
        int32_t counts[gColorMask::COLOR_COUNT] = {};
        for (gTrain* train = theBoard.mTrains.First(); train != nullptr; train = theBoard.mTrains.Next(train))
            for (gBall* ball = train->Balls.First(); ball != nullptr; ball = train->Balls.Next(ball))
                ball->CountColours(counts);
        for (int32_t i = 0; i < gColorMask::COLOR_COUNT; ++i)
            if (counts[i] > 0)
                candidates.push_back(i);
    }
    else
        for (int32_t i = 0; i < std::clamp(theBoard.LevelColorCount(), 1, gColorMask::COLOR_COUNT); ++i)
            candidates.push_back(i);
    return candidates;
}
} // namespace

// Each candidate colour is equally likely, however many flowers carry it. If the board shows no
// colour, the level's colours are used instead, and that second call cannot recurse again because
// its list is never empty.
int32_t gBoard::RandomColour(bool theUseKnown)
{
    const std::vector<int32_t> candidates = ColourCandidates(*this, theUseKnown);
    if (candidates.empty())
        return RandomColour(false);
    return gColorMask::FromIndex(
        candidates[static_cast<size_t>(Random(static_cast<int32_t>(candidates.size())))]);
}

int32_t gBoard::RandomSecondColour(int32_t theFirst, bool theUseKnown)
{
    const std::vector<int32_t> candidates = ColourCandidates(*this, theUseKnown);
    // With a single candidate there is no second colour to find, so that one is returned even if
    // it equals theFirst. With theUseKnown set, the board must show at least one colour.
    if (candidates.size() < 2)
    {
        VPW_ASSERT_TEXT(!candidates.empty(), "i < ElementsInUse");
        return gColorMask::FromIndex(candidates.front());
    }
    int32_t colour = theFirst;
    // Draws again until the colour differs from theFirst, which is a mask like the result. At
    // least two candidates exist here, so a different one can always come up.
    while (colour == theFirst)
        colour = RandomColour(theUseKnown);
    return colour;
}

void gBoard::ShuffleList(tList<gBall>& theBalls)
{
    // A copy of the list's order that gives access by index. Every move below is made in both, so
    // they must stay in step.
    std::vector<gBall*> order;
    for (gBall* ball = theBalls.First(); ball != nullptr; ball = theBalls.Next(ball))
        order.push_back(ball);
    const int32_t count = static_cast<int32_t>(order.size());
    // Two flowers always change places, without a random draw.
    if (count == 2)
        theBalls.InsertAfter(order[1], order[0]);
    if (count < 3)
        return;
    // Makes 100 random moves per flower, so five flowers are moved 500 times.
    for (int32_t i = 0; i < count * 100; ++i)
    {
        const int32_t from = Random(count);
        int32_t to = Random(count);
        // A flower cannot be put in front of itself, so the two positions must differ. With three
        // or more flowers another position always exists.
        while (to == from)
            to = Random(count);
        gBall* moved = order[static_cast<size_t>(from)];
        gBall* before = order[static_cast<size_t>(to)];
        theBalls.InsertBefore(before, moved);
        order.erase(order.begin() + from);
        // The erase may have shifted the positions, so the place is looked up by flower and not by
        // index. Moving A before C in A B C D leaves B C D first, where C is now at 1, and then
        // gives B A C D.
        order.insert(std::find(order.begin(), order.end(), before), moved);
    }
}

} // namespace Rada
