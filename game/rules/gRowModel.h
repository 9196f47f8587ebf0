// gRowModel: a train of flowers reduced to what decides runs: each flower's
// colours, and whether it is a joker, a bomb, locked, or holds a force. It
// plays a swap out at once, the way the board plays it over time: the
// swapped pair and the flower ahead are checked for runs of three, the runs
// vanish (a double keeps its other colour), the halves close up and the
// flower at each joint is checked again, a bomb at a joint explodes, and a
// row of bombs and jokers alone clears itself. The move finder thinks with it.
//
//     gRowModel row = ...;                    // from a train
//     gRowModel::Outcome outcome = row.Swap(3); // flowers 3 and 4 change places
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Rada
{

class gRowModel
{
public:
    // One flower in two bytes: the search keeps many rows at once.
    struct Flower
    {
        uint16_t Colours : 6 = 0; // colour masks it matches in (0 for a bomb, 63 for a joker)
        uint16_t Joker : 1 = 0;
        uint16_t Bomb : 1 = 0;
        uint16_t Locked : 1 = 0;
        uint16_t Bonus : 4 = 0; // a ball's bonus (0 to 9); 8 force left, 9 force right matter here
        uint16_t Spare : 3 = 0;

        // What the row's key tells of the flower, as one number: a joker's or
        // a bomb's colours and a bonus other than a force are left out.
        uint16_t KeyCode() const;
    };
    static_assert(sizeof(Flower) == 2);

    struct Outcome
    {
        int32_t Vanished = 0; // flowers gone (a double that keeps a colour does not count)
        int32_t Poofs = 0;    // flowers that poofed, in any colour
        int32_t Waves = 0;    // 1 for the swap's own runs, more for chains
        int32_t Combos = 0;   // runs beyond the first in any wave
    };

    // Whether the flowers at theRear and theRear + 1 may change places (no
    // lock, no force against the move).
    bool CanSwap(int32_t theRear) const;
    // Plays the swap of theRear and theRear + 1 out to rest.
    Outcome Swap(int32_t theRear);
    // A colour with one or two flowers left: no flower will ever join it
    // where nothing is added (a puzzle cannot go on).
    bool HasStrandedColour() const;
    bool IsEmpty() const { return Flowers.empty(); }
    // The row as text (for tests and messages); two rows have the same key
    // exactly when their flowers have the same KeyCode.
    std::string Key() const;

    std::vector<Flower> Flowers;

private:
    // Swap's working space, kept so that a row swapped again and again does
    // not allocate it each time; a copied row starts with none of its own.
    struct Scratch
    {
        Scratch() = default;
        Scratch(const Scratch&) {}
        Scratch& operator=(const Scratch&) { return *this; }
        std::vector<bool> Marks;       // flowers to check for runs
        std::vector<int32_t> PoofMask; // colours each flower poofs in
        std::vector<bool> Joints;      // flowers where the halves closed up
    };

    // One run search from flower theAt in theMask, as the board's match check does it.
    void FindRun(int32_t theAt, int32_t theMask, std::vector<int32_t>& thePoofMask,
                 std::vector<bool>& theMarks, int32_t& thePoofs, int32_t& theRuns) const;
    // Checks the marked flowers, removes what vanished, marks the joints; false when nothing ran.
    bool Resolve(std::vector<bool>& theMarks, Outcome& theOutcome);

    Scratch mScratch;
};

} // namespace Rada
