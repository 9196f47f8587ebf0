// cIdEntry: one row of a table of numbered ids (signals, dialogs), as the
// ids test reads it: the name, the number, and the earlier name that shares
// the number on purpose ("NO_TWIN" for none).
#pragma once

#include <cstdint>

namespace Rada
{

struct cIdEntry
{
    const char* Name;
    int32_t Number;
    const char* Twin;
};

} // namespace Rada
