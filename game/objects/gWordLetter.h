// gWordLetter: one letter of the bonus word "TOMOMA" beside the action
// game's track. It starts empty (shown faintly), is marked while a letter
// flies to it, and is shown in full once the screen has collected it.
#pragma once

#include "core/cContainer.h"
#include "objects/wAssetWidget.h"
#include "vpwString.h"

#include <cstdint>

namespace Rada
{

class cArchive;

class gGame;
class wSprite;

class gWordLetter : public wAssetWidget<cContainer>
{
public:
    enum
    {
        STATE_EMPTY = 0,
        STATE_FLYING = 1, // a letter is on its way
        STATE_COLLECTED = 2,
    };
    // Alpha of a letter not collected yet.
    static constexpr int32_t EMPTY_ALPHA = 70;

    gWordLetter(GameApp* theApp, gGame* theGame, const vpwString& theLetter);
    // An empty letter, to be filled by Serialize.
    gWordLetter(GameApp* theApp, gGame* theGame);
    ~gWordLetter() override;

    void SetState(int32_t theState);
    // The image of a letter of the word: T, O and M have their own, any other A's.
    static const char* ImageFor(const vpwString& theLetter);

    void Draw(Graphics* theGraphics) override;
    int32_t OnSignal(int32_t theSignal, intptr_t theData) override;
    void Serialize(cArchive& theArchive) override;

    wSprite* Sprite = nullptr;
    int32_t State = STATE_EMPTY;
    vpwString Letter;

private:
    void CreateSprite();
    void DropSprite();
};

} // namespace Rada
