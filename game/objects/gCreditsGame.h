// gCreditsGame: the self-running board behind the credits. For each credit
// of the texts file two trains of five flowers of one colour meet and vanish;
// as they vanish the credit's name is written around the track, and its role
// rises from the poof. When the role has faded the next credit follows; after
// the last one the screen gets SIGNAL_BALL_HIDDEN, which ends the credits.
// The flowers take no mouse; there is no music, timer or heads-up text.
#pragma once

#include "objects/gGame.h"

#include <vector>

namespace Rada
{

class wTextBox;

class gCreditsGame : public gGame
{
public:
    // The credits come from the "Credits" element of the application's texts
    // (each "credit" child in order); a text file without them is an error.
    gCreditsGame(GameApp* theApp, vpwXMLDocument* theLevels);
    ~gCreditsGame() override;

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

    // The credit shown now (0-based), and the letters written for it.
    size_t mCredit = 0;
    std::vector<wTextBox*> mLetters;

private:
    void WriteName();
    void ClearName();

    std::vector<vpwXMLEntity*> mCredits;
};

} // namespace Rada
