// wGameCompleteDialog: the end of a whole game: a message that says how the
// score placed (with the final score under it when one is given), and ten
// flowers that hop along the bottom of the panel, swaying from side to side
// across its width; they start spread out over it, half of them heading
// each way. Its buttons' signals go straight to the game screen: Menu,
// Scores (not after a puzzle game) and Play again.
//
//     app->ShowDialog(new wGameCompleteDialog(app, highscoreType, false, screen, score));
#pragma once

#include "dialogs/wMessageBox.h"

#include <array>

namespace Rada
{

class cMover;

class wGameCompleteDialog : public wMessageBox
{
public:
    static constexpr int32_t FLOWER_COUNT = 10;
    // The flowers hop this many of their heights high.
    static constexpr int32_t HOP_HEIGHTS = 4;

    // theHighscoreType is how the game's score placed: 0 not in the table,
    // 1 in the top ten, 2 the best (any other is a programming error). A
    // negative theScore shows no score line (a puzzle game scores nothing).
    wGameCompleteDialog(GameApp* theApp, int32_t theHighscoreType, bool thePuzzle, cSignalListener* theScreen,
                        int32_t theScore = -1);

    cMover* Flower(int32_t theIndex) const { return mFlowers[static_cast<size_t>(theIndex)]; }
    int32_t FlowerWidth() const { return mFlowerWidth; }
    int32_t FlowerHeight() const { return mFlowerHeight; }

    int32_t ContentPreferredWidth() override;
    int32_t ContentHeight(int32_t theWidth) override;

protected:
    void LayoutChildren() override;

private:
    // The theIndex-th of the ten flowers.
    cMover* MakeFlower(int32_t theIndex);

    std::array<cMover*, FLOWER_COUNT> mFlowers{};
    int32_t mFlowerWidth = 0;
    int32_t mFlowerHeight = 0;
};

} // namespace Rada
