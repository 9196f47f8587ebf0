// wGameScreen: the per-update animation of the heads-up display: the sun's
// eyes and beams, the rainbow's fade and sparkles, the lock bar, the key
// ring, the bonus word's letters, the glitters that celebrate them, and the
// pieces of the pause animation.
#include "screens/wGameScreen.h"

#include "app/GameApp.h"
#include "app/Res.h"
#include "core/SignalIds.h"
#include "core/cRampFunction.h"
#include "core/cThrobFunction.h"
#include "objects/gGame.h"
#include "objects/gKeyFlyer.h"
#include "objects/gWordLetter.h"
#include "objects/wBackground.h"
#include "objects/wSprite.h"
#include "vpwMath.h"
#include "widgets/WidgetManager.h"

#include <algorithm>
#include <cmath>

namespace Rada
{

namespace
{
int32_t RoundToInt(double theValue)
{
    // The cast drops the fraction, so the value goes through Round first.
    return static_cast<int32_t>(Round(theValue));
}

// The lock bar's left part that always shows (the padlock), in pixels.
constexpr int32_t LOCK_BAR_MIN_WIDTH = 47;
// Below this percentage the lock bar's glow pulses.
constexpr double LOCK_BAR_WARNING = 25.0;
constexpr int32_t RAINBOW_SPARKLE_MIN_RADIUS = 189;
constexpr int32_t RAINBOW_SPARKLE_RADIUS_RANGE = 59;

// 1.0 keeps a colour, 0.0 gives theTint.
Color Blend(const Color& theTint, double theValue)
{
    // A weighted mean of 255 and the tint part. A part of 100 at 0.8 gives 204 + 20 = 224.
    auto mix = [theValue](int32_t theTintPart)
    { return static_cast<int32_t>(Round(255.0 * theValue + theTintPart * (1.0 - theValue))); };
    // The 255 is provisional: SetPauseTint puts the asset's own alpha in its place.
    return Color{mix(theTint.mRed), mix(theTint.mGreen), mix(theTint.mBlue), 255};
}
} // namespace

// Accepts null, so callers can pass pieces that may not exist. An unchanged alpha returns early
// and asks for no redraw.
void wGameScreen::SetAlpha(cAsset* theAsset, int32_t theAlpha)
{
    if (theAsset == nullptr || theAsset->ColorizeColor.mAlpha == theAlpha)
        return;
    theAsset->ColorizeColor.mAlpha = theAlpha;
    // The colour belongs to cAsset but MarkDirty to Widget, so an asset that is no Widget just
    // keeps the new alpha.
    if (Widget* widget = dynamic_cast<Widget*>(theAsset))
        widget->MarkDirty();
}

// [SECTION] Update, first half

void wGameScreen::Update()
{
    wScreen::Update();
    // The base class updates in either case. The display waits for the start and the sun, because
    // the code behind this test uses its pieces without null checks.
    if (mStarted && mSun != nullptr)
        UpdateFirstHalf();
}

// A chain of gates, run once per update: the eyes move first, then a busy application, a pause,
// remaining sparkles, a level start and running play each end the update early. UpdateSecondHalf
// is reached when none of them applies.
void wGameScreen::UpdateFirstHalf()
{
    App->UpdateIris(mIrisLeft);
    App->UpdateIris(mIrisRight);

    // The irises and eyelids come before the busy and pause checks, so the sun keeps looking
    // around and blinking while the rest stands still.
    mSunEyelidsTimer->Advance();
    if (mSunEyelidsTimer->IsAtEnd())
    {
        mSunEyelids->Rewind();
        mSunEyelids->Play();
    }

    // While the application is busy the train still idles, unless the game is paused, and no
    // display animation below advances.
    if (App->IsBusy(nullptr))
    {
        if (!mGame->mPaused)
            mGame->IdleTrainMovement(true);
        return;
    }
    if (mGame->mPaused)
        return;

    if (mLockBarMover != nullptr)
    {
        if (!mLockBarMover->IsAtEnd())
            mLockBarMover->Advance();
        LayoutLockBar();
    }

    if (mSunGlitterWiper->IsPlaying())
    {
        mSunGlitterWiper->Advance();
        // Glitters come at odd values of mLevelTime, which thins out the ring. None is spawned in
        // the update that ends the wiper.
        if (!mSunGlitterWiper->IsAtEnd() && (mGame->mLevelTime & 1) != 0)
            SpawnSunGlitter();
        // WaitingForFlyers holds the level end back while this wiper plays, so it is stopped as
        // soon as it ends.
        if (mSunGlitterWiper->IsAtEnd())
            mSunGlitterWiper->Stop();
    }
    if (mWordGlitterWiper != nullptr && mWordGlitterWiper->IsPlaying())
    {
        mWordGlitterWiper->Advance();
        if (!mWordGlitterWiper->IsAtEnd())
            SpawnWordGlitter();
        else
            mWordGlitterWiper->Stop();
    }

    // The flag is cleared at once, so StartGame runs one time. With no sparkles about, the level
    // start below can follow in the same update.
    if (mGame->mFirstTimeInGame)
    {
        PlayResourceSound(SOUND_GAME_START_ID);
        mGame->StartGame();
        mGame->mFirstTimeInGame = false;
    }

    UpdateRainbow();
    // Rainbow sparkles still on screen hold back the level start, the play and the level end.
    // SpawnRainbowSparkle counts them up and OnSignal counts them down.
    if (mNumberOfGlitters != 0)
        return;

    if (mGame->mFirstTimeInLevel)
    {
        PlayResourceSound(SOUND_GAME_LEVEL_START_ID);
        SetBlocked(false);
        mGame->StartLevel();
        mGame->mFirstTimeInLevel = false;
        // The first mGame->Update() of the level comes with the next update at the earliest.
        return;
    }
    // Once the game clears mPlaying, UpdateSecondHalf takes over from the next update on.
    if (mGame->mPlaying)
    {
        mGame->Update();
        return;
    }
    UpdateSecondHalf();
}

void wGameScreen::UpdateRainbow()
{
    // A fader at its end means the rainbow is at rest, so its alpha is left alone.
    if (mRainbowFader->IsAtEnd())
        return;
    if (mMaximumRainbow)
        SpawnRainbowSparkle();
    mRainbowFader->Advance();
    double value = mRainbowFader->Value();
    // The maximum fade drives the rainbow, emitter and clouds together over the full range from 0
    // to 255.
    if (mMaximumRainbow)
    {
        int32_t alpha = RoundToInt(value * 255.0);
        for (cAsset* asset : std::initializer_list<cAsset*>{mRainbow, mEmitter, mCloudLeft, mCloudRight})
            SetAlpha(asset, alpha);
    }
    else
    {
        // The dim fade moves the rainbow between dim and 255. With dim at 55, a value of 0.5 gives
        // 55 + 100 = 155.
        int32_t dim = App->Config().mRainbowDimAlpha;
        SetAlpha(mRainbow, dim + RoundToInt(value * (255 - dim)));
    }
    // The end of the maximum fade starts the ramp down to the dim level. Clearing the flag also
    // ends the spawning of sparkles, so their count can fall to zero and let the level start.
    if (mRainbowFader->IsAtEnd() && mMaximumRainbow)
    {
        mRainbowFader =
            new cRampFunction(App, false, App->Config().mRainbowDimTime, cRampFunction::RAMP_DOWN);
        mRainbowFader->Play();
        mMaximumRainbow = false;
    }
}

// [SECTION] Lock bar

void wGameScreen::LayoutLockBar()
{
    // At value 0 the bar's top lies on the screen's bottom edge, out of view; at 1 it is lifted by
    // its whole height. With a screen height of 600 and a bar of 40, 0.5 gives 580.
    int32_t y = RoundToInt(mLockBarMover->Value() * -mLockBarBack->Height) + Height;
    double& shown = mLockBarPercentage;
    double target = mLockBarTargetPercentage;
    // The shown value follows the target by one point per update and takes the last fraction in
    // one go, so it can't overshoot: from 10 towards 12.5 it goes 11, 12, 12.5.
    if (target > shown)
        shown = target - shown < 1.0 ? target : shown + 1.0;
    else if (target < shown)
        shown = shown - target < 1.0 ? target : shown - 1.0;
    int32_t foreImageWidth = mLockBarFore->CelWidth();
    // Maps 0 to 100 percent onto the padlock's width up to the full image. An image 247 wide at 50
    // percent gives 100 + 47 = 147. The -1 of a leaving bar counts as 0.
    int32_t foreWidth =
        RoundToInt((foreImageWidth - LOCK_BAR_MIN_WIDTH) * std::max(shown, 0.0) * 0.01) + LOCK_BAR_MIN_WIDTH;
    if (mLockBarBack->Y != y)
    {
        mLockBarBack->MoveTo(mLockBarBack->X, y);
        mLockBarGlow->MoveTo(mLockBarBack->X, y);
    }
    Rect clip(0, 0, foreWidth, mLockBarFore->Height);
    // The clip and the bounds get the same width, so the image is cut off and not squeezed. The
    // comparison avoids a redraw when nothing moved.
    if (!(mLockBarFore->ClipRect == clip) || mLockBarFore->Y != y)
    {
        mLockBarFore->ClipRect = clip;
        mLockBarFore->SetBounds(mLockBarBack->X, y, foreWidth, mLockBarFore->Height);
        mLockBarFore->MarkDirty();
    }
    // This looks at the target and not the shown value, so the warning starts before the bar has
    // shrunk that far. The -1 needs its own test because it is below the limit too.
    if (target != -1.0 && target < LOCK_BAR_WARNING)
        mLockBarGlower->Advance();
    else
        mLockBarGlower->Reset();
    SetAlpha(mLockBarGlow, RoundToInt(mLockBarGlower->Value() * 255.0));
}

// -1 means no bar. The change from -1 to a percentage slides the bar in and the change back slides
// it out; calls in between just move the target.
void wGameScreen::SetLockBarPercentage(double thePercentage)
{
    if (thePercentage != -1.0)
    {
        if (mLockBarTargetPercentage == -1.0)
        {
            mLockBarMover = new cRampFunction(App, false, 100, cRampFunction::RAMP_EASE_UP);
            mLockBarMover->Play();
            mLockBarGlower = new cThrobFunction(App, true, 100, 1.0);
            // The signal comes back to OnSignal, which plays the warning sound if the level asks
            // for it.
            mLockBarGlower->AddStepSignal(30, SIGNAL_LOCK_BAR_GLOW, this);
            mLockBarGlower->Play();
            // The bar comes in empty and LayoutLockBar fills it step by step.
            mLockBarPercentage = 0.0;
        }
        mLockBarTargetPercentage = std::clamp(thePercentage, 0.0, 100.0);
    }
    else if (mLockBarTargetPercentage != -1.0)
    {
        mLockBarMover = new cRampFunction(App, false, 100, cRampFunction::RAMP_EASE_DOWN);
        mLockBarMover->Reset();
        mLockBarMover->Play();
        mLockBarTargetPercentage = -1.0;
    }
}

// [SECTION] Sun beams

bool wGameScreen::SunGlitterPlaying() const
{
    return mSunGlitterWiper != nullptr && mSunGlitterWiper->IsPlaying();
}

void wGameScreen::SetLevelCompletion(double thePercent)
{
    ShowLevelCompletion(thePercent, true);
}

void wGameScreen::ShowLevelCompletion(double thePercent, bool theAnnounce)
{
    // Rounding down keeps the last step for 100 percent. If there were 11 steps, 59 percent would
    // give 5.9 and so step 5.
    int32_t step = std::clamp(static_cast<int32_t>(std::floor(thePercent * (SUN_BEAM_STEPS - 1) * 0.01)), 0,
                              SUN_BEAM_STEPS - 1);
    if (mSunBeams == nullptr)
        return;
    if (mSunBeamImages[step] != nullptr && mSunBeams->SourceImage != mSunBeamImages[step])
    {
        mSunBeams->SourceImage = mSunBeamImages[step];
        mSunBeams->MarkDirty();
    }
    // Celebrates just the rise to the last step. A repeated call at 100 percent finds step equal
    // to mLevelCompletionStep and stays quiet.
    if (theAnnounce && step > mLevelCompletionStep && step == SUN_BEAM_STEPS - 1 &&
        mGame->mGameMode != gGame::GAME_BONUS)
    {
        PlayResourceSound(SOUND_GAME_SUN_COMPLETE_ID);
        mSunGlitterWiper->Reset();
        mSunGlitterWiper->Play();
    }
    mSunBeams->SetVisible(step > 0);
    // Stored last, since the test above needs the previous step.
    mLevelCompletionStep = step;
}

// [SECTION] Glitters

void wGameScreen::SpawnSunGlitter()
{
    int32_t sunRadius = App->Config().mSunRadius;
    // The wiper sweeps one full turn from the top, anticlockwise, with a little random spread. At
    // 0.25 the base angle is 90 + 90 = 180 degrees, the sun's left side.
    int32_t degrees = RoundToInt(mSunGlitterWiper->Value() * 360.0) + App->RandomInt(15) + 90;
    // The lower limit of 1 keeps the random range positive when the configured sun radius is 100
    // or more.
    int32_t radius = App->RandomInt(std::max(1, 100 - sunRadius)) + sunRadius + 29;
    int32_t centreX = mSun->X + mSun->Width / 2;
    int32_t centreY = mSun->Y + mSun->Height / 2;
    double angle = degrees * M_PI / 180.0;
    // The sine is negated because y grows downwards on the screen.
    AddEffect(IMAGE_SUMMER_GLITTER_ID, true, KIND_SCREEN_POOF, centreX + RoundToInt(std::cos(angle) * radius),
              centreY + RoundToInt(-std::sin(angle) * radius), true);
}

void wGameScreen::SpawnRainbowSparkle()
{
    double angle = App->RandomInt(360) * M_PI / 180.0;
    int32_t radius = RAINBOW_SPARKLE_MIN_RADIUS + App->RandomInt(RAINBOW_SPARKLE_RADIUS_RANGE);
    int32_t centreX = mRainbow->X + mRainbow->Width / 2;
    int32_t centreY = mRainbow->Y + mRainbow->Height / 2;
    // Its end (SIGNAL_ASSET_DESTROYED from the sprite) counts the sparkle off again.
    AddEffect(IMAGE_SUMMER_GLITTER_ID, true, KIND_RAINBOW_SPARKLE,
              centreX + RoundToInt(std::cos(angle) * radius), centreY + RoundToInt(-std::sin(angle) * radius),
              false);
    ++mNumberOfGlitters;
}

void wGameScreen::SpawnWordGlitter()
{
    // Calling front() or back() on an empty list is undefined, so a screen without letters leaves
    // here.
    if (mWordLetters.empty())
        return;
    // The glitters run from the first letter's top to the last letter's bottom as the wiper goes
    // from 0 to 1. With top 100 and height 200, 0.5 centres them on y 200, scattered by less than
    // half a letter's width.
    gWordLetter* first = mWordLetters.front();
    gWordLetter* last = mWordLetters.back();
    int32_t centreX = first->X + first->Width / 2;
    int32_t top = first->Y;
    int32_t height = last->Y + last->Height - top;
    double angle = App->RandomInt(360) * M_PI / 180.0;
    int32_t radius = App->RandomInt(std::max(1, first->Width / 2));
    AddEffect(IMAGE_SUMMER_GLITTER_ID, true, KIND_SCREEN_POOF, RoundToInt(std::cos(angle) * radius + centreX),
              RoundToInt(mWordGlitterWiper->Value() * height + std::sin(angle) * radius + top), true);
}

// [SECTION] Escape keys

void wGameScreen::ShowEscapeCount()
{
    // The count is used directly as the cel number, so it has to stay within 0 to MAX_ESCAPES.
    if (mKeyRing != nullptr)
        mKeyRing->SetCel(mEscapeCount);
}

// Sets the count without effect or sound and forgets keys that were announced but not yet added.
void wGameScreen::SetEscapeCount(int32_t theCount)
{
    mEscapeCount = std::clamp(theCount, 0, MAX_ESCAPES);
    mExtraEscapeCount = 0;
    mGotAnExtraEscape = false;
    ShowEscapeCount();
}

// Without theDirect this just launches a gKeyFlyer towards the ring and leaves mEscapeCount alone;
// with it the count rises at once.
void wGameScreen::AddEscapes(int32_t theCount, bool theWithEffect, bool theDirect)
{
    if (theCount <= 0)
        return;
    if (!theDirect)
    {
        // A full ring takes no more keys.
        if (std::min(mEscapeCount + theCount, MAX_ESCAPES) == mEscapeCount)
            return;
        mExtraEscapeCount += theCount;
        double centreX = 0.0;
        double centreY = 0.0;
        GetTrackCentre(centreX, centreY);
        const cConfiguration& config = App->Config();
        // Without a key ring the flyer heads for the configured position.
        int32_t ringX = mKeyRing != nullptr ? mKeyRing->X + mKeyRing->Width / 2 : config.mKeyRingX;
        int32_t ringY = mKeyRing != nullptr ? mKeyRing->Y + mKeyRing->Height / 2 : config.mKeyRingY;
        AddOverlayObject(
            new gKeyFlyer(mGame, this, RoundToInt(centreX), RoundToInt(centreY), ringX, ringY, theCount));
        mGotAnExtraEscape = true;
        return;
    }
    // Keys beyond the maximum are lost: with a maximum of 5, 4 held and 3 added make 5.
    int32_t count = std::min(mEscapeCount + theCount, MAX_ESCAPES);
    // Cleared before the early return, so it is also reset when the ring was already full.
    mExtraEscapeCount = 0;
    if (count == mEscapeCount)
        return;
    mEscapeCount = count;
    // The count has already changed here; a missing ring just means there is nothing to show.
    if (mKeyRing == nullptr)
        return;
    ShowEscapeCount();
    if (theWithEffect)
    {
        AddEffect(IMAGE_GAME_LOCK_POOF_ID, false, KIND_SCREEN_POOF, mKeyRing->X + mKeyRing->Width / 2,
                  mKeyRing->Y + mKeyRing->Height / 2, false);
        PlayResourceSound(SOUND_GAME_KEY_ID);
    }
}

// Takes the key from the display; StuckSequence then calls the game's own UseEscape. With
// mFreeEscapes set, no key is taken and no poof shown.
void wGameScreen::UseEscape()
{
    if (mFreeEscapes)
        return;
    mEscapeCount = std::max(0, mEscapeCount - 1);
    ShowEscapeCount();
    if (mKeyRing != nullptr)
        AddEffect(IMAGE_GAME_LOCK_POOF_ID, false, KIND_SCREEN_POOF, mKeyRing->X + mKeyRing->Width / 2,
                  mKeyRing->Y + mKeyRing->Height / 2, false);
}

// [SECTION] The bonus word

bool wGameScreen::HasUncollectedLetter()
{
    // Relies on the order of the states: those up to STATE_FLYING count as not collected. An empty
    // list gives false.
    return std::any_of(mWordLetters.begin(), mWordLetters.end(),
                       [](const gWordLetter* theLetter)
                       { return theLetter->State <= gWordLetter::STATE_FLYING; });
}

gWordLetter* wGameScreen::FindUncollectedLetter(const vpwString& theText)
{
    // A letter that is already flying is passed over, so a second flyer isn't sent to the same
    // place. If a letter occurs twice, the first empty one wins.
    for (gWordLetter* letter : mWordLetters)
        if (letter->State == gWordLetter::STATE_EMPTY && letter->Letter.Equals(theText.Text()))
            return letter;
    return nullptr;
}

vpwString wGameScreen::RandomLetter()
{
    static const char LETTERS[] = "TOMA";
    // The range of 4 covers the letters and leaves out the closing zero; the length of 1 takes a
    // single character.
    return vpwString(&LETTERS[App->RandomInt(4)], 1);
}

void wGameScreen::CollectLetter(gWordLetter* theLetter)
{
    // A letter collected before is ignored, so a second call can't repeat the poof or complete the
    // word again.
    if (theLetter == nullptr || theLetter->State > gWordLetter::STATE_FLYING)
        return;
    // This has to come before HasUncollectedLetter, or the letter would count itself as missing.
    theLetter->SetState(gWordLetter::STATE_COLLECTED);
    wSprite* poof =
        AddEffect(IMAGE_GAME_BONUS_POOF_ID, false, KIND_LETTER_POOF, theLetter->X + theLetter->Width / 2,
                  theLetter->Y + theLetter->Height / 2, false);
    AddPlayfieldWidget(poof);
    if (HasUncollectedLetter())
    {
        PlayResourceSound(SOUND_GAME_LETTER_ID);
        return;
    }
    // The word is complete. LevelEnd and ContinueAfterLevel read this flag to go to the bonus
    // level, while UpdateFirstHalf plays the wiper's glitters.
    mBonusLevelNext = true;
    mWordGlitterWiper = new cRampFunction(App, false, 100, cRampFunction::RAMP_UP);
    mWordGlitterWiper->Play();
    PlayResourceSound(SOUND_GAME_WORD_ID);
}

// [SECTION] The pause animation

void wGameScreen::SetPlayfieldAlpha(int32_t theAlpha)
{
    // The rainbow rests at its dim alpha, so it is scaled from there: theAlpha 128 with a dim
    // alpha of 100 gives 50.
    SetAlpha(mRainbow, theAlpha * App->Config().mRainbowDimAlpha / 255);
    // Uses theAlpha where LayoutLockBar uses 255, so at full alpha both give the same glow.
    if (mLockBarGlower != nullptr)
        SetAlpha(mLockBarGlow, RoundToInt(mLockBarGlower->Value() * theAlpha));
    SetAlpha(mSunBeams, theAlpha);
    mGame->SetTint(theAlpha);
    // Among the children, just the flying objects, poofs and word letters fade here. SetPauseTint
    // colours the scenery.
    for (cAsset* child = Children.First(); child != nullptr; child = Children.Next(child))
    {
        switch (child->AssetId)
        {
        case ASSET_SCORE_FLYER:
        case KIND_SCREEN_POOF:
        case ASSET_BONUS_FLYER:
        case KIND_LETTER_POOF:
        case ASSET_LETTER_FLYER:
        case ASSET_KEY_FLYER:
        case ASSET_WORD_LETTER:
            SetAlpha(child, theAlpha);
            break;
        default:
            break;
        }
    }
}

void wGameScreen::SetPauseTint(double theValue)
{
    const cConfiguration& config = App->Config();
    auto tint = [&](cAsset* theAsset, const Color& theColor)
    {
        if (theAsset == nullptr)
            return;
        Color color = Blend(theColor, theValue);
        // Keeps the alpha set by SetAlpha, so tinting doesn't undo a fade.
        color.mAlpha = theAsset->ColorizeColor.mAlpha;
        if (color == theAsset->ColorizeColor)
            return;
        theAsset->ColorizeColor = color;
        if (Widget* widget = dynamic_cast<Widget*>(theAsset))
            widget->MarkDirty();
    };
    tint(mAir, config.mAirColor);
    tint(mCloudLeft, config.mAirColor);
    tint(mCloudRight, config.mAirColor);
    tint(mForegroundRight, config.mForegroundColor);
    tint(mForegroundBottom, config.mForegroundColor);
    tint(mCarrot, config.mForegroundColor);
    tint(mLantern, config.mForegroundColor);
    tint(mEmitter, config.mEmitterColor);
    for (cAsset* sun : std::initializer_list<cAsset*>{mSun, mSunIrisLeft, mSunIrisRight, mSunEyelids})
        tint(sun, config.mSunColor);
}

void wGameScreen::PlaySunZZZ(bool theForwards)
{
    mSunZZZ->SetVisible(true);
    mSunZZZ->SetDirection(theForwards ? 1 : -1);
    mSunZZZ->Rewind();
    mSunZZZ->Play();
    mSunZZZ->MarkDirty();
}

bool wGameScreen::StepSunZZZ()
{
    // Reports whether the animation still runs and moves nothing itself.
    return mSunZZZ->IsPlaying();
}

void wGameScreen::HideSunZZZ()
{
    mSunZZZ->Stop();
    mSunZZZ->SetVisible(false);
}

} // namespace Rada
