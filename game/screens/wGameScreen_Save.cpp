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

// A function saved under theName, or null when it is missing or of no use.
cFunction* LoadFunction(GameApp* theApp, vpwXMLEntity* theScreen, const char* theName)
{
    vpwXMLEntity* element = theScreen->FirstChild(theName);
    if (element == nullptr)
        return nullptr;
    cFunction* function = cFunction::CreateFunction(theApp, element);
    if (function != nullptr &&
        (function->NSteps < 2 || function->Step < 0 || function->Step >= function->NSteps))
    {
        delete function;
        return nullptr;
    }
    return function;
}

int32_t ReadInt(vpwXMLEntity* theElement, const char* theName, int32_t theDefault, int32_t theLow,
                int32_t theHigh)
{
    int32_t value = theDefault;
    theElement->GetAttribute(theName, value);
    return std::clamp(value, theLow, theHigh);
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
    vpwXMLEntity* screen = game->AddChild("Screen");
    vpwXMLEntity* children = screen->AddChild("Children");

    if (outer != nullptr)
    {
        if (const char* flag = BonusFlagOfMode(outer->mGameMode))
            thePlayer->SetAttribute(flag, true);
    }
    else if (const char* flag = BonusFlagOfMode(mGame->mGameMode))
        thePlayer->SetAttribute(flag, false);

    vpwXMLEntity* features = game->AddChild("Features");
    for (cFeatureInfo* feature = App->mFeatures.First(); feature != nullptr;
         feature = App->mFeatures.Next(feature))
        features->AddChild(feature->mName.Text())->SetAttribute("Shown", feature->mShown);

    screen->SetAttribute("Theme", Theme);
    SaveDisplayObjects(screen);

    screen->SetAttribute("MaximumRainbow", mMaximumRainbow);
    screen->SetAttribute("DisplayingLevelEndDialog", false);
    screen->SetAttribute("SunUnpausedY", mSunUnpausedY);
    // Sparkles are not saved, so the count of living ones restarts at 0.
    screen->SetAttribute("NumberOfGlitters", 0);
    screen->SetAttribute("StuckViewDelay", mStuckViewDelay);
    screen->SetAttribute("LevelCompletionStep", mLevelCompletionStep);
    screen->SetAttribute("LockBarTargetPercentage", mLockBarTargetPercentage);
    screen->SetAttribute("LockBarPercentage", mLockBarPercentage);
    screen->SetAttribute("EscapeCount", mEscapeCount);
    screen->SetAttribute("ExtraEscapeCount", mExtraEscapeCount);
    screen->SetAttribute("GotAnExtraEscape", mGotAnExtraEscape);
    screen->SetAttribute("StuckState", mStuckState);
    screen->SetAttribute("BonusLevelNext", mBonusLevelNext);

    for (const cAsset* child = Children.First(); child != nullptr; child = Children.Next(child))
        if (IsSavedChildKind(child->AssetId))
            child->SaveAs(children);
}

void wGameScreen::SaveDisplayObjects(vpwXMLEntity* theScreen) const
{
    for (const char* name : SAVED_ORDER)
    {
        if (const cAsset* asset = dynamic_cast<const cAsset*>(DisplayObject(name)))
            asset->Save(theScreen, name);
        if (std::strcmp(name, "SunIrisRight") == 0)
        {
            SaveIris(mIrisLeft, theScreen, "SunIrisesInfoLeft");
            SaveIris(mIrisRight, theScreen, "SunIrisesInfoRight");
        }
        else if (std::strcmp(name, "SunEyelids") == 0)
        {
            if (mSunEyelidsTimer != nullptr)
                mSunEyelidsTimer->Save(theScreen, "SunEyelidsTimer");
            if (mRainbowFader != nullptr)
                mRainbowFader->Save(theScreen, "RainbowFader");
        }
        else if (std::strcmp(name, "LockBarFore") == 0)
        {
            if (mLockBarMover != nullptr)
                mLockBarMover->Save(theScreen, "LockBarMover");
            if (mLockBarGlower != nullptr)
                mLockBarGlower->Save(theScreen, "LockBarGlower");
            if (mSunGlitterWiper != nullptr)
                mSunGlitterWiper->Save(theScreen, "SunGlitterWiper");
        }
    }
}

// [SECTION] Restoring

bool wGameScreen::Restore(vpwXMLEntity* theGameElement)
{
    vpwXMLEntity* screen = theGameElement->FirstChild("Screen");
    if (screen == nullptr)
        return false;
    try
    {
        if (vpwXMLEntity* features = theGameElement->FirstChild("Features"))
            for (cFeatureInfo* feature = App->mFeatures.First(); feature != nullptr;
                 feature = App->mFeatures.Next(feature))
                if (vpwXMLEntity* element = features->FirstChild(feature->mName.Text()))
                    element->GetAttribute("Shown", feature->mShown);

        FetchSunBeams();
        mMaximumRainbow = true;
        screen->GetAttribute("MaximumRainbow", mMaximumRainbow);
        mRainbowFader = LoadFunction(App, screen, "RainbowFader");
        mSunEyelidsTimer = LoadFunction(App, screen, "SunEyelidsTimer");
        mLockBarMover = LoadFunction(App, screen, "LockBarMover");
        mLockBarGlower = LoadFunction(App, screen, "LockBarGlower");
        mSunGlitterWiper = LoadFunction(App, screen, "SunGlitterWiper");
        mEscapeCount = ReadInt(screen, "EscapeCount", 0, 0, MAX_ESCAPES);
        CreateMissingDisplayObjects();
        CreateFunctions();
        // Where the sun stood (it is down while the game is paused).
        if (vpwXMLEntity* sun = screen->FirstChild("Sun"))
        {
            int32_t x = mSun->X;
            int32_t y = mSun->Y;
            sun->GetAttribute("wX", x);
            sun->GetAttribute("wY", y);
            MoveSun(std::clamp(x, -mSun->Width, Width), std::clamp(y, -mSun->Height, Height));
        }
        BuildStacking();

        mSunUnpausedY = ReadInt(screen, "SunUnpausedY", mSun->Y, -mSun->Height, Height);
        mStuckViewDelay = ReadInt(screen, "StuckViewDelay", 0, 0, STUCK_VIEW_DELAY);
        mExtraEscapeCount = ReadInt(screen, "ExtraEscapeCount", 0, 0, MAX_ESCAPES);
        screen->GetAttribute("GotAnExtraEscape", mGotAnExtraEscape);
        mStuckState = ReadInt(screen, "StuckState", STUCK_IDLE, STUCK_IDLE, STUCK_ESCAPE_CONFIRMED);
        screen->GetAttribute("BonusLevelNext", mBonusLevelNext);
        double target = -1.0;
        double shown = -1.0;
        screen->GetAttribute("LockBarTargetPercentage", target);
        screen->GetAttribute("LockBarPercentage", shown);
        mLockBarTargetPercentage = std::isfinite(target) && target >= 0.0 ? std::min(target, 100.0) : -1.0;
        mLockBarPercentage = std::isfinite(shown) ? std::clamp(shown, -1.0, 100.0) : -1.0;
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

        if (vpwXMLEntity* children = screen->FirstChild("Children"))
            RestoreChildren(children);
        mGame->LoadState(theGameElement);
        ResolvePendingReferences();
        mGame->FinishRestore();
        mDisplayingLevelEndDialog = false;
        mNumberOfGlitters = 0;
        // The beams are shown again when the game reports its completion.
        mLevelCompletionStep = 0;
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
        mMaximumRainbow = true;
        mEscapeCount = 0;
        mExtraEscapeCount = 0;
        mStuckViewDelay = 0;
        mStuckState = STUCK_IDLE;
        mBonusLevelNext = false;
        mLockBarTargetPercentage = -1.0;
        mLockBarPercentage = -1.0;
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
