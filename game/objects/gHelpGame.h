// gHelpGame: the small board of a help page, played by the page's scripted
// cursor. Its kind (the page's "function") chooses the row it shows; each
// flower of the row has the asset id 1001, 1002 ... from the rear, which the
// script names. The flowers take no mouse (the cursor drags them through the
// game's mouse position); there is no music, timer or heads-up text. A poof's
// middle and end reach the help screen as signals.
#pragma once

#include "objects/gGame.h"

#include <vector>

namespace Rada
{

class gHelpGame : public gGame
{
public:
    enum
    {
        HELP_DRAG = 1,
        HELP_SERIE = 2,
        HELP_DOUBLE = 3,
        HELP_JOKER = 4,
        HELP_BOMB = 5,
        HELP_PUZZLE = 6,
        HELP_TRIPLET = 7,
    };
    // The asset id of the row's first (rearmost) flower.
    static constexpr int32_t FIRST_FLOWER_ID = 1001;

    // theFunction names the kind ("drag", "serie", "double", "joker", "bomb",
    // "puzzle", "triplet"); any other fails the assertion "false".
    gHelpGame(GameApp* theApp, vpwXMLDocument* theLevels, const vpwString& theFunction);

    static int32_t KindOf(const vpwString& theFunction);

    void ResetLevelCounters() override;
    void StartLevel() override;
    void StartMusic() override {}
    void StopMusic() override {}
    bool IsInteractive() const override { return false; }
    void ScorePoof(int32_t thePoofCount, int32_t theChain, int32_t theCombo, double theCentre,
                   bool theCracked) override;
    void RefreshHud() override {}
    void Tick() override {}
    int32_t OnSignal(int32_t theSignal, intptr_t theData) override;

    // The flower of the row with asset id FIRST_FLOWER_ID - 1 + theNumber, or none once it has gone.
    gBall* RowFlower(int32_t theNumber) const;

    int32_t mKind;
};

} // namespace Rada
