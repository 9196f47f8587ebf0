/*
 * Makes a requested width answer all four width queries alike, padding included; -1 means none was
 * requested and hObject decides.
 */
#include "help/hColumn.h"

namespace Rada
{

int32_t hColumn::MinWidth()
{
    return RequestedWidth != -1 ? OwnWidth() : hObject::MinWidth();
}

int32_t hColumn::MaxWidth()
{
    return RequestedWidth != -1 ? OwnWidth() : hObject::MaxWidth();
}

int32_t hColumn::ActualWidth()
{
    return RequestedWidth != -1 ? OwnWidth() : hObject::ActualWidth();
}

int32_t hColumn::FixedWidth()
{
    return RequestedWidth != -1 ? OwnWidth() : hObject::FixedWidth();
}

} // namespace Rada
