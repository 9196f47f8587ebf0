/*
 * Converts text between Windows code page 1252, one byte per character, and UTF-8. One table
 * serves both ways: ToUtf8 looks up a byte's code point in it, while Convert decodes UTF-8 and
 * searches the table backwards. FromUtf8 and TypedFromUtf8 differ only in what Convert does with
 * characters it cannot map. A null text counts as empty.
 */
#include "platform/TextEncoding.h"

#include <cstdint>

namespace Rada
{

namespace
{

// Unicode of the 1252 characters 0x80..0x9F (0 where 1252 has none).
const uint16_t HIGH_CONTROLS[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Three bytes are enough, since the highest code in the table is 0x2122. 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& theOut, uint32_t theCode)
{
    if (theCode < 0x80)
        theOut += static_cast<char>(theCode);
    else if (theCode < 0x800)
    {
        theOut += static_cast<char>(0xC0 | (theCode >> 6));
        theOut += static_cast<char>(0x80 | (theCode & 0x3F));
    }
    else
    {
        theOut += static_cast<char>(0xE0 | (theCode >> 12));
        theOut += static_cast<char>(0x80 | ((theCode >> 6) & 0x3F));
        theOut += static_cast<char>(0x80 | (theCode & 0x3F));
    }
}

// The 1252 character of a code point, or 0 when 1252 has none.
char ToCp1252(uint32_t theCode)
{
    if ((theCode > 0 && theCode < 0x80) || (theCode >= 0xA0 && theCode <= 0xFF))
        return static_cast<char>(theCode);
    // Empty entries are skipped, so a decoded 0 matches nothing and no zero byte gets into the
    // text.
    for (int i = 0; i < 32; ++i)
        if (HIGH_CONTROLS[i] != 0 && HIGH_CONTROLS[i] == theCode)
            return static_cast<char>(0x80 + i);
    return 0;
}

// theMissing stands for every character 1252 cannot hold; 0 leaves it out.
std::string Convert(const char* theText, char theMissing)
{
    std::string out;
    auto missing = [&out, theMissing]()
    {
        if (theMissing != 0)
            out += theMissing;
    };
    const unsigned char* c = reinterpret_cast<const unsigned char*>(theText != nullptr ? theText : "");
    while (*c != 0)
    {
        uint32_t code = *c;
        int extra = code < 0x80             ? 0
                    : (code & 0xE0) == 0xC0 ? 1
                    : (code & 0xF0) == 0xE0 ? 2
                    : (code & 0xF8) == 0xF0 ? 3
                                            : -1;
        if (extra < 0)
        {
            missing();
            ++c;
            continue;
        }
        // Strips the length bits from the lead byte. For E2 82 AC the mask is 0x3F >> 2 = 0x0F,
        // which leaves 2; the loop then builds 0x20AC, and ToCp1252 finds it at index 0 and
        // returns 0x80.
        code &= extra == 0 ? 0x7F : (0x3F >> extra);
        int i = 1;
        for (; i <= extra; ++i)
        {
            // The closing zero byte fails this test too, so a sequence cut off at the end is not
            // read past it.
            if ((c[i] & 0xC0) != 0x80)
                break;
            code = (code << 6) | (c[i] & 0x3F);
        }
        if (i <= extra)
        {
            // A cut or broken sequence: its lead byte counts as one character, then go on.
            missing();
            ++c;
            continue;
        }
        if (char converted = ToCp1252(code); converted != 0)
            out += converted;
        else
            missing();
        c += extra + 1;
    }
    return out;
}

} // namespace

std::string ToUtf8(const char* theText)
{
    std::string out;
    for (const unsigned char* c = reinterpret_cast<const unsigned char*>(theText != nullptr ? theText : "");
         *c; ++c)
    {
        uint32_t code = *c;
        if (code >= 0x80 && code < 0xA0)
            code = HIGH_CONTROLS[code - 0x80] != 0 ? HIGH_CONTROLS[code - 0x80] : '?';
        AppendUtf8(out, code);
    }
    return out;
}

std::string FromUtf8(const char* theText)
{
    return Convert(theText, '?');
}

std::string TypedFromUtf8(const char* theText)
{
    return Convert(theText, 0);
}

} // namespace Rada
