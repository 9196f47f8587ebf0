// gMoveFinder: the swap a good player would make now. On a train at rest it
// plays every allowed swap out on a gRowModel and takes the one that clears
// the most, chains and combos first; when no single swap makes a run it looks
// a swap ahead for one that prepares a run, and otherwise moves three flowers
// of a colour together step by step. A puzzle is searched, nearest
// positions first, for a way to clear the whole row without stranding a colour. The level tool and
// the computer player behind the mouse both use it.
//
//     gBall* from = nullptr; gBall* to = nullptr;
//     if (gMoveFinder::FindMove(game, from, to)) drag from onto to;
//
// It is deterministic: the same board gives the same move.
#pragma once

#include "rules/gRowModel.h"

#include <cstdint>

namespace Rada
{

class gBall;
class gBoard;
class gTrain;

class gMoveFinder
{
public:
    // Swaps looked ahead for a run when no single swap makes one; beyond
    // that the finder gathers three flowers of a colour step by step.
    static constexpr int32_t PREPARE_DEPTH = 2;
    // The puzzle search's limit: positions looked at for one move.
    static constexpr int32_t PUZZLE_POSITIONS = 100000;

    // The best swap: theFrom is to be dragged onto its neighbour theTo. False
    // when the game is not being played, every train is busy, or no swap can
    // lead to a run.
    static bool FindMove(const gBoard& theBoard, gBall*& theFrom, gBall*& theTo);
    // The flowers of a train as the model sees them.
    static gRowModel RowOf(const gTrain& theTrain);
    // The model's best swap on a row (its rear place), or -1. thePuzzle asks
    // for a whole cleared row: the first swap of a way to it, or, when none is
    // found, the swap the other games would make.
    static int32_t BestSwap(const gRowModel& theRow, bool thePuzzle);
    // A step that brings three flowers of a colour nearer together (the
    // outer one of the closest three moves in), or -1 when none can move.
    static int32_t GatherSwap(const gRowModel& theRow);
};

} // namespace Rada
