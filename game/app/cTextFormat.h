// cTextFormat: how numbers and times are shown to the player: scores with a
// thousands separator ("1,234,567", "-1,234"), times as "mm:ss" or "h:mm:ss",
// and a score line's label around its number ("Combo +%s").
#pragma once

#include "vpwString.h"

#include <cstdint>

namespace Rada
{

class cTextFormat
{
public:
    // Digits grouped in threes from the right, separated by theSeparator; a
    // NUL separator groups nothing. Negative numbers keep their sign in front.
    static vpwString FormatNumber(int32_t theValue, char theSeparator);
    // "%d:%02d:%02d" from one hour on, else "%02d:%02d"; negative times show as 00:00.
    static vpwString FormatTime(int32_t theSeconds);
    // theLabel with its first "%s" replaced by theNumber; a label without one
    // gets the number after it.
    static vpwString FillLabel(const vpwString& theLabel, const vpwString& theNumber);
};

} // namespace Rada
