// gPuzzleGame: the puzzle mode. A level is one row of flowers built by the
// puzzle generator from the level's settings; no flower is ever added, so a
// colour left with one or two flowers ends the game (the refill's type 0),
// and clearing the row ends the level. Puzzles score nothing.
#pragma once

#include "objects/gGame.h"

#include <vector>

namespace Rada
{

class gPuzzleGame : public gGame
{
public:
    gPuzzleGame(GameApp* theApp, vpwXMLDocument* theLevels);

    void ResetLevelCounters() override;
    void StartLevel() override;
    void ScorePoof(int32_t, int32_t, int32_t, double, bool) override {}
    void RefreshHud() override;

    // Builds the level's row into theTrain (exposed for the generator's tests).
    void BuildRow(gTrain* theTrain);

private:
    // A random permutation of the level's colour indices.
    std::vector<int32_t> ShuffledColours();
    // Two different places among the row's theCount flowers (both the rear end
    // of an empty row); place 0 stands for the rear end.
    void ChooseAnchors(gTrain* theTrain, gBall*& theFirst, gBall*& theSecond);
    // A new flower of the row, put directly behind theAnchor (the rear end when null).
    gBall* Insert(gTrain* theTrain, gBall* theAnchor, int32_t theType, int32_t theColour);
    void PlaceForces(gTrain* theTrain);
};

} // namespace Rada
