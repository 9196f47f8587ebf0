// hColumn: a "column" of a help page: its children stacked top to bottom.
// Given a "width", it is exactly that wide (plus its padding) whatever its
// content; without one it is as wide as its parent lets it be. (The width
// asked for counts, not the one a layout gave it, so that a second layout
// does not grow the column by its padding each time.)
#pragma once

#include "help/hObject.h"

namespace Rada
{

class hColumn : public hObject
{
public:
    explicit hColumn(GameApp* theApp) : hObject(theApp) {}

    int32_t MinWidth() override;
    int32_t MaxWidth() override;
    int32_t ActualWidth() override;
    int32_t FixedWidth() override;

private:
    // Width plus padding, or -1 without a width of its own.
    int32_t OwnWidth() const { return RequestedWidth + PadL + PadR; }
};

} // namespace Rada
