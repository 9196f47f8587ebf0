// gBall: drawing, the per-tick update and the mouse.
#include "objects/gBall.h"

#include "app/GameApp.h"
#include "graphics/Graphics.h"
#include "graphics/Image.h"
#include "objects/ImageDrawing.h"
#include "objects/gBoard.h"
#include "objects/gTrain.h"
#include "objects/wGameScreenInterface.h"
#include "objects/wSprite.h"
#include "rules/gColorMask.h"
#include "vpwMath.h"
#include "widgets/WidgetManager.h"

#include <algorithm>
#include <cmath>

namespace Rada
{

namespace
{
// Gives the resource name of the icon for a bonus. The direction matters only to the laser and the
// letter only to the letter bonus; a value without an icon, BONUS_NONE included, gives null.
const char* BonusImage(int32_t theBonus, int32_t theDirection, const vpwString& theLetter)
{
    switch (theBonus)
    {
    case gBall::BONUS_COIN:
        return "IMAGE_GAME_BONUS_COIN";
    case gBall::BONUS_JEWEL:
        return "IMAGE_GAME_BONUS_JEWEL";
    case gBall::BONUS_KEY:
        return "IMAGE_GAME_BONUS_KEY";
    case gBall::BONUS_LASER:
        // Only DIRECTION_BACKWARD picks the left-hand icon, so DIRECTION_NONE shows the right-hand
        // one just as DIRECTION_FORWARD does.
        return theDirection == gBall::DIRECTION_BACKWARD ? "IMAGE_GAME_BONUS_LASER_LEFT"
                                                         : "IMAGE_GAME_BONUS_LASER_RIGHT";
    case gBall::BONUS_COLOR_CRACKER:
        return "IMAGE_GAME_BONUS_COLOR_CRACKER";
    case gBall::BONUS_SHUFFLE:
        return "IMAGE_GAME_BONUS_SHUFFLE";
    case gBall::BONUS_LETTER:
        if (theLetter.Equals("T"))
            return "IMAGE_GAME_BONUS_T";
        if (theLetter.Equals("O"))
            return "IMAGE_GAME_BONUS_O";
        if (theLetter.Equals("M"))
            return "IMAGE_GAME_BONUS_M";
        // Any letter other than T, O or M, even an empty one, ends up as the A icon.
        return "IMAGE_GAME_BONUS_A";
    case gBall::BONUS_FORCE_LEFT:
        return "IMAGE_GAME_BONUS_FORCE_LEFT";
    case gBall::BONUS_FORCE_RIGHT:
        return "IMAGE_GAME_BONUS_FORCE_RIGHT";
    default:
        return nullptr;
    }
}

// Tells which icons point along the track and so must be rotated with it; the others are drawn
// upright.
bool TurnsWithTrack(int32_t theBonus)
{
    return theBonus == gBall::BONUS_LASER || theBonus == gBall::BONUS_FORCE_LEFT ||
           theBonus == gBall::BONUS_FORCE_RIGHT;
}
} // namespace

// [SECTION] Drawing

void gBall::Draw(Graphics* theGraphics)
{
    // This exit has to stay ahead of BeginPlayfieldDraw, because a return after it would skip the
    // matching EndPlayfieldDraw.
    if (Hidden || !IsOnTrack() || Body == nullptr)
        return;
    if (Game->mScreen != nullptr)
        Game->mScreen->BeginPlayfieldDraw(theGraphics);
    const int32_t alpha = ColorizeColor.mAlpha;
    auto tint = [&](int32_t theMask)
    {
        // A mask with a negative index falls back to entry 0 instead of reading in front of the
        // colour table. The theme colour's own alpha is then replaced by the flower's, so a fade
        // reaches the body too.
        Color color = Game->mLook.FlowerColors[std::max(gColorMask::ToIndex(theMask), 0)];
        color.mAlpha = alpha;
        Body->ColorizeColor = color;
    };
    if (IsNormal())
    {
        tint(FirstColor);
        Body->DrawAsWidget(theGraphics);
    }
    else if (IsDouble())
    {
        // A double is the same body drawn twice, each time clipped to one half. The saved clip is
        // put back after each half, so the second starts from the full area and later drawing is
        // not cut. With Width 45 the left half gets 22 pixels and the right half 23.
        const Rect saved = theGraphics->GetClipRect();
        const int32_t half = Width / 2;
        tint(FirstColor);
        theGraphics->ClipRect(Rect(0, 0, half, Height));
        Body->DrawAsWidget(theGraphics);
        theGraphics->SetClipRect(saved);
        tint(SecondColor);
        theGraphics->ClipRect(Rect(half, 0, Width - half, Height));
        Body->DrawAsWidget(theGraphics);
        theGraphics->SetClipRect(saved);
    }
    else
    {
        // Jokers and bombs have no single flower colour, so white resets whatever tint the body
        // last had.
        Body->ColorizeColor = Color(255, 255, 255, alpha);
        Body->DrawAsWidget(theGraphics);
    }
    // A bonus icon takes the place of the eyes, so the two are never drawn together.
    if (Bonus != BONUS_NONE)
        DrawBonus(theGraphics);
    else if (Eyes != nullptr)
    {
        Eyes->ColorizeColor.mAlpha = alpha;
        Eyes->DrawAsWidget(theGraphics);
    }
    if (App->mFlowerSymbols)
        DrawSymbols(theGraphics);
    if (Game->mScreen != nullptr)
        Game->mScreen->EndPlayfieldDraw(theGraphics);
}

void gBall::DrawSymbols(Graphics* theGraphics)
{
    if (!IsNormal() && !IsDouble())
        return;
    Image* symbols = mSymbols;
    if (symbols == nullptr)
        return;
    const int32_t size = symbols->GetCelWidth();
    // A bonus or a padlock covers the middle of the flower: its marks move
    // out to the corners beside the shackle (the padlock is drawn over the
    // flower) or below the bonus, leaving both whole.
    const bool covered = Bonus != BONUS_NONE || IsLocked();
    // With Height 40 and a mark of 10, the top is 29 when there are eyes and 15 without. A lock
    // moves it to 0 and a bonus to 30; the lock is tested first, so it wins when a flower has
    // both.
    int32_t top = Eyes != nullptr ? Height - size - 1 : (Height - size) / 2;
    if (IsLocked())
        top = 0;
    else if (covered)
        top = Height - size;
    auto draw = [&](int32_t theMask, int32_t theCentreX)
    {
        const int32_t cel = gColorMask::ToIndex(theMask);
        if (cel >= 0 && cel < symbols->GetCelCount())
            theGraphics->DrawImageCel(symbols, theCentreX - size / 2, top, cel);
    };
    if (IsNormal())
        draw(FirstColor, covered ? Width - size / 2 : Width / 2);
    else if (covered)
    {
        // The lambda takes the centre of the mark, so size / 2 puts its left edge at 0, flush with
        // the corner.
        draw(FirstColor, size / 2);
        draw(SecondColor, Width - size / 2);
    }
    else
    {
        // Each half shows its own colour's mark, in the middle of that half.
        draw(FirstColor, Width / 4);
        draw(SecondColor, Width - Width / 4);
    }
}

void gBall::DrawBonus(Graphics* theGraphics)
{
    if (Image* ring = mBonusTimer)
    {
        const double t = BonusTimer ? BonusTimer->Value() : 0.0;
        // Scaling by the count less one keeps the last cel in range: with 11 cels, 0.5 gives cel 5
        // and 1.0 gives cel 10. Without a timer the ring stays on cel 0.
        const int32_t cel = static_cast<int32_t>(Round(t * (ring->GetCelCount() - 1)));
        theGraphics->DrawImageCel(ring, (Width - ring->GetCelWidth()) / 2,
                                  (Height - ring->GetCelHeight()) / 2, cel);
    }
    Image* image = App->GetImageResource(BonusImage(Bonus, Direction, LetterBonusLetter));
    if (image == nullptr)
        return;
    const int32_t left = (Width - image->GetWidth()) / 2;
    const int32_t top = (Height - image->GetHeight()) / 2;
    if (TurnsWithTrack(Bonus))
    {
        theGraphics->Translate(left, top);
        // The swap's temporary offset is included, so the icon follows the bends while the flower
        // is on its way to another place.
        ImageDrawing::DrawWhole(theGraphics, image, Game->TrackAngle(PosX + ModPosX));
        theGraphics->Translate(-left, -top);
    }
    else
        theGraphics->DrawImage(image, left, top);
}

// [SECTION] Update and input

void gBall::Update()
{
    Widget::Update();
    if (Dead)
        return;
    if (Poofing && Glitter == nullptr)
    {
        // A restored poof whose animation could not be restored ends now.
        FinishPoof();
        return;
    }
    if (Body != nullptr)
        Body->Update();
    PlaceJokerCap();
    if (Bonus != BONUS_NONE && BonusTimer && BonusTimer->IsPlaying())
    {
        // A bonus whose timer runs out is simply cleared here, without being collected. A bonus
        // with no timer, or one that is not playing, stays.
        BonusTimer->Advance();
        if (BonusTimer->IsAtEnd())
            Bonus = BONUS_NONE;
        MarkDirty();
    }
    if (IsLocked())
    {
        if (LockMoveFunction && !LockMoveFunction->IsAtEnd())
        {
            LockMoveFunction->Advance();
            PlaceLock();
        }
        // Leaving here keeps a locked flower from ever starting a drag, whether or not its padlock
        // is still flying in.
        return;
    }
    if (IsDown && AcceptsMouse && Game->IsInteractive())
        RequestDragSwap();
}

// Turns the pointer's position into a distance along the track and asks for a swap with the flower
// of this train nearest to it. The lateral value is not used, so the pointer may stray sideways.
// While the pointer is still nearest to this flower, nothing is requested.
void gBall::RequestDragSwap()
{
    if (Train == nullptr || Poofing)
        return;
    double distance = 0.0;
    double lateral = 0.0;
    Game->TrackCoords(Game->MouseX(), Game->MouseY(), distance, lateral);
    gBall* nearest = Train->NearestBall(distance);
    if (nearest != this)
        Game->RequestSwap(this, nearest);
}

void gBall::HandleMouseEnter()
{
    Widget::HandleMouseEnter();
    if (Body != nullptr && Game->IsInteractive())
        Body->Play();
}

void gBall::HandleMouseLeave()
{
    Widget::HandleMouseLeave();
    if (Body != nullptr)
    {
        // Unlike the start in HandleMouseEnter, this does not ask IsInteractive, so an animation
        // begun earlier still stops if play was suspended meanwhile.
        Body->Stop();
        Body->Rewind();
    }
    MarkDirty();
}

// The hit area is a circle around the body's centre, not the widget's rectangle. For a 40 by 40
// body the radius is 20, and a point 12 across and 16 down from the centre, exactly 20 away, is
// already outside.
bool gBall::Contains(int32_t theX, int32_t theY)
{
    const int32_t bodyWidth = Body != nullptr ? Body->Width : Width;
    const int32_t bodyHeight = Body != nullptr ? Body->Height : Height;
    const double dx = theX - (X + bodyWidth * 0.5);
    const double dy = theY - (Y + bodyHeight * 0.5);
    return std::sqrt(dx * dx + dy * dy) < std::min(bodyWidth, bodyHeight) * 0.5;
}

void gBall::HandleRemoved(WidgetManager* theManager)
{
    Widget::HandleRemoved(theManager);
    // The joker's cap is a separate widget on the screen, so it must be taken off along with its
    // flower.
    if (JokerCap != nullptr && JokerCap->Manager != nullptr)
        JokerCap->Manager->Remove(JokerCap);
}

} // namespace Rada
