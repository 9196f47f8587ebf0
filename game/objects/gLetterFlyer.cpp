/*
 * Carries a letter from a flower's place on the track to its slot in the bonus word, where the
 * screen collects it. The constructor marks the slot as flying and picks a flight time from the
 * distance; Update advances the flight, drops glitter and delivers. Place looks up both ends
 * afresh, so the flight follows a start or slot that moves. After a restore, WordLetter is filled
 * in later through the screen's pending references.
 */
#include "objects/gLetterFlyer.h"

#include "app/GameApp.h"
#include "core/cArchive.h"
#include "core/cRampFunction.h"
#include "graphics/Image.h"
#include "objects/gBall.h"
#include "objects/gEffect.h"
#include "objects/gGame.h"
#include "objects/gWordLetter.h"
#include "objects/wGameScreenInterface.h"
#include "objects/wSprite.h"
#include "vpwMath.h"
#include "vpwXMLEntity.h"

#include <algorithm>
#include <cmath>

namespace Rada
{

namespace
{
const char* BonusImageFor(const vpwString& theLetter)
{
    if (theLetter.Equals("T"))
        return "IMAGE_GAME_BONUS_T";
    if (theLetter.Equals("O"))
        return "IMAGE_GAME_BONUS_O";
    if (theLetter.Equals("M"))
        return "IMAGE_GAME_BONUS_M";
    // Serves "A" and also any letter not matched above.
    return "IMAGE_GAME_BONUS_A";
}
} // namespace

gLetterFlyer::gLetterFlyer(GameApp* theApp, gGame* theGame)
    : gSpriteFlyer(theApp, theGame, ASSET_LETTER_FLYER)
{
}

gLetterFlyer::gLetterFlyer(gGame* theGame, gBall* theBall, gWordLetter* theLetter)
    : gLetterFlyer(theGame->mApp, theGame)
{
    StartX = theBall->PosX;
    StartY = 0.0;
    // Without the image, StartWidth and StartHeight keep their initial values.
    if (const Image* image = App->GetImageResource(BonusImageFor(theBall->LetterBonusLetter)))
    {
        StartWidth = image->GetCelWidth();
        StartHeight = image->GetCelHeight();
    }
    WordLetter = theLetter;
    // theLetter must not be null here, though Place copes with a missing one.
    WordLetter->SetState(gWordLetter::STATE_FLYING);
    AdoptSprite(new wSprite(App, App->GetImageResource(gWordLetter::ImageFor(theBall->LetterBonusLetter))));
    double x = 0.0;
    double y = 0.0;
    theGame->TrackPoint(StartX, StartY, x, y);
    const double length =
        std::hypot(WordLetter->X + WordLetter->Width * 0.5 - x, WordLetter->Y + WordLetter->Height * 0.5 - y);
    // Longer paths take longer, at 0.2 ticks per pixel: 300 pixels take 60 ticks, while 30 pixels
    // would give 6 and are raised to 10.
    const int32_t ticks = std::max(10, static_cast<int32_t>(Round(0.2 * length)));
    MoveFunction = new cRampFunction(App, false, ticks, cRampFunction::RAMP_UP);
    MoveFunction->Play();
    Place();
}

void gLetterFlyer::Place()
{
    if (mGame == nullptr)
        return;
    double startX = 0.0;
    double startY = 0.0;
    mGame->TrackPoint(StartX, StartY, startX, startY);
    // Until WordLetter is known the end equals the start, so the flyer stays at its starting point
    // whatever Along returns.
    double endX = startX;
    double endY = startY;
    if (WordLetter != nullptr)
    {
        endX = WordLetter->X + WordLetter->Width * 0.5;
        endY = WordLetter->Y + WordLetter->Height * 0.5;
    }
    const double f = Along();
    const int32_t left = static_cast<int32_t>(Round(startX + (endX - startX) * f - Width * 0.5));
    const int32_t top = static_cast<int32_t>(Round(startY + (endY - startY) * f - Height * 0.5));
    if (left != X || top != Y)
        MoveTo(left, top);
}

void gLetterFlyer::Update()
{
    Widget::Update();
    if (mGame == nullptr || mGame->mPaused || IsBehindDialog())
        return;
    if (MoveOn())
    {
        // Counts down to one glitter per GLITTER_TICKS moving ticks. A restored value of zero or
        // less glitters on the next such tick and is then reset.
        if (--GlitterTimeout <= 0)
        {
            GlitterTimeout = GLITTER_TICKS;
            gEffect::PlayOnce(App, mGame->mScreen, "IMAGE_GAME_LASER_GLITTER", X + Width / 2, Y + Height / 2);
        }
        if (!MoveEnded())
            return;
    }
    gGame* game = mGame;
    // Marks the letter as delivered: a later Update returns at its first check, so it is not
    // collected twice.
    mGame = nullptr;
    if (game->mScreen != nullptr)
    {
        game->mScreen->CollectLetter(WordLetter);
        game->mScreen->RemovePlayfieldObject(this);
    }
}

void gLetterFlyer::Serialize(cArchive& theArchive)
{
    cContainer::Serialize(theArchive);
    const bool reading = theArchive.Reading();
    if (reading)
        AssetId = ASSET_LETTER_FLYER;
    theArchive.Value("StartX", StartX);
    theArchive.Value("StartY", StartY);
    theArchive.Value("StartWidth", StartWidth);
    theArchive.Value("StartHeight", StartHeight);
    theArchive.Value("GlitterTimeout", GlitterTimeout);
    std::unique_ptr<cResolver> letter = theArchive.Reference("WordLetterId", WordLetter, ASSET_WORD_LETTER);
    SerializeFlight(theArchive);
    if (!reading)
        return;
    // These are track coordinates, not pixels; Place converts them with TrackPoint.
    for (double* value : {&StartX, &StartY})
        *value = std::isfinite(*value) ? std::clamp(*value, -1000.0, 1000.0) : 0.0;
    // Ownership of the resolver passes to the screen; if there is none, the unique_ptr frees it.
    if (letter != nullptr && mGame != nullptr && mGame->mScreen != nullptr)
        mGame->mScreen->AddPendingReference(letter.release());
}

} // namespace Rada
