/*
 * Plays one swap to rest on a plain row, and describes flowers and rows as comparable keys. Swap
 * exchanges two flowers, marks the places whose neighbours changed and calls Resolve until nothing
 * more goes. Resolve lets FindRun record, per flower, the colours it poofs in, then compacts the
 * row and leaves marks for the next wave. Marks and joints run parallel to Flowers, so taking out
 * a single flower means taking out its mark and joint too.
 */
#include "rules/gRowModel.h"

#include <algorithm>
#include <utility>

namespace Rada
{

namespace
{
constexpr int32_t FORCE_LEFT = 8;
constexpr int32_t FORCE_RIGHT = 9;
// Must equal the width of the Flower::Colours bit field, since the loops below walk its bits one
// by one.
constexpr int32_t COLOURS = 6;

bool Matches(const gRowModel::Flower& theFlower, int32_t theMask)
{
    // A bomb's mask of 0 never matches, so it ends any run; a joker's 63 matches every colour.
    return (theFlower.Colours & theMask) != 0;
}

int32_t BitCount(int32_t theMask)
{
    int32_t count = 0;
    for (; theMask != 0; theMask &= theMask - 1)
        ++count;
    return count;
}
} // namespace

bool gRowModel::CanSwap(int32_t theRear) const
{
    if (theRear < 0 || theRear + 1 >= static_cast<int32_t>(Flowers.size()))
        return false;
    const Flower& rear = Flowers[static_cast<size_t>(theRear)];
    const Flower& front = Flowers[static_cast<size_t>(theRear) + 1];
    return !rear.Locked && !front.Locked && rear.Bonus != FORCE_LEFT && front.Bonus != FORCE_RIGHT;
}

// Widens from theAt both ways while flowers match. theAt itself is not tested, so the caller must
// pass a colour it can match.
void gRowModel::FindRun(int32_t theAt, int32_t theMask, std::vector<int32_t>& thePoofMask,
                        std::vector<bool>& theMarks, int32_t& thePoofs, int32_t& theRuns) const
{
    const int32_t count = static_cast<int32_t>(Flowers.size());
    // A flower already poofing in this check is busy, as on the board.
    auto busy = [&](int32_t i) { return thePoofMask[static_cast<size_t>(i)] != 0; };
    bool sawBusy = false;
    int32_t rear = theAt;
    for (int32_t i = theAt - 1; i >= 0; --i)
    {
        // Noted before the colour test, so that a poofing neighbour of another colour also earns
        // theAt a second look once it is gone.
        sawBusy = sawBusy || busy(i);
        if (!Matches(Flowers[static_cast<size_t>(i)], theMask))
            break;
        if (busy(i))
        {
            // A matching flower that already poofs cannot join this run; its mark matters only if
            // it is a double that survives into the next wave.
            theMarks[static_cast<size_t>(i)] = true;
            break;
        }
        rear = i;
    }
    int32_t front = theAt;
    for (int32_t i = theAt + 1; i < count; ++i)
    {
        sawBusy = sawBusy || busy(i);
        if (!Matches(Flowers[static_cast<size_t>(i)], theMask))
            break;
        if (busy(i))
        {
            theMarks[static_cast<size_t>(i)] = true;
            break;
        }
        front = i;
    }
    // The run must reach behind theAt: a mark stands for the joint with the flower behind, and a
    // run starting at theAt does not cross it.
    if (rear != theAt && front - rear + 1 >= 3)
    {
        // A double in two runs counts twice: two runs of three sharing it give 6 poofs from 5
        // flowers.
        thePoofs += front - rear + 1;
        ++theRuns;
        for (int32_t i = rear; i <= front; ++i)
            thePoofMask[static_cast<size_t>(i)] |= theMask;
    }
    else if (sawBusy)
        theMarks[static_cast<size_t>(theAt)] = true;
}

bool gRowModel::Resolve(std::vector<bool>& theMarks, Outcome& theOutcome)
{
    const int32_t count = static_cast<int32_t>(Flowers.size());
    std::vector<int32_t>& poofMask = mScratch.PoofMask;
    poofMask.assign(Flowers.size(), 0);
    int32_t poofs = 0;
    // Starts at -1 so that the first run brings it to 0 and two runs count as one combo.
    int32_t runs = -1;
    for (int32_t i = 0; i < count; ++i)
    {
        if (!theMarks[static_cast<size_t>(i)] || poofMask[static_cast<size_t>(i)] != 0)
            continue;
        theMarks[static_cast<size_t>(i)] = false;
        const Flower& flower = Flowers[static_cast<size_t>(i)];
        const int32_t colours = flower.Joker ? (1 << COLOURS) - 1 : flower.Colours;
        for (int32_t bit = 0; bit < COLOURS; ++bit)
            if ((colours & (1 << bit)) != 0)
                FindRun(i, 1 << bit, poofMask, theMarks, poofs, runs);
    }
    if (poofs == 0)
    {
        // A row of bombs and jokers alone vanishes by itself.
        const bool specials =
            !Flowers.empty() &&
            std::all_of(Flowers.begin(), Flowers.end(), [](const Flower& f) { return f.Bomb || f.Joker; });
        if (!specials)
            return false;
        theOutcome.Vanished += count;
        theOutcome.Poofs += count;
        Flowers.clear();
        return true;
    }
    ++theOutcome.Waves;
    theOutcome.Combos += std::max(runs, 0);
    theOutcome.Poofs += poofs;

    // Remove what vanished, closing up in place; a double that lost one colour
    // stays with the other.
    std::vector<bool>& joints = mScratch.Joints;
    joints.clear();
    size_t kept = 0;
    bool gapBefore = false;
    for (int32_t i = 0; i < count; ++i)
    {
        Flower flower = Flowers[static_cast<size_t>(i)];
        const int32_t mask = poofMask[static_cast<size_t>(i)];
        if (mask != 0)
        {
            // A double of mask 3 that poofs in mask 1 keeps 2 and stays, without its bonus or
            // lock; a joker goes whole.
            const int32_t left = flower.Joker ? 0 : flower.Colours & ~mask;
            if (left == 0)
            {
                ++theOutcome.Vanished;
                gapBefore = true;
                continue;
            }
            flower.Colours = static_cast<uint16_t>(left);
            flower.Bonus = 0;
            flower.Locked = false;
        }
        // The flower at the front side of a closed gap is checked when the halves join.
        const bool joint = gapBefore && kept > 0;
        Flowers[kept] = flower;
        theMarks[kept] = theMarks[static_cast<size_t>(i)] || joint;
        joints.push_back(joint);
        ++kept;
        gapBefore = false;
    }
    Flowers.resize(kept);
    theMarks.resize(kept);
    // A bomb on either side of a joint explodes; its neighbours are checked and
    // meet at a new joint.
    for (bool exploded = true; exploded;)
    {
        // Each explosion shifts the places after it, so the scan starts afresh until no joint
        // touches a bomb.
        exploded = false;
        for (size_t k = 0; k < Flowers.size() && !exploded; ++k)
        {
            if (!joints[k])
                continue;
            for (size_t j : {k - 1, k})
            {
                if (!Flowers[j].Bomb)
                    continue;
                ++theOutcome.Vanished;
                Flowers.erase(Flowers.begin() + static_cast<std::ptrdiff_t>(j));
                theMarks.erase(theMarks.begin() + static_cast<std::ptrdiff_t>(j));
                joints.erase(joints.begin() + static_cast<std::ptrdiff_t>(j));
                if (j > 0 && j < Flowers.size())
                {
                    theMarks[j - 1] = true;
                    theMarks[j] = true;
                    joints[j] = true;
                }
                else if (j < Flowers.size())
                    joints[j] = false;
                exploded = true;
                break;
            }
        }
    }
    return true;
}

// The caller must ensure that theRear and theRear + 1 exist, as CanSwap checks; nothing is tested
// here.
gRowModel::Outcome gRowModel::Swap(int32_t theRear)
{
    Outcome outcome;
    const size_t rear = static_cast<size_t>(theRear);
    std::swap(Flowers[rear], Flowers[rear + 1]);
    std::vector<bool>& marks = mScratch.Marks;
    marks.assign(Flowers.size(), false);
    // The pair still touch each other, so only the joints behind and ahead of them are new. With
    // theRear 3 these are 2|3 and 4|5, hence marks on 3 and 5.
    marks[rear] = true;
    if (rear + 2 < Flowers.size())
        marks[rear + 2] = true;
    while (Resolve(marks, outcome))
    {
    }
    return outcome;
}

bool gRowModel::HasStrandedColour() const
{
    int32_t counts[COLOURS] = {};
    for (const Flower& flower : Flowers)
        if (!flower.Joker)
            for (int32_t bit = 0; bit < COLOURS; ++bit)
                counts[bit] += (flower.Colours >> bit) & 1;
    return std::any_of(std::begin(counts), std::end(counts), [](int32_t n) { return n == 1 || n == 2; });
}

uint16_t gRowModel::Flower::KeyCode() const
{
    const bool force = Bonus == FORCE_LEFT || Bonus == FORCE_RIGHT;
    const int32_t kind = Joker ? 1 << 6 : Bomb ? 1 << 7 : Colours;
    // Bits 0 to 5 hold colours, 6 joker, 7 bomb, 8 lock and 9 to 12 the force: a locked flower of
    // mask 1 with force 8 gives 1 + 256 + 4096 = 4353.
    return static_cast<uint16_t>(kind | Locked << 8 | (force ? Bonus << 9 : 0));
}

std::string gRowModel::Key() const
{
    static const char LETTERS[] = "rgbypo";
    std::string key;
    for (const Flower& flower : Flowers)
    {
        if (flower.Locked)
            key += '!';
        if (flower.Joker)
            key += '*';
        else if (flower.Bomb)
            key += '#';
        else if (BitCount(flower.Colours) > 1)
        {
            // The brackets keep one double, "[rg]", apart from two single flowers, "rg".
            key += '[';
            for (int32_t bit = 0; bit < COLOURS; ++bit)
                if ((flower.Colours >> bit) & 1)
                    key += LETTERS[bit];
            key += ']';
        }
        else
            for (int32_t bit = 0; bit < COLOURS; ++bit)
                if ((flower.Colours >> bit) & 1)
                    key += LETTERS[bit];
        if (flower.Bonus == FORCE_LEFT || flower.Bonus == FORCE_RIGHT)
            key += static_cast<char>('0' + flower.Bonus);
    }
    return key;
}

} // namespace Rada
