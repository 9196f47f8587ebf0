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
    return "IMAGE_GAME_BONUS_A";
}
} // namespace

gLetterFlyer::gLetterFlyer(GameApp* theApp, gGame* theGame) : wAssetWidget<cContainer>(theApp), mGame(theGame)
{
    AssetId = ASSET_LETTER_FLYER;
    HasAlpha = true;
    MouseVisible = false;
}

gLetterFlyer::gLetterFlyer(gGame* theGame, gBall* theBall, gWordLetter* theLetter)
    : gLetterFlyer(theGame->mApp, theGame)
{
    StartX = theBall->PosX;
    StartY = 0.0;
    if (const Image* image = App->GetImageResource(BonusImageFor(theBall->LetterBonusLetter)))
    {
        StartWidth = image->GetCelWidth();
        StartHeight = image->GetCelHeight();
    }
    WordLetter = theLetter;
    WordLetter->SetState(gWordLetter::STATE_FLYING);
    Sprite = new wSprite(App, App->GetImageResource(gWordLetter::ImageFor(theBall->LetterBonusLetter)));
    Sprite->Container = this;
    SetBounds(X, Y, Sprite->Width, Sprite->Height);
    double x = 0.0;
    double y = 0.0;
    theGame->TrackPoint(StartX, StartY, x, y);
    const double length =
        std::hypot(WordLetter->X + WordLetter->Width * 0.5 - x, WordLetter->Y + WordLetter->Height * 0.5 - y);
    const int32_t ticks = std::max(10, static_cast<int32_t>(Round(0.2 * length)));
    MoveFunction = new cRampFunction(App, false, ticks, cRampFunction::RAMP_UP);
    MoveFunction->Play();
    Place();
}

gLetterFlyer::~gLetterFlyer()
{
    DropSprite();
}

void gLetterFlyer::DropSprite()
{
    if (Sprite == nullptr)
        return;
    Sprite->Container = nullptr;
    delete Sprite;
    Sprite = nullptr;
}

void gLetterFlyer::Place()
{
    if (mGame == nullptr)
        return;
    double startX = 0.0;
    double startY = 0.0;
    mGame->TrackPoint(StartX, StartY, startX, startY);
    double endX = startX;
    double endY = startY;
    if (WordLetter != nullptr)
    {
        endX = WordLetter->X + WordLetter->Width * 0.5;
        endY = WordLetter->Y + WordLetter->Height * 0.5;
    }
    const double f = MoveFunction ? MoveFunction->Value() : 1.0;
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
    if (MoveFunction && !MoveFunction->IsAtEnd())
    {
        MoveFunction->Play();
        MoveFunction->Advance();
        Place();
        if (--GlitterTimeout <= 0)
        {
            GlitterTimeout = GLITTER_TICKS;
            gEffect::PlayOnce(App, mGame->mScreen, "IMAGE_GAME_LASER_GLITTER", X + Width / 2, Y + Height / 2);
        }
        if (!MoveFunction->IsAtEnd())
            return;
    }
    gGame* game = mGame;
    mGame = nullptr;
    if (game->mScreen != nullptr)
    {
        game->mScreen->CollectLetter(WordLetter);
        game->mScreen->RemovePlayfieldObject(this);
    }
}

void gLetterFlyer::Draw(Graphics* theGraphics)
{
    if (Sprite != nullptr)
        Sprite->DrawAsWidget(theGraphics);
}

int32_t gLetterFlyer::OnSignal(int32_t theSignal, intptr_t theData)
{
    if (theSignal == SIGNAL_ASSET_DESTROYED && reinterpret_cast<cAsset*>(theData) == Sprite)
        Sprite = nullptr;
    else if (theSignal == SIGNAL_ASSET_MOVED || theSignal == SIGNAL_ASSET_CHANGED)
        MarkDirty();
    return 0;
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
    wSprite::SerializeChild(theArchive, "Sprite", Sprite, this);
    theArchive.Function("MoveFunction", MoveFunction);
    if (!reading)
        return;
    for (double* value : {&StartX, &StartY})
        *value = std::isfinite(*value) ? std::clamp(*value, -1000.0, 1000.0) : 0.0;
    if (letter != nullptr && mGame != nullptr && mGame->mScreen != nullptr)
        mGame->mScreen->AddPendingReference(letter.release());
}

} // namespace Rada
