// hRow: a "row" of a help page: its children side by side. Children with a
// fixed width get exactly that; the others share what is left in equal
// parts, the last one taking the remainder, and none gets less than its
// minimum width.
#pragma once

#include "help/hObject.h"

namespace Rada
{

class hRow : public hObject
{
public:
    explicit hRow(GameApp* theApp) : hObject(theApp) {}

    int32_t MinWidth() override;
    int32_t MaxWidth() override;
    int32_t ActualWidth() override;
    int32_t FixedWidth() override;
    // The tallest child, each counted with its horizontal padding.
    int32_t ActualHeight() override;
    // Places the children left to right from (x, y); the row keeps its own Width.
    void LayoutAt(int32_t theX, int32_t theY, int32_t theWidth) override;
};

} // namespace Rada
