/*
 * Plays the part of the game's screen without showing anything: it drives the game tick by tick,
 * holds the flyers and the bonus word's letters, and counts escapes. Screen and game point at each
 * other, so the constructor registers the screen with the game and the destructor withdraws it.
 * Saving puts the screen's data inside the game's element. Restoring loads the screen, then the
 * game, then connects saved references and lets the game tidy up; a vpwError on the way leads to a
 * fresh start instead.
 */
#include "objects/gHeadlessScreen.h"

#include "app/GameApp.h"
#include "app/cConfiguration.h"
#include "core/cArchive.h"
#include "objects/gGame.h"
#include "objects/gKeyFlyer.h"
#include "objects/gWordLetter.h"
#include "vpwError.h"
#include "vpwXMLEntity.h"
#include "widgets/WidgetManager.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Rada
{

namespace
{
// RandomLetter draws from the different letters of this word, so the two strings must be changed
// together.
const char BONUS_WORD[] = "TOMOMA";

// Decides both what FlyersAlive reports and what is restored from a save, so a new kind of flyer
// has to be listed here.
bool IsFlyer(int32_t theKind)
{
    return theKind == ASSET_SCORE_FLYER || theKind == ASSET_LASER_BOLT || theKind == ASSET_BONUS_FLYER ||
           theKind == ASSET_LETTER_FLYER || theKind == ASSET_KEY_FLYER;
}
} // namespace

// The screen is registered with the game before the letters are made. Only the action game has a
// bonus word.
gHeadlessScreen::gHeadlessScreen(GameApp* theApp, gGame* theGame, WidgetManager* theManager)
    : cContainer(theApp), gPlayfieldHost(theApp, this), mApp(theApp), mGame(theGame), mManager(theManager)
{
    MouseVisible = false;
    mManager->Add(this);
    mGame->SetScreen(this);
    if (mGame->mGameMode == gGame::GAME_ACTION)
        CreateWordLetters();
}

gHeadlessScreen::~gHeadlessScreen()
{
    for (cResolver* resolver : mReferences)
        delete resolver;
    // The game lets go of the screen first, so that flyers going away now do
    // not ask it to remove them.
    if (mGame != nullptr && mGame->mScreen == this)
        mGame->SetScreen(nullptr);
    // The loop relies on a deleted child leaving Children.
    while (cAsset* child = Children.First())
        delete child;
    DeleteEffects();
    if (Manager != nullptr)
        Manager->Remove(this);
}

// Places the letters in a column at x 10, each Height - 17 below the one before: a letter 60 high
// puts the next 43 lower. mWordLetters is a second list of objects that are also held as playfield
// objects.
void gHeadlessScreen::CreateWordLetters()
{
    int32_t y = 15;
    for (const char* letter = BONUS_WORD; *letter != '\0'; ++letter)
    {
        gWordLetter* word = new gWordLetter(mApp, mGame, vpwString(letter, 1));
        word->MoveTo(10, y);
        y += word->Height - 17;
        AddPlayfieldObject(word);
        mWordLetters.push_back(word);
    }
}

// [SECTION] Level flow

void gHeadlessScreen::Update()
{
    // One tick. A paused game does nothing beyond the widget's own update. A new game is started
    // and falls through to the level test in the same tick, whereas the tick that starts a level
    // ends there, so movement begins on the next.
    Widget::Update();
    if (mGame == nullptr || mGame->mPaused)
        return;
    if (mGame->mFirstTimeInGame)
    {
        mGame->StartGame();
        mGame->mFirstTimeInGame = false;
    }
    if (mGame->mFirstTimeInLevel)
    {
        mGame->StartLevel();
        return;
    }
    if (mGame->mPlaying)
        mGame->Update();
    else
        mGame->IdleTrainMovement(false);
}

// Word letters and effects are also children but do not count.
bool gHeadlessScreen::FlyersAlive() const
{
    for (cAsset* child = Children.First(); child != nullptr; child = Children.Next(child))
        if (IsFlyer(child->AssetId))
            return true;
    return false;
}

// The count is lowered before the game acts, and false means that none was left and the game was
// not told.
bool gHeadlessScreen::UseEscape()
{
    if (mEscapeCount <= 0)
        return false;
    --mEscapeCount;
    mGame->UseEscape();
    return true;
}

// [SECTION] Objects on the screen

void gHeadlessScreen::PlaySound(const char* theSoundId)
{
    if (mRecordSounds)
        mSounds.emplace_back(theSoundId);
}

void gHeadlessScreen::AddPlayfieldWidget(Widget* theWidget)
{
    // A widget that already has a manager is not added a second time.
    if (theWidget->Manager == nullptr)
        mManager->Add(theWidget);
}

// Keeps mWordLetters free of pointers to letters that are going away.
void gHeadlessScreen::ForgetPlayfieldObject(cAsset* theObject)
{
    if (gWordLetter* letter = dynamic_cast<gWordLetter*>(theObject))
        std::erase(mWordLetters, letter);
}

// [SECTION] Track, sun and key ring

void gHeadlessScreen::GetTrackCentre(double& theX, double& theY)
{
    // The middle of the 800 by 600 area that gHeadlessApp sets.
    theX = 400.0;
    theY = 300.0;
}

void gHeadlessScreen::SetLevelCompletion(double thePercent)
{
    // Rounds down to whole steps, so the last step is reached only at 100 percent. If there were
    // 20 steps, 37 percent would be 7.4 and give step 7.
    mCompletionStep = std::clamp(static_cast<int32_t>(std::floor(thePercent * COMPLETION_STEPS * 0.01)), 0,
                                 static_cast<int32_t>(COMPLETION_STEPS));
}

void gHeadlessScreen::SetEscapeCount(int32_t theCount)
{
    mEscapeCount = std::clamp(theCount, 0, static_cast<int32_t>(MAX_ESCAPES));
    mExtraEscapeCount = 0;
}

// Direct escapes count at once, up to MAX_ESCAPES. Others are added to mExtraEscapeCount and sent
// off with a key flyer, leaving mEscapeCount as it is; when the ring is already full they are
// dropped.
void gHeadlessScreen::AddEscapes(int32_t theCount, bool, bool theDirect)
{
    if (theCount <= 0)
        return;
    if (theDirect)
    {
        mEscapeCount = std::min(mEscapeCount + theCount, static_cast<int32_t>(MAX_ESCAPES));
        mExtraEscapeCount = 0;
        return;
    }
    if (mEscapeCount >= MAX_ESCAPES)
        return;
    mExtraEscapeCount += theCount;
    double x = 0.0;
    double y = 0.0;
    GetTrackCentre(x, y);
    const cConfiguration& config = mApp->Config();
    AddOverlayObject(new gKeyFlyer(mGame, this, static_cast<int32_t>(x), static_cast<int32_t>(y),
                                   config.mKeyRingX, config.mKeyRingY, theCount));
}

// Recorded here and reported to the application; gHeadlessApp then no longer wants the feature.
void gHeadlessScreen::ShowFeature(const char* theFeature)
{
    mFeatures.emplace_back(theFeature);
    mApp->FeatureShown(theFeature);
}

// [SECTION] The bonus word

bool gHeadlessScreen::HasUncollectedLetter()
{
    // A letter still being flown to counts as uncollected. The comparison depends on the order of
    // the states: those after STATE_FLYING are collected.
    return std::any_of(mWordLetters.begin(), mWordLetters.end(),
                       [](const gWordLetter* theLetter)
                       { return theLetter->State <= gWordLetter::STATE_FLYING; });
}

void gHeadlessScreen::CollectLetter(gWordLetter* theLetter)
{
    // A letter collected before is ignored, so neither its sound nor the bonus level is triggered
    // again.
    if (theLetter == nullptr || theLetter->State > gWordLetter::STATE_FLYING)
        return;
    // Must precede the test below, or the last letter would still count as missing.
    theLetter->SetState(gWordLetter::STATE_COLLECTED);
    if (HasUncollectedLetter())
        PlaySound("SOUND_GAME_LETTER");
    else
    {
        mBonusLevelNext = true;
        PlaySound("SOUND_GAME_WORD");
    }
}

// The four letters are equally likely, although O and M occur twice in the word. The 4 must match
// the length of the string.
vpwString gHeadlessScreen::RandomLetter()
{
    static const char LETTERS[] = "TOMA";
    return vpwString(&LETTERS[mGame->Random(4)], 1);
}

// Only an empty place will do, so a place with a flyer on its way is not given out twice. For an O
// the second place of the word is taken before the fourth.
gWordLetter* gHeadlessScreen::FindUncollectedLetter(const vpwString& theLetter)
{
    for (gWordLetter* letter : mWordLetters)
        if (letter->State == gWordLetter::STATE_EMPTY && letter->Letter.Equals(theLetter.Text()))
            return letter;
    return nullptr;
}

// [SECTION] Saving and restoring

vpwXMLEntity* gHeadlessScreen::SaveGame(vpwXMLEntity* theParent) const
{
    // SaveState returns a new or emptied element, so "Screen" is added to it just once.
    vpwXMLEntity* element = mGame->SaveState(theParent);
    cArchive screen(element->AddChild("Screen"), cArchive::Direction::WRITE, mApp);
    // Writing leaves the screen as it is; one list serves both directions.
    const_cast<gHeadlessScreen*>(this)->SerializeScreen(screen);
    return element;
}

void gHeadlessScreen::SerializeScreen(cArchive& theScreen)
{
    theScreen.Value("EscapeCount", mEscapeCount);
    theScreen.Value("ExtraEscapeCount", mExtraEscapeCount);
    theScreen.Value("LevelCompletionStep", mCompletionStep);
    theScreen.Value("StuckViewDelay", mStuckViewDelay);
    vpwXMLEntity* children = theScreen.Child("Children");
    if (theScreen.Writing())
    {
        for (cAsset* child = Children.First(); child != nullptr; child = Children.Next(child))
            child->SaveAs(children);
        return;
    }
    // Limits apply to reading only, since the numbers come from a file.
    mEscapeCount = std::clamp(mEscapeCount, 0, static_cast<int32_t>(MAX_ESCAPES));
    mCompletionStep = std::clamp(mCompletionStep, 0, static_cast<int32_t>(COMPLETION_STEPS));
    if (children == nullptr)
        return;
    for (vpwXMLEntity* saved = children->FirstChild(); saved != nullptr; saved = children->NextChild(saved))
    {
        if (!saved->IsElement())
            continue;
        int32_t kind = 0;
        saved->GetAttribute("AssetId", kind);
        // Only flyers and the word's letters are saved; effects are not.
        if (!IsFlyer(kind) && kind != ASSET_WORD_LETTER)
            continue;
        cAsset* child = cAsset::CreateAsset(mApp, mGame, saved);
        AddPlayfieldObject(child);
        // A restored letter has to be entered here as well, or the word would never see it.
        if (kind == ASSET_WORD_LETTER)
            mWordLetters.push_back(dynamic_cast<gWordLetter*>(child));
    }
}

// Returns whether the save was taken. Only vpwError is caught; anything else passes to the caller.
// theElement must not be null.
bool gHeadlessScreen::RestoreGame(vpwXMLEntity* theElement)
{
    try
    {
        RestoreOrThrow(theElement);
        return true;
    }
    catch (const vpwError&)
    {
        StartAfresh();
        return false;
    }
}

// Clears whatever a failed restore left half done. Waiting references go first, as the objects
// they concern are removed next.
void gHeadlessScreen::StartAfresh()
{
    for (cResolver* resolver : mReferences)
        delete resolver;
    mReferences.clear();
    while (cAsset* child = Children.First())
        RemovePlayfieldObject(child);
    mWordLetters.clear();
    mGame->ClearBoard();
    mGame->Reset();
    mEscapeCount = 0;
    mExtraEscapeCount = 0;
    mCompletionStep = 0;
    mStuckViewDelay = 0;
    mBonusLevelNext = false;
    if (mGame->mGameMode == gGame::GAME_ACTION)
        CreateWordLetters();
}

// The order matters. Old children go before new ones are read, references are resolved once screen
// and game objects all exist, and FinishRestore comes last because it looks at the flowers those
// references supply.
void gHeadlessScreen::RestoreOrThrow(vpwXMLEntity* theElement)
{
    while (cAsset* child = Children.First())
        RemovePlayfieldObject(child);
    mWordLetters.clear();
    if (vpwXMLEntity* screen = theElement->FirstChild("Screen"))
    {
        cArchive archive(screen, cArchive::Direction::READ, mApp);
        SerializeScreen(archive);
    }
    mGame->LoadState(theElement);
    ResolveReferences();
    mGame->FinishRestore();
}

// Asks the game's flowers and bees first and the screen's children after them, until one settles
// the reference. One that nobody settles is only counted, not treated as an error.
void gHeadlessScreen::ResolveReferences()
{
    std::vector<cAsset*> roots = mGame->ResolutionRoots();
    for (cAsset* child = Children.First(); child != nullptr; child = Children.Next(child))
        roots.push_back(child);
    // Owned first, so that a reference to an object of the wrong kind (which
    // throws) leaves nothing behind.
    std::vector<std::unique_ptr<cResolver>> references;
    for (cResolver* resolver : mReferences)
        references.emplace_back(resolver);
    // Cleared once ownership has moved, so that StartAfresh does not delete the same resolvers
    // again after a throw.
    mReferences.clear();
    for (const auto& resolver : references)
    {
        bool found = false;
        for (cAsset* root : roots)
            if ((found = root->Resolve(resolver.get())))
                break;
        if (!found)
            ++mUnresolvedReferences;
    }
}

} // namespace Rada
