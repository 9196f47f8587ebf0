// gHelpGame: the small board of a help page, played by the page's scripted
// cursor. Its kind (the page's "function") chooses the row it shows; each
// flower of the row has its place in the row, 1, 2 ... from the rear, as its
// DemoId, by which the script names it (its asset kind stays that of a
// flower). The flowers take no mouse (the cursor drags them through the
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

    // The flower at place theNumber of the row as it was laid out (1 = rearmost), or none once it has gone.
    gBall* RowFlower(int32_t theNumber) const;

    int32_t mKind;
};

} // namespace Rada
