// The program-wide dialog ids, spelled once in core/DialogIds.def.
#pragma once

#include "core/cIdEntry.h"

#include <cstdint>

namespace Rada
{

enum DialogId : int32_t
{
#define DIALOG_ID(theName, theNumber, theTwin) theName = theNumber,
#include "core/DialogIds.def"
#undef DIALOG_ID
};

// Every dialog id with its number, in the order of the table.
inline constexpr cIdEntry DIALOG_ID_TABLE[] = {
#define DIALOG_ID(theName, theNumber, theTwin) {#theName, theNumber, #theTwin},
#include "core/DialogIds.def"
#undef DIALOG_ID
};

// Dialogs below this id close with the screen that opened them.
constexpr int32_t DIALOG_SCREEN_LIMIT = 27;

} // namespace Rada
