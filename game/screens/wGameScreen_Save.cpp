// wGameScreen: saving the screen with its game into the player's saved-game
// document, and rebuilding both from it when a game is continued. A saved
// game is outside input: anything that cannot be restored makes the screen
// drop the saved game and start the mode afresh, never crash. The display
// objects are built afresh in the screen's theme and take back only what
// belongs to the game's moment (where the sun stood, the rainbow's fade, the
// lock bar, the keys); objects that only live for an effect (sparkles,
// glitters, poofs) are neither saved nor restored.
#include "screens/wGameScreen.h"

#include "app/GameApp.h"
#include "core/SignalIds.h"
#include "core/cArchive.h"
#include "core/cFunction.h"
#include "core/cResolver.h"
#include "objects/gGame.h"
#include "objects/gWordLetter.h"
#include "objects/wBackground.h"
#include "objects/wSprite.h"
#include "objects/wTextBox.h"
#include "vpwError.h"
#include "vpwMath.h"
#include "vpwXMLEntity.h"
#include "widgets/WidgetManager.h"
#include "widgets/wGameButton.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

namespace Rada
{

namespace
{
// The saved display objects, in the order they are written.
constexpr const char* SAVED_ORDER[] = {
    "Air",          "Rainbow",     "Emitter",         "ScoreText",        "CloudLeft",
    "LevelText",    "CloudRight",  "TimeText",        "SunBeams",         "Sun",
    "SunZZZ",       "KeyRing",     "Carrot",          "Lantern",          "SunIrisLeft",
    "SunIrisRight", "SunEyelids",  "ForegroundRight", "ForegroundBottom", "LockBarBack",
    "LockBarGlow",  "LockBarFore", "MenuButton",      "HelpButton",       "SettingsButton",
    "PauseButton"};

const char* BonusFlagOfMode(int32_t theMode)
{
    switch (theMode)
    {
    case gGame::GAME_CLASSIC:
        return "InClassicBonusLevel";
    case gGame::GAME_ACTION:
        return "InActionBonusLevel";
    default:
        return nullptr;
    }
}

bool IsSavedChildKind(int32_t theKind)
{
    return theKind == ASSET_SCORE_FLYER || theKind == ASSET_LASER_BOLT || theKind == ASSET_BONUS_FLYER ||
           theKind == ASSET_LETTER_FLYER || theKind == ASSET_KEY_FLYER || theKind == ASSET_WORD_LETTER;
}

void SaveIris(const SunIrisesInfo& theIris, vpwXMLEntity* theParent, const char* theName)
{
    vpwXMLEntity* element = theParent->AddChild(theName);
    const cAsset* sprite = dynamic_cast<const cAsset*>(theIris.mSprite);
    element->SetAttribute("SpriteId", sprite != nullptr ? sprite->UniqueId : 0u);
    element->SetAttribute("mCenterX", static_cast<int32_t>(theIris.mCenterX));
    element->SetAttribute("mCenterY", static_cast<int32_t>(theIris.mCenterY));
    element->SetAttribute("mMasterX", static_cast<int32_t>(theIris.mMasterX));
    element->SetAttribute("mMasterY", static_cast<int32_t>(theIris.mMasterY));
    element->SetAttribute("mRadiusX", static_cast<int32_t>(theIris.mRadiusX));
    element->SetAttribute("mRadiusY", static_cast<int32_t>(theIris.mRadiusY));
    element->SetAttribute("mPosX", theIris.mPosX);
    element->SetAttribute("mPosY", theIris.mPosY);
    element->SetAttribute("mOffsetX", theIris.mOffsetX);
    element->SetAttribute("mOffsetY", theIris.mOffsetY);
}

// A restored function must have steps to run through and stand on one of them.
bool Usable(const cFunction& theFunction)
{
    return theFunction.NSteps >= 2 && theFunction.Step >= 0 && theFunction.Step < theFunction.NSteps;
}
} // namespace

// [SECTION] Saving

vpwXMLEntity* wGameScreen::SavedGameElement() const
{
    return mGame->FindSavedState(App->mCurrentPlayer);
}

bool wGameScreen::ShouldRestore() const
{
    return App->mContinued || mGame->mRestoreRequested;
}

void wGameScreen::SaveGame()
{
    SaveInto(App->mCurrentPlayer);
}

void wGameScreen::SaveInto(vpwXMLEntity* thePlayer)
{
    if (thePlayer == nullptr || mGame == nullptr || !mStarted)
        return;
    gGame* outer = OuterGame();
    if (mGame->mGameOver || (outer != nullptr && outer->mGameOver))
    {
        // An ended game leaves nothing to continue.
        mGame->DeleteSavedState(thePlayer);
        if (const char* flag = BonusFlagOfMode(outer != nullptr ? outer->mGameMode : mGame->mGameMode))
            thePlayer->SetAttribute(flag, false);
        return;
    }
    vpwXMLEntity* game = mGame->SaveState(thePlayer);
    if (outer != nullptr)
    {
        if (const char* flag = BonusFlagOfMode(outer->mGameMode))
            thePlayer->SetAttribute(flag, true);
    }
    else if (const char* flag = BonusFlagOfMode(mGame->mGameMode))
        thePlayer->SetAttribute(flag, false);
    cArchive archive(game, cArchive::Direction::WRITE, App);
    SerializeBesideGame(archive);
}

void wGameScreen::SerializeBesideGame(cArchive& theGame)
{
    vpwXMLEntity* screen = theGame.Child("Screen");
    // A game saved without its screen cannot be shown as it was.
    if (screen == nullptr)
        throw vpwError(__FILE__, __LINE__, ERR_XML_BAD_XML_VALUE_STRING, "Screen");
    // Which features the player has been shown, as they stood in this game.
    if (vpwXMLEntity* features = theGame.Child("Features"))
    {
        cArchive list = theGame.For(features);
        for (cFeatureInfo* feature = App->mFeatures.First(); feature != nullptr;
             feature = App->mFeatures.Next(feature))
            if (vpwXMLEntity* element = list.Child(feature->mName.Text()))
            {
                cArchive item = theGame.For(element);
                item.Value("Shown", feature->mShown);
            }
    }
    cArchive own = theGame.For(screen);
    Serialize(own);
}

// The screen's own asset attributes are not part of the saved form: the
// screen is built afresh and takes back only the fields listed here.
void wGameScreen::Serialize(cArchive& theArchive)
{
    const bool reading = theArchive.Reading();
    vpwXMLEntity* children = theArchive.Child("Children");
    // The application chose the screen's theme from this before the screen was made.
    int32_t theme = Theme;
    theArchive.Value("Theme", theme);
    int32_t sunX = 0;
    int32_t sunY = 0;
    const bool sunSaved = SerializeDisplayObjects(theArchive, sunX, sunY);
    theArchive.Value("MaximumRainbow", mMaximumRainbow);
    // No dialog stands over a restored screen, and sparkles are not saved.
    theArchive.Value("DisplayingLevelEndDialog", mDisplayingLevelEndDialog, false);
    const bool sunUnpausedSaved = theArchive.Has("SunUnpausedY");
    theArchive.Value("SunUnpausedY", mSunUnpausedY);
    theArchive.Value("NumberOfGlitters", mNumberOfGlitters, 0);
    theArchive.Value("StuckViewDelay", mStuckViewDelay);
    // The step follows from the game's completion, which the beams are shown
    // for once the screen is shown: it is written, not read back.
    int32_t completionStep = 0;
    theArchive.Value("LevelCompletionStep", completionStep, mLevelCompletionStep);
    theArchive.Value("LockBarTargetPercentage", mLockBarTargetPercentage);
    theArchive.Value("LockBarPercentage", mLockBarPercentage);
    theArchive.Value("EscapeCount", mEscapeCount);
    theArchive.Value("ExtraEscapeCount", mExtraEscapeCount);
    theArchive.Value("GotAnExtraEscape", mGotAnExtraEscape);
    theArchive.Value("StuckState", mStuckState);
    theArchive.Value("BonusLevelNext", mBonusLevelNext);
    if (!reading)
    {
        for (const cAsset* child = Children.First(); child != nullptr; child = Children.Next(child))
            if (IsSavedChildKind(child->AssetId))
                child->SaveAs(children);
        return;
    }

    // What was read is held within what the screen can show, then the
    // display is built around it.
    mDisplayingLevelEndDialog = false;
    mNumberOfGlitters = 0;
    for (tPtr<cFunction>* function :
         {&mRainbowFader, &mSunEyelidsTimer, &mLockBarMover, &mLockBarGlower, &mSunGlitterWiper})
        if (*function && !Usable(**function))
            *function = nullptr;
    mEscapeCount = std::clamp(mEscapeCount, 0, MAX_ESCAPES);
    mExtraEscapeCount = std::clamp(mExtraEscapeCount, 0, MAX_ESCAPES);
    mStuckViewDelay = std::clamp(mStuckViewDelay, 0, STUCK_VIEW_DELAY);
    mStuckState = std::clamp(mStuckState, STUCK_IDLE, STUCK_ESCAPE_CONFIRMED);
    const double target = mLockBarTargetPercentage;
    const double shown = mLockBarPercentage;
    mLockBarTargetPercentage = std::isfinite(target) && target >= 0.0 ? std::min(target, 100.0) : -1.0;
    mLockBarPercentage = std::isfinite(shown) ? std::clamp(shown, -1.0, 100.0) : -1.0;

    FetchSunBeams();
    CreateMissingDisplayObjects();
    CreateFunctions();
    // Where the sun stood (it is down while the game is paused).
    if (sunSaved)
        MoveSun(std::clamp(sunX, -mSun->Width, Width), std::clamp(sunY, -mSun->Height, Height));
    BuildStacking();
    mSunUnpausedY = sunUnpausedSaved ? std::clamp(mSunUnpausedY, -mSun->Height, Height) : mSun->Y;
    if (mLockBarTargetPercentage != -1.0 && (mLockBarMover == nullptr || mLockBarGlower == nullptr))
    {
        // A bar without its functions is shown again from the start.
        mLockBarTargetPercentage = -1.0;
        mLockBarPercentage = -1.0;
    }
    if (mLockBarGlower != nullptr)
        mLockBarGlower->StepSignalListener = this;
    if (mLockBarMover == nullptr)
        mLockBarGlower = nullptr;
    ShowEscapeCount();

    // The rainbow, the emitter and the clouds as the fade had left them.
    if (!mMaximumRainbow)
    {
        for (cAsset* asset : std::initializer_list<cAsset*>{mEmitter, mCloudLeft, mCloudRight})
            SetAlpha(asset, 255);
        int32_t dim = App->Config().mRainbowDimAlpha;
        SetAlpha(mRainbow, dim + static_cast<int32_t>(Round(mRainbowFader->Value() * (255 - dim))));
    }
    if (children != nullptr)
        RestoreChildren(children);
}

bool wGameScreen::SerializeDisplayObjects(cArchive& theScreen, int32_t& theSunX, int32_t& theSunY)
{
    bool sunSaved = false;
    for (const char* name : SAVED_ORDER)
    {
        // Reading builds the objects afresh in the screen's theme: only where the sun stood comes back.
        const cAsset* asset =
            theScreen.Writing() ? dynamic_cast<const cAsset*>(DisplayObject(name)) : nullptr;
        vpwXMLEntity* saved = theScreen.Asset(name, asset);
        if (saved != nullptr && std::strcmp(name, "Sun") == 0)
        {
            saved->GetAttribute("wX", theSunX);
            saved->GetAttribute("wY", theSunY);
            sunSaved = true;
        }
        if (std::strcmp(name, "SunIrisRight") == 0)
        {
            // The irises follow the pointer from wherever they are built.
            if (theScreen.Writing())
            {
                SaveIris(mIrisLeft, theScreen.Element(), "SunIrisesInfoLeft");
                SaveIris(mIrisRight, theScreen.Element(), "SunIrisesInfoRight");
            }
        }
        else if (std::strcmp(name, "SunEyelids") == 0)
        {
            theScreen.Function("SunEyelidsTimer", mSunEyelidsTimer);
            theScreen.Function("RainbowFader", mRainbowFader);
        }
        else if (std::strcmp(name, "LockBarFore") == 0)
        {
            theScreen.Function("LockBarMover", mLockBarMover);
            theScreen.Function("LockBarGlower", mLockBarGlower);
            theScreen.Function("SunGlitterWiper", mSunGlitterWiper);
        }
    }
    return sunSaved;
}

// [SECTION] Restoring

bool wGameScreen::Restore(vpwXMLEntity* theGameElement)
{
    vpwXMLEntity* screen = theGameElement->FirstChild("Screen");
    if (screen == nullptr)
        return false;
    try
    {
        cArchive archive(theGameElement, cArchive::Direction::READ, App);
        SerializeBesideGame(archive);
        mGame->LoadState(theGameElement);
        ResolvePendingReferences();
        mGame->FinishRestore();
        if (mGame->mPaused)
        {
            SetPauseTint(0.0);
            SetPlayfieldAlpha(0);
            App->OnSignal(SIGNAL_SHOW_PAUSE_BOX, 0);
        }
        return true;
    }
    catch (const vpwError& error)
    {
        std::fprintf(stderr, "tomoma: the saved game cannot be continued (%s); a new game starts\n",
                     error.Describe().Text());
        if (vpwXMLEntity* xNote = App->LogEvent("SavedGameDropped"))
            xNote->SetAttribute("Name", mGame->mSectionName);
        mGame->DeleteSavedState(App->mCurrentPlayer);
        mGame->ClearBoard();
        mGame->Reset();
        DiscardEverything();
        // Whatever was read before the fault goes too: the screen starts as a fresh one.
        mMaximumRainbow = true;
        mDisplayingLevelEndDialog = false;
        mSunUnpausedY = 0;
        mNumberOfGlitters = 0;
        mStuckViewDelay = 0;
        mLevelCompletionStep = 0;
        mLockBarTargetPercentage = -1.0;
        mLockBarPercentage = -1.0;
        mEscapeCount = 0;
        mExtraEscapeCount = 0;
        mGotAnExtraEscape = false;
        mStuckState = STUCK_IDLE;
        mBonusLevelNext = false;
        return false;
    }
}

void wGameScreen::RestoreChildren(vpwXMLEntity* theChildren)
{
    for (vpwXMLEntity* element = theChildren->FirstChild(); element != nullptr;
         element = theChildren->NextChild(element))
    {
        if (!element->IsElement())
            continue;
        int32_t kind = 0;
        element->GetAttribute("AssetId", kind);
        // Effects saved by older versions (or anything unknown) are dropped.
        if (!IsSavedChildKind(kind))
            continue;
        std::unique_ptr<cAsset> asset(cAsset::CreateAsset(App, mGame, element));
        if (asset == nullptr || asset->AssetId != kind)
            continue;
        if (kind == ASSET_WORD_LETTER)
        {
            gWordLetter* letter = dynamic_cast<gWordLetter*>(asset.get());
            if (letter == nullptr || mWordLetters.size() >= 6)
                continue;
            asset.release();
            AddChildAsset(letter);
            mWordLetters.push_back(letter);
            Manager->Add(letter);
            Manager->MoveToFront(letter);
            continue;
        }
        AddOverlayObject(asset.release());
    }
    // An action game always has its six letters.
    if (mGame->mGameMode == gGame::GAME_ACTION && mWordLetters.size() != 6)
    {
        // Each removal takes its letter out of the list.
        while (!mWordLetters.empty())
            RemovePlayfieldObject(mWordLetters.front());
        CreateWordLetters();
    }
}

void wGameScreen::ResolvePendingReferences()
{
    std::vector<cAsset*> roots = mGame->ResolutionRoots();
    roots.push_back(this);
    // Owned first, so that a reference of the wrong kind (which throws) leaves nothing behind.
    std::vector<std::unique_ptr<cResolver>> references;
    for (cResolver* resolver : mPendingReferences)
        references.emplace_back(resolver);
    mPendingReferences.clear();
    for (const auto& resolver : references)
        for (cAsset* root : roots)
            if (root->Resolve(resolver.get()))
                break;
}

} // namespace Rada
