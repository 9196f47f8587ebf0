/*
 * Walks the format once from left to right into a new text, so digits put in are never searched
 * for placeholders again. With digits 1500, "%d of %d %%" becomes "1500 of %d %".
 */
#include "app/cCountText.h"

#include <string>

namespace Rada
{

vpwString cCountText::Fill(const vpwString& theFormat, const vpwString& theDigits,
                           const vpwString& theFormatted)
{
    const std::string format = theFormat.Text();
    std::string text;
    bool filled = false;
    for (size_t i = 0; i < format.size(); ++i)
    {
        // A '%' that ends the text gets '\0' here and is copied as it stands.
        const char next = i + 1 < format.size() ? format[i + 1] : '\0';
        if (format[i] == '%' && next == '%')
        {
            text += '%';
            ++i;
        }
        else if (format[i] == '%' && !filled && (next == 'd' || next == 's'))
        {
            text += next == 'd' ? theDigits.Text() : theFormatted.Text();
            filled = true;
            ++i;
        }
        else
            text += format[i];
    }
    return vpwString(text.c_str());
}

} // namespace Rada
