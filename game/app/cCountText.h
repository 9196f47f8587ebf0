// cCountText: puts a count into a text of strings.xml ("%d coins", "Level
// %d", "%s" for the score) without ever handing the text to printf: the
// first %d or %s is replaced by the count (as plain digits for %d, as the
// already formatted text for %s), "%%" becomes "%", and anything else stays
// as it stands. A text that names no count shows as it is.
#pragma once

#include "vpwString.h"

namespace Rada
{

class cCountText
{
public:
    // theDigits is the count as plain decimal digits, theFormatted the same
    // count as the player reads numbers (with thousands separators).
    static vpwString Fill(const vpwString& theFormat, const vpwString& theDigits,
                          const vpwString& theFormatted);
};

} // namespace Rada
