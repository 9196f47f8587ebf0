/*
 * Measures a row by adding up its children, and lays it out in up to three passes. The first pass
 * gives the fixed children their width, the second shares the rest among the flexible ones, and
 * the last places them from left to right. Sums run in 64 bits and are bounded on return, with -1
 * kept free to mean none.
 */
#include "help/hRow.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace Rada
{

namespace
{
constexpr int64_t LIMIT = INT32_MAX / 4;

int32_t Bounded(int64_t theValue)
{
    return static_cast<int32_t>(std::clamp<int64_t>(theValue, -1, LIMIT));
}
} // namespace

int32_t hRow::MinWidth()
{
    int64_t sum = 0;
    for (cAsset* a = Children.First(); a != nullptr; a = Children.Next(a))
    {
        hObject* child = AsObject(a);
        const int32_t m = child->MinWidth();
        sum += (m == -1 ? 0 : m) + child->PadsH();
    }
    return Bounded(std::max<int64_t>(Width, sum));
}

// A single child without a maximum leaves the whole row without one.
int32_t hRow::MaxWidth()
{
    int64_t sum = 0;
    for (cAsset* a = Children.First(); a != nullptr; a = Children.Next(a))
    {
        hObject* child = AsObject(a);
        const int32_t m = child->MaxWidth();
        if (m == -1)
            return -1;
        sum += int64_t{m} + child->PadsH();
    }
    return Bounded(std::max<int64_t>(Width, sum));
}

int32_t hRow::ActualWidth()
{
    int64_t sum = 0;
    for (cAsset* a = Children.First(); a != nullptr; a = Children.Next(a))
    {
        hObject* child = AsObject(a);
        sum += int64_t{child->ActualWidth()} + child->PadsH();
    }
    return Bounded(std::max<int64_t>(Width, sum));
}

// The row is fixed only if each child is; a sum of zero also reads as none. The row's own Width
// plays no part here.
int32_t hRow::FixedWidth()
{
    if (Children.IsEmpty())
        return -1;
    int64_t sum = 0;
    for (cAsset* a = Children.First(); a != nullptr; a = Children.Next(a))
    {
        hObject* child = AsObject(a);
        const int32_t f = child->FixedWidth();
        if (f == -1)
            return -1;
        sum += int64_t{f} + child->PadsH();
    }
    return sum == 0 ? -1 : Bounded(sum);
}

int32_t hRow::ActualHeight()
{
    int64_t result = Height == -1 ? 0 : Height;
    for (cAsset* a = Children.First(); a != nullptr; a = Children.Next(a))
    {
        hObject* child = AsObject(a);
        result = std::max<int64_t>(result, int64_t{child->ActualHeight()} + child->PadL + child->PadR);
    }
    return Bounded(result);
}

void hRow::LayoutAt(int32_t theX, int32_t theY, int32_t theWidth)
{
    X = theX;
    Y = theY;
    int64_t fixedSum = 0;
    int32_t flexible = 0;
    // Remembers each child's answer, because the first pass already writes widths and the second
    // must sort the children the same way.
    std::vector<bool> fixed;
    for (cAsset* a = Children.First(); a != nullptr; a = Children.Next(a))
    {
        hObject* child = AsObject(a);
        const int32_t f = child->FixedWidth();
        fixed.push_back(f != -1);
        if (f != -1)
        {
            child->Width = f;
            fixedSum += int64_t{f} + child->PadsH();
        }
        else
            ++flexible;
    }
    if (flexible > 0)
    {
        int64_t remaining = int64_t{theWidth} - fixedSum;
        // Width 500 with a fixed child of 100 and three flexible ones leaves 400 and a share of
        // 133: two get 133 and the last gets 134, so that rounding loses no pixel.
        int64_t share = remaining / flexible;
        int32_t seen = 0;
        size_t index = 0;
        for (cAsset* a = Children.First(); a != nullptr; a = Children.Next(a))
        {
            hObject* child = AsObject(a);
            if (fixed[index++])
                continue;
            if (++seen == flexible)
                share = remaining;
            const int32_t m = child->MinWidth();
            // A child whose minimum exceeds the share takes its minimum, and the share is not
            // worked out again: if the first of those three needs 200, the second still gets 133
            // and the last is left with 67, or its own minimum if that is larger.
            if (int64_t{m} + child->PadsH() > share)
            {
                child->Width = m;
                remaining -= int64_t{m} + child->PadsH();
            }
            else
            {
                child->Width = Bounded(share - child->PadsH());
                remaining -= share;
            }
        }
    }
    int64_t cx = int64_t{theX} + PadL;
    const int32_t cy = theY + PadT;
    for (cAsset* a = Children.First(); a != nullptr; a = Children.Next(a))
    {
        hObject* child = AsObject(a);
        child->LayoutAt(static_cast<int32_t>(std::clamp<int64_t>(cx, -LIMIT, LIMIT)), cy, child->Width);
        // Advances by the width the child reports after its layout, which may differ from the one
        // it was given.
        cx += int64_t{child->ActualWidth()} + child->PadsH();
    }
}

} // namespace Rada
