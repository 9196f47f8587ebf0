// BoardTestKit: headless boards for the rule tests. A board is written as one
// string per train, a token per flower:
//   r g b y p o   a normal flower of colour 0..5
//   [rg]          a double of two colours
//   *             a joker          #   a bomb
// A token may start with '!' (locked) and end with a digit (its bonus kind).
// Describe() writes a board back in the same form, trains separated by " | ",
// with a '~' after a busy (swapping or poofing) flower.
//
// Ticks run as in the game: the widget manager updates the test screen first
// (which runs the board's rules), then the flowers and their sprites; then the
// application deletes what was removed.
#pragma once

#include "GameRegistration.h"
#include "app/GameApp.h"
#include "graphics/AnimInfo.h"
#include "graphics/DDImage.h"
#include "objects/gBall.h"
#include "objects/gBoard.h"
#include "objects/gTrain.h"
#include "objects/wGameScreenInterface.h"
#include "resources/ResourceManager.h"
#include "rules/gColorMask.h"
#include "rules/gTrack.h"
#include "support/SymbolSheet.h"
#include "vpwError.h"
#include "widgets/Widget.h"
#include "widgets/WidgetManager.h"

#include <memory>
#include <string>
#include <vector>

namespace BoardTest
{

using namespace Rada;

// Images of the board at a flower size of 40 pixels: one track unit is 40
// pixels, so the test track holds N = 34.24 flowers per turn and 29 at most.
// Played-once animations advance one cel per tick.
class BoardTestApp : public GameApp
{
public:
    static constexpr int32_t POOF_CELS = 8;
    static constexpr int32_t LOCK_POOF_CELS = 6;
    static constexpr int32_t SYMBOL_SIZE = 14;
    // The pixel of colour theIndex's mark: dark, unlike every flower colour.
    static constexpr uint32_t SymbolPixel(int32_t theIndex) { return 0xFF000010u + 0x10u * theIndex; }

    BoardTestApp()
    {
        RegisterGameClasses();
        mClientWidth = 800;
        mClientHeight = 600;
        struct Entry
        {
            const char* Id;
            int32_t Width, Height, Cels;
            bool Animated;
        };
        const Entry entries[] = {
            {"IMAGE_SUMMER_GAME_FLOWER", 40, 40, 1, false},
            {"IMAGE_SUMMER_GAME_FLOWER_EYES", 14, 8, 1, false},
            {"IMAGE_SUMMER_GAME_JOKER_CAP", 30, 20, 1, false},
            {"IMAGE_GAME_BOMB", 40, 40, 1, false},
            {"IMAGE_GAME_BOMB_EYES", 16, 8, 1, false},
            {"IMAGE_GAME_FLOWER_POOF", 60 * POOF_CELS, 60, POOF_CELS, true},
            {"IMAGE_GAME_BOMB_EXPLODE", 80 * POOF_CELS, 80, POOF_CELS, true},
            {"IMAGE_GAME_LOCK_POOF", 50 * LOCK_POOF_CELS, 50, LOCK_POOF_CELS, true},
            {"IMAGE_GAME_LOCK", 24, 24, 1, false},
            {"IMAGE_GAME_FLOWER_SYMBOLS", SYMBOL_SIZE * 6, SYMBOL_SIZE, 6, false},
        };
        std::string manifest = "<ResourceManifest><Resources id=\"Board\">";
        for (const Entry& entry : entries)
            manifest += std::string("<Image id=\"") + entry.Id + "\" path=\"!program\"/>";
        manifest += "</Resources></ResourceManifest>";
        mResourceManager->ParseResourcesText(manifest.c_str(), "board.xml");
        for (const Entry& entry : entries)
        {
            // Each colour's mark is a square of its own opaque SymbolPixel.
            auto image = std::string(entry.Id) == "IMAGE_GAME_FLOWER_SYMBOLS"
                             ? GameTest::SymbolSheet(SYMBOL_SIZE, SymbolPixel)
                             : std::make_unique<DDImage>(MemoryImage(entry.Width, entry.Height));
            if (std::string(entry.Id) == "IMAGE_SUMMER_GAME_FLOWER")
            {
                // An opaque white body: drawn, it shows its tint unchanged.
                for (int32_t i = 0; i < entry.Width * entry.Height; ++i)
                    image->GetBits()[i] = 0xFFFFFFFFu;
                image->BitsChanged();
            }
            image->SetCelGrid(1, entry.Cels);
            if (entry.Animated)
            {
                AnimInfo anim;
                anim.mAnimType = AnimInfo::ANIM_ONCE;
                anim.mFrameDelay = 1;
                image->SetAnimInfo(anim);
            }
            mResourceManager->SetProgramImage(entry.Id, std::move(image));
        }
    }
};

class TestScreen;

// A board whose level values and flyers the test sets and reads.
class TestBoard : public gBoard
{
public:
    TestBoard(GameApp* theApp, int32_t theMode) : gBoard(theApp, theMode), mGenerator(12345)
    {
        SetRandom(&mGenerator);
        mPlaying = true;
    }

    // One tick of the board's rules, in the controller's order.
    void Rules()
    {
        MoveTrains(false);
        UpdateGameActions();
        CheckMatches();
        ClearSpecials();
    }

    // The tests set the look themselves.
    void ReadLook() override {}
    int32_t LevelFactor() const override { return mFactor; }
    gLockTimes LevelLockTimes() const override { return mLockTimes; }
    int32_t LevelBonusTimeout() const override { return mBonusTimeout; }
    int32_t LevelColorCount() const override { return mColorCount; }
    int32_t RandomBonusKind() override { return mNextBonusKind; }
    void StartScoreFlyer(const std::vector<gScoreLineText>& theLines, double theDistance) override
    {
        mFlyers.push_back(theLines);
        mFlyerDistances.push_back(theDistance);
    }
    void StartBonusFlyer(gBall*, const char* theImageId, const char*) override
    {
        mBonusFlyers.push_back(theImageId);
    }
    int32_t OnSignal(int32_t theSignal, intptr_t) override
    {
        mSignals.push_back(theSignal);
        return 0;
    }

    vpwRandom mGenerator;
    int32_t mFactor = 1;
    gLockTimes mLockTimes;
    int32_t mBonusTimeout = 0;
    int32_t mColorCount = 6;
    int32_t mNextBonusKind = 0;
    std::vector<std::vector<gScoreLineText>> mFlyers;
    std::vector<double> mFlyerDistances;
    std::vector<std::string> mBonusFlyers;
    std::vector<int32_t> mSignals;
};

// The screen of the tests: the first widget of the application's manager, so
// that the board's rules run before the flowers update, as on the game screen.
class TestScreen : public Widget, public wGameScreenInterface
{
public:
    TestScreen(GameApp* theApp, gBoard* theBoard, WidgetManager* theManager)
        : mApp(theApp), mBoard(theBoard), mManager(theManager)
    {
        mManager->Add(this);
    }
    ~TestScreen() override
    {
        for (cResolver* resolver : mReferences)
            delete resolver;
    }

    void Update() override
    {
        Widget::Update();
        if (mRunRules)
            static_cast<TestBoard*>(mBoard)->Rules();
    }

    WidgetManager* GetWidgetManager() override { return mManager; }
    int32_t GetMouseX() override { return mMouseX; }
    int32_t GetMouseY() override { return mMouseY; }
    void PlaySound(const char* theSoundId) override { mSounds.push_back(theSoundId); }
    void AddPlayfieldWidget(Widget* theWidget) override { mManager->Add(theWidget); }
    void RemovePlayfieldWidget(Widget* theWidget) override
    {
        if (theWidget->Manager != nullptr)
            theWidget->Manager->Remove(theWidget);
        mApp->SafeDeleteWidget(theWidget);
    }
    void AddPlayfieldObject(cAsset*) override {}
    void RemovePlayfieldObject(cAsset*) override {}
    void AddOverlayWidget(Widget* theWidget) override { mManager->Add(theWidget); }
    void AddOverlayObject(cAsset*) override {}
    void RemoveObjectsOfKind(int32_t) override {}
    wTextBox* GetLevelText() override { return nullptr; }
    wTextBox* GetScoreText() override { return nullptr; }
    wTextBox* GetTimeText() override { return nullptr; }
    wSprite* GetEmitter() override { return nullptr; }
    void PressPauseButton() override {}
    double GetTrackLength() override { return gTrack::LENGTH; }
    void GetTrackCentre(double& theX, double& theY) override
    {
        theX = 400.0;
        theY = 300.0;
    }
    double GetTrackRadius() override { return gTrack::RADIUS; }
    double GetTrackStartAngle() override { return gTrack::START_ANGLE; }
    void SetLockBarPercentage(double) override {}
    void SetLevelCompletion(double) override {}
    bool IsLevelCompletionFull() override { return false; }
    void SetEscapeCount(int32_t) override {}
    void AddEscapes(int32_t, bool, bool) override {}
    void SetStuckViewDelay(int32_t) override {}
    void ShowFeature(const char*) override {}
    bool HasUncollectedLetter() override { return true; }
    void CollectLetter(gWordLetter*) override {}
    vpwString RandomLetter() override { return "M"; }
    gWordLetter* FindUncollectedLetter(const vpwString&) override { return nullptr; }
    void AddPendingReference(cResolver* theResolver) override { mReferences.push_back(theResolver); }
    void BeginPlayfieldDraw(Graphics*) override {}
    void EndPlayfieldDraw(Graphics*) override {}

    // Fills every pending reference from the board's flowers.
    void ResolveReferences()
    {
        for (cResolver* resolver : mReferences)
        {
            bool found = false;
            for (gTrain* train = mBoard->mTrains.First(); train != nullptr && !found;
                 train = mBoard->mTrains.Next(train))
                for (gBall* ball = train->Balls.First(); ball != nullptr && !found;
                     ball = train->Balls.Next(ball))
                    found = ball->Resolve(resolver);
            VPW_ASSERT_TEXT(found, "Found");
            delete resolver;
        }
        mReferences.clear();
    }

    GameApp* mApp;
    gBoard* mBoard;
    WidgetManager* mManager;
    bool mRunRules = true;
    int32_t mMouseX = 0;
    int32_t mMouseY = 0;
    std::vector<std::string> mSounds;
    std::vector<cResolver*> mReferences;
};

// One token of the board notation to a flower of theTrain.
inline gBall* AddToken(gTrain* theTrain, const std::string& theToken)
{
    size_t at = 0;
    const bool locked = theToken[at] == '!';
    if (locked)
        ++at;
    static const std::string letters = "rgbypo";
    auto mask = [](char theLetter)
    { return gColorMask::FromIndex(static_cast<int32_t>(letters.find(theLetter))); };
    gBall* ball = nullptr;
    if (theToken[at] == '*')
        ball = theTrain->AddBall(gBall::BALL_JOKER, 0, 0), ++at;
    else if (theToken[at] == '#')
        ball = theTrain->AddBall(gBall::BALL_BOMB, 0, 0), ++at;
    else if (theToken[at] == '[')
    {
        ball = theTrain->AddBall(gBall::BALL_DOUBLE, mask(theToken[at + 1]), mask(theToken[at + 2]));
        at += 4;
    }
    else
        ball = theTrain->AddBall(gBall::BALL_NORMAL, mask(theToken[at]), 0), ++at;
    if (at < theToken.size())
        ball->SetBonus(theToken[at] - '0');
    if (locked)
        ball->Lock();
    return ball;
}

// Splits a train string into tokens.
inline std::vector<std::string> Tokens(const std::string& theTrain)
{
    std::vector<std::string> tokens;
    for (size_t i = 0; i < theTrain.size();)
    {
        size_t end = i;
        if (theTrain[end] == '!')
            ++end;
        end += theTrain[end] == '[' ? 4 : 1;
        if (end < theTrain.size() && theTrain[end] >= '1' && theTrain[end] <= '9')
            ++end;
        tokens.push_back(theTrain.substr(i, end - i));
        i = end;
    }
    return tokens;
}

inline std::string Token(const gBall* theBall)
{
    static const char letters[] = "rgbypo";
    auto letter = [](int32_t theMask) { return letters[gColorMask::ToIndex(theMask)]; };
    std::string token = theBall->IsLocked() ? "!" : "";
    if (theBall->IsJoker())
        token += '*';
    else if (theBall->IsBomb())
        token += '#';
    else if (theBall->IsDouble())
        token += std::string("[") + letter(theBall->FirstColor) + letter(theBall->SecondColor) + "]";
    else
        token += letter(theBall->FirstColor);
    if (theBall->Bonus != 0)
        token += static_cast<char>('0' + theBall->Bonus);
    if (theBall->IsBusy())
        token += '~';
    return token;
}

inline std::string Describe(const gBoard& theBoard)
{
    std::string text;
    for (gTrain* train = theBoard.mTrains.First(); train != nullptr; train = theBoard.mTrains.Next(train))
    {
        if (!text.empty())
            text += " | ";
        for (gBall* ball = train->Balls.First(); ball != nullptr; ball = train->Balls.Next(ball))
            text += Token(ball);
    }
    return text;
}

// One tick as in the game: the widget manager updates everything, then the
// application deletes what was removed.
inline void TickApp(GameApp& theApp)
{
    theApp.mWidgetManager->Update();
    theApp.ProcessDeferredDeletions();
}

// Ticks until no flower of theBoard is busy, at most one train is left and no
// action is queued (at most theLimit ticks).
inline void SettleBoard(GameApp& theApp, const gBoard& theBoard, int32_t theLimit)
{
    for (int32_t i = 0; i < theLimit; ++i)
    {
        TickApp(theApp);
        if (!theBoard.AnyBusy() && theBoard.mTrains.Count() <= 1 && theBoard.mGameActions.IsEmpty())
            return;
    }
}

// A headless game: application, board and screen, with trains built from
// the notation at the given rear distances.
class Game
{
public:
    explicit Game(int32_t theMode = gBoard::GAME_CLASSIC)
        : mBoard(&mApp, theMode), mScreen(&mApp, &mBoard, mApp.mWidgetManager.get())
    {
        mBoard.AttachScreen(&mScreen);
    }
    ~Game()
    {
        mBoard.mGameActions.DeleteAll();
        mBoard.mTrains.DeleteAll();
        mApp.ProcessDeferredDeletions();
        mApp.mWidgetManager->Remove(&mScreen);
    }

    gTrain* AddTrain(const std::string& theFlowers, double theDistance)
    {
        gTrain* train = mBoard.NewTrain();
        train->Distance = theDistance;
        for (const std::string& token : Tokens(theFlowers))
            AddToken(train, token);
        mBoard.mTrains.AddTail(train);
        train->PositionBalls();
        for (gBall* ball = train->Balls.First(); ball != nullptr; ball = train->Balls.Next(ball))
            mBoard.ShowBall(ball);
        return train;
    }
    // One train centred on distance 0 (it does not drift).
    gTrain* AddCentredTrain(const std::string& theFlowers)
    {
        return AddTrain(theFlowers, -static_cast<double>(Tokens(theFlowers).size()) * 0.5);
    }

    void Tick() { TickApp(mApp); }
    void Ticks(int32_t theCount)
    {
        for (int32_t i = 0; i < theCount; ++i)
            Tick();
    }
    void Settle(int32_t theLimit = 2000) { SettleBoard(mApp, mBoard, theLimit); }
    gBall* Ball(int32_t theTrain, int32_t thePlace)
    {
        gTrain* train = mBoard.mTrains.First();
        for (int32_t i = 0; i < theTrain; ++i)
            train = mBoard.mTrains.Next(train);
        gBall* ball = train->Balls.First();
        for (int32_t i = 0; i < thePlace; ++i)
            ball = train->Balls.Next(ball);
        return ball;
    }
    std::string Describe() const { return BoardTest::Describe(mBoard); }

    BoardTestApp mApp;
    TestBoard mBoard;
    TestScreen mScreen;
};

} // namespace BoardTest
