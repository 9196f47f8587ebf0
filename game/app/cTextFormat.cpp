/*
 * Turns numbers, durations and labels into display text, with no state kept between calls.
 */
#include "app/cTextFormat.h"

#include <cstdio>
#include <string>

namespace Rada
{

vpwString cTextFormat::FormatNumber(int32_t theValue, char theSeparator)
{
    // Through 64 bits so that the most negative value has a magnitude too.
    int64_t value = theValue;
    bool negative = value < 0;
    std::string digits = std::to_string(negative ? -value : value);
    std::string text;
    for (size_t i = 0; i < digits.size(); ++i)
    {
        // A separator goes in where the digits left are a multiple of three: for 1234567 that is
        // before index 1 (6 left) and index 4 (3 left). Testing i > 0 keeps 123456 from starting
        // with one.
        if (i > 0 && theSeparator != '\0' && (digits.size() - i) % 3 == 0)
            text += theSeparator;
        text += digits[i];
    }
    if (negative)
        text.insert(text.begin(), '-');
    return vpwString(text.c_str());
}

vpwString cTextFormat::FormatTime(int32_t theSeconds)
{
    int32_t seconds = theSeconds > 0 ? theSeconds : 0;
    vpwString text;
    if (seconds >= 3600)
        text.Format(24, "%d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    else
        text.Format(16, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

vpwString cTextFormat::FillLabel(const vpwString& theLabel, const vpwString& theNumber)
{
    std::string text = theLabel.Text();
    const size_t at = text.find("%s");
    // The label is searched as plain text, not used as a format string, so other percent signs in
    // it stay as they are.
    if (at == std::string::npos)
        return vpwString((text + theNumber.Text()).c_str());
    text.replace(at, 2, theNumber.Text());
    return vpwString(text.c_str());
}

} // namespace Rada
