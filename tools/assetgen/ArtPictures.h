// ArtPictures: the larger composed pictures: the emitter and the game
// screen's foreground frames, the title background, loading bar, logo and
// credits, the help pictures, the joker's cap, and the bonus icons of the
// flowers.
#pragma once
#include "ArtShapes.h"
#include "Canvas.h"
#include "ResourceEntry.h"

namespace Rada::Art
{
// What a flower's bonus icon shows.
enum class BonusArt
{
    COIN,
    JEWEL,
    KEY,
    COLOR_CRACKER,
    LASER_LEFT,
    LASER_RIGHT,
    FORCE_LEFT,
    FORCE_RIGHT,
    SHUFFLE,
    LETTER,
};

void Emitter(Canvas& c, Theme theme);
void GameForegroundBottom(Canvas& c, Theme theme);
void GameForegroundRight(Canvas& c, Theme theme);
void TintedFlower(Canvas& c, double cx, double cy, double r, const Rgb& tint);
void TitleBackground(Canvas& c);
void LoadingBar(Canvas& c);
void Logo(Canvas& c);
void Credits(Canvas& c);
void HelpPicture(Canvas& c, bool theSwap);
void JokerCap(Canvas& c, double ox, double oy, double scale);
// The bonus icon of a flower, drawn at a given size (used at flower size on
// the board and larger in the help pages); theLetter only for BonusArt::LETTER.
void BonusIcon(Canvas& c, BonusArt theKind, double cx, double cy, double size,
               const BonusLetter* theLetter = nullptr);
} // namespace Rada::Art
