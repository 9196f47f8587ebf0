// gLetterFlyer: a collected letter flying in a straight line from its flower
// to its place in the bonus word; on arrival the screen collects the letter.
// It stands still while the game is paused or a dialog is open, and throws
// off a sparkle now and then on its way.
#pragma once

#include "objects/gSpriteFlyer.h"

#include <cstdint>

namespace Rada
{

class cArchive;

class gBall;
class gGame;
class gWordLetter;

class gLetterFlyer : public gSpriteFlyer
{
public:
    // Ticks between the sparkles it throws off.
    static constexpr int32_t GLITTER_TICKS = 4;

    // From theBall's place to theLetter, which becomes "flying".
    gLetterFlyer(gGame* theGame, gBall* theBall, gWordLetter* theLetter);
    // An empty flyer of theGame, to be filled by Serialize.
    gLetterFlyer(GameApp* theApp, gGame* theGame);

    void Update() override;
    void Serialize(cArchive& theArchive) override;

    // The flower's track distance and lateral, and its letter image's size.
    double StartX = 0.0;
    double StartY = 0.0;
    int32_t StartWidth = 0;
    int32_t StartHeight = 0;
    int32_t GlitterTimeout = GLITTER_TICKS;
    gWordLetter* WordLetter = nullptr;

protected:
    void Place() override;
};

} // namespace Rada
