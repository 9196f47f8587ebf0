/*
 * Converts raw markup bytes to 8-bit text and back, with no state beyond constant tables. Decode
 * first asks NeedsDecoding whether the range can be used as it stands; otherwise it walks the
 * bytes once, appending one output byte per reference, plain byte or UTF-8 sequence. Malformed
 * input leaves through vpwXMLFault, and the helpers rely on those calls not returning. Encode
 * works from a single test of which bytes may stand unescaped, and its numeric references carry
 * byte values, which Decode turns back into the same bytes.
 */
#include "vpwXMLValue.h"

#include "vpwError.h"
#include "vpwXMLFault.h"

#include <cstring>
#include <string>

namespace
{
// Maps a reference name, without its leading "&", straight to an output byte, so the result does
// not depend on the document's encoding.
struct NamedReference
{
    const char* Name; // includes the closing ";"
    unsigned char Byte;
};

// The 130 named references, in byte order; the first match wins.
const NamedReference NAMED_REFERENCES[] = {
    {"sp;", 0x20},        {"excl;", 0x21},   {"quot;", 0x22},   {"hash;", 0x23},    {"dollar;", 0x24},
    {"percent;", 0x25},   {"amp;", 0x26},    {"squot;", 0x27},  {"apos;", 0x27},    {"lparen;", 0x28},
    {"rparen;", 0x29},    {"star;", 0x2A},   {"plus;", 0x2B},   {"comma;", 0x2C},   {"hyphen;", 0x2D},
    {"stop;", 0x2E},      {"slash;", 0x2F},  {"colon;", 0x3A},  {"semi;", 0x3B},    {"lt;", 0x3C},
    {"eq;", 0x3D},        {"gt;", 0x3E},     {"quest;", 0x3F},  {"at;", 0x40},      {"lbrack;", 0x5B},
    {"backslash;", 0x5C}, {"rbrack;", 0x5D}, {"circ;", 0x5E},   {"lowline;", 0x5F}, {"grave;", 0x60},
    {"lbrace;", 0x7B},    {"vbar;", 0x7C},   {"rbrace;", 0x7D}, {"tilde;", 0x7E},   {"nbsp;", 0xA0},
    {"iexcl;", 0xA1},     {"cent;", 0xA2},   {"pound;", 0xA3},  {"curren;", 0xA4},  {"yen;", 0xA5},
    {"brvbar;", 0xA6},    {"sect;", 0xA7},   {"uml;", 0xA8},    {"copy;", 0xA9},    {"ordf;", 0xAA},
    {"laquo;", 0xAB},     {"not;", 0xAC},    {"shy;", 0xAD},    {"reg;", 0xAE},     {"macr;", 0xAF},
    {"deg;", 0xB0},       {"plusmn;", 0xB1}, {"sup2;", 0xB2},   {"sup3;", 0xB3},    {"acute;", 0xB4},
    {"micro;", 0xB5},     {"para;", 0xB6},   {"middot;", 0xB7}, {"cedil;", 0xB8},   {"sup1;", 0xB9},
    {"ordm;", 0xBA},      {"raquo;", 0xBB},  {"frac14;", 0xBC}, {"frac12;", 0xBD},  {"frac34;", 0xBE},
    {"iquest;", 0xBF},    {"Agrave;", 0xC0}, {"Aacute;", 0xC1}, {"Acirc;", 0xC2},   {"Atilde;", 0xC3},
    {"Auml;", 0xC4},      {"Aring;", 0xC5},  {"AElig;", 0xC6},  {"Ccedil;", 0xC7},  {"Egrave;", 0xC8},
    {"Eacute;", 0xC9},    {"Ecirc;", 0xCA},  {"Euml;", 0xCB},   {"Igrave;", 0xCC},  {"Iacute;", 0xCD},
    {"Icirc;", 0xCE},     {"Iuml;", 0xCF},   {"ETH;", 0xD0},    {"Ntilde;", 0xD1},  {"Ograve;", 0xD2},
    {"Oacute;", 0xD3},    {"Ocirc;", 0xD4},  {"Otilde;", 0xD5}, {"Ouml;", 0xD6},    {"times;", 0xD7},
    {"Oslash;", 0xD8},    {"Ugrave;", 0xD9}, {"Uacute;", 0xDA}, {"Ucirc;", 0xDB},   {"Uuml;", 0xDC},
    {"Yacute;", 0xDD},    {"Thorn;", 0xDE},  {"szlig;", 0xDF},  {"agrave;", 0xE0},  {"aacute;", 0xE1},
    {"acirc;", 0xE2},     {"atilde;", 0xE3}, {"auml;", 0xE4},   {"aring;", 0xE5},   {"aelig;", 0xE6},
    {"ccedil;", 0xE7},    {"egrave;", 0xE8}, {"eacute;", 0xE9}, {"ecirc;", 0xEA},   {"euml;", 0xEB},
    {"igrave;", 0xEC},    {"iacute;", 0xED}, {"icirc;", 0xEE},  {"iuml;", 0xEF},    {"eth;", 0xF0},
    {"ntilde;", 0xF1},    {"ograve;", 0xF2}, {"oacute;", 0xF3}, {"ocirc;", 0xF4},   {"otilde;", 0xF5},
    {"ouml;", 0xF6},      {"divide;", 0xF7}, {"oslash;", 0xF8}, {"ugrave;", 0xF9},  {"uacute;", 0xFA},
    {"ucirc;", 0xFB},     {"uuml;", 0xFC},   {"yacute;", 0xFD}, {"thorn;", 0xFE},   {"yuml;", 0xFF},
};

// The code points Windows-1252 places at 0x80 to 0x9F (0 where it has none).
const uint16_t WINDOWS_1252_HIGH[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Returns 0 to 15, or -1 for a character that is no hex digit; both letter cases are accepted.
int HexDigit(char theCharacter)
{
    if (theCharacter >= '0' && theCharacter <= '9')
        return theCharacter - '0';
    if (theCharacter >= 'a' && theCharacter <= 'f')
        return theCharacter - 'a' + 10;
    if (theCharacter >= 'A' && theCharacter <= 'F')
        return theCharacter - 'A' + 10;
    return -1;
}

// Reads the number of a character reference between theDigits and theSemicolon.
// theAfterAmpersand marks where the error context starts.
uint32_t ReadCharacterCode(const char* theDigits, const char* theSemicolon, int theBase,
                           const char* theAfterAmpersand, const char* theEnd)
{
    uint32_t code = 0;
    // For "&#x41;" the digits give 4, then 4 * 16 + 1 = 65, the byte for "A".
    for (const char* c = theDigits; c < theSemicolon; ++c)
    {
        int digit = theBase == 16 ? HexDigit(*c) : ((*c >= '0' && *c <= '9') ? *c - '0' : -1);
        if (digit < 0)
            vpwXMLFault::Near(ERR_XML_BAD_XML_VALUE_STRING, theAfterAmpersand, theEnd);
        // The limit is tested after each digit, so code is at most 255 before this step and the
        // product cannot overflow, however many digits follow. "&#300;" goes 3, 30, 300 and faults
        // at the last digit.
        code = code * static_cast<uint32_t>(theBase) + static_cast<uint32_t>(digit);
        if (code > 255)
            vpwXMLFault::Near(ERR_XML_BAD_XML_VALUE_STRING, theAfterAmpersand, theEnd);
    }
    return code;
}

bool InRange(const char* theAt, const char* theEnd, unsigned char theLow, unsigned char theHigh)
{
    // The end test comes first, so a sequence cut off by the end of the value counts as invalid
    // and is never read past.
    if (theAt >= theEnd)
        return false;
    unsigned char c = static_cast<unsigned char>(*theAt);
    return c >= theLow && c <= theHigh;
}

// Decodes one well-formed UTF-8 sequence at theAt into a code point and
// returns the byte after it; anything else is ERR_XML_INVALID_UTF8.
const char* DecodeUtf8(const char* theAt, const char* theEnd, uint32_t& theCodePoint)
{
    unsigned char lead = static_cast<unsigned char>(*theAt);
    // The second byte normally spans 0x80 to 0xBF; four lead bytes narrow it below.
    unsigned char secondLow = 0x80, secondHigh = 0xBF;
    int continuations;
    // Leads 0xC0 and 0xC1 are left out because they could only spell ASCII in an overlong form.
    if (lead >= 0xC2 && lead <= 0xDF)
        continuations = 1;
    else if (lead >= 0xE0 && lead <= 0xEF)
    {
        continuations = 2;
        // After 0xE0 a lower second byte would be an overlong form; after 0xED a higher one would
        // give a surrogate, which is not a character.
        if (lead == 0xE0)
            secondLow = 0xA0;
        else if (lead == 0xED)
            secondHigh = 0x9F;
    }
    else if (lead >= 0xF0 && lead <= 0xF4)
    {
        continuations = 3;
        // The same idea for four bytes: 0xF0 excludes overlong forms and 0xF4 stops at the last
        // code point, 0x10FFFF.
        if (lead == 0xF0)
            secondLow = 0x90;
        else if (lead == 0xF4)
            secondHigh = 0x8F;
    }
    else
        vpwXMLFault::Rest(ERR_XML_INVALID_UTF8, theAt, theEnd);

    // Strips the length marker from the lead: the mask is 0x1F, 0x0F or 0x07 for one, two or three
    // continuation bytes. For E2 82 AC the value runs 0x02, 0x82, 0x20AC.
    uint32_t codePoint = lead & (0x7F >> (continuations + 1));
    const char* c = theAt + 1;
    for (int i = 0; i < continuations; ++i, ++c)
    {
        bool valid = i == 0 ? InRange(c, theEnd, secondLow, secondHigh) : InRange(c, theEnd, 0x80, 0xBF);
        // The fault points at the offending byte, or at the lead byte when the input ended too
        // soon.
        if (!valid)
            vpwXMLFault::Rest(ERR_XML_INVALID_UTF8, c < theEnd ? c : theAt, theEnd);
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(*c) & 0x3F);
    }
    theCodePoint = codePoint;
    return c;
}
} // namespace

unsigned char vpwXMLValue::ToWindows1252(uint32_t theCodePoint)
{
    // Code points up to 0xFF keep their number, including 0x80 to 0x9F. The table's empty entries
    // therefore can't match in the loop below, as 0 has already returned here.
    if (theCodePoint <= 0xFF)
        return static_cast<unsigned char>(theCodePoint);
    // The index gives the byte: 0x20AC is entry 0 and becomes 0x80, 0x2122 is entry 25 and becomes
    // 0x99.
    for (int i = 0; i < 32; ++i)
        if (WINDOWS_1252_HIGH[i] == theCodePoint)
            return static_cast<unsigned char>(0x80 + i);
    return '?';
}

vpwString vpwXMLValue::Decode(const char* theBegin, const char* theEnd, int32_t theEncoding)
{
    if (!NeedsDecoding(theBegin, theEnd, theEncoding))
        return vpwString(theBegin, static_cast<int32_t>(theEnd - theBegin));

    std::string text;
    // Enough for the whole result, since no reference or sequence decodes to more bytes than it
    // occupies.
    text.reserve(static_cast<size_t>(theEnd - theBegin));
    const char* c = theBegin;
    while (c < theEnd)
    {
        unsigned char byte = static_cast<unsigned char>(*c);
        if (byte == '&')
        {
            const char* afterAmpersand = c + 1;
            const char* semicolon = static_cast<const char*>(
                std::memchr(afterAmpersand, ';', static_cast<size_t>(theEnd - afterAmpersand)));
            // An ampersand needs a semicolon somewhere later in the value, even if it starts no
            // known reference. This also guarantees that the byte after it can be read.
            if (semicolon == nullptr)
                vpwXMLFault::Near(ERR_XML_BAD_XML_VALUE_STRING, afterAmpersand, theEnd);
            if (*afterAmpersand == '#')
            {
                // Only a lowercase "x" selects hex; with "X" the letter is read as a decimal digit
                // and faults.
                bool hex = afterAmpersand + 1 < semicolon && afterAmpersand[1] == 'x';
                const char* digits = afterAmpersand + (hex ? 2 : 1);
                uint32_t code = ReadCharacterCode(digits, semicolon, hex ? 16 : 10, afterAmpersand, theEnd);
                // Nothing after such a reference is examined, so later malformed input raises no
                // fault.
                if (code == 0)
                    break; // the character 0 ends the value's text
                text.push_back(static_cast<char>(code));
                c = semicolon + 1;
                continue;
            }
            const NamedReference* match = nullptr;
            // Bounds the comparison, because the raw range need not end in a NUL.
            size_t available = static_cast<size_t>(theEnd - afterAmpersand);
            for (const NamedReference& reference : NAMED_REFERENCES)
            {
                size_t length = std::strlen(reference.Name);
                if (length <= available && std::memcmp(afterAmpersand, reference.Name, length) == 0)
                {
                    match = &reference;
                    break;
                }
            }
            if (match != nullptr)
            {
                text.push_back(static_cast<char>(match->Byte));
                // Continues after the reference, so its result is not decoded again: "&amp;lt;"
                // yields the text "&lt;".
                c = afterAmpersand + std::strlen(match->Name);
            }
            else
            {
                // An unknown name is kept literally. Only the ampersand is consumed here; the loop
                // handles the following bytes as usual, so "&foo;" comes out unchanged.
                text.push_back('&');
                c = afterAmpersand;
            }
        }
        else if (byte < 0x80 || theEncoding != 0)
        {
            // With a non-zero encoding, bytes from 0x80 up are taken as already 8-bit text and
            // pass through unchanged.
            text.push_back(static_cast<char>(byte));
            ++c;
        }
        else
        {
            uint32_t codePoint = 0;
            c = DecodeUtf8(c, theEnd, codePoint);
            text.push_back(static_cast<char>(ToWindows1252(codePoint)));
        }
    }
    return vpwString(text.c_str());
}

bool vpwXMLValue::NeedsDecoding(const char* theBegin, const char* theEnd, int32_t theEncoding)
{
    // The signed cast makes bytes from 0x80 up negative whether or not plain char is signed. They
    // matter only for encoding 0, the UTF-8 case.
    for (const char* c = theBegin; c < theEnd; ++c)
        if (*c == '&' || (theEncoding == 0 && static_cast<signed char>(*c) < 0))
            return true;
    return false;
}

namespace
{
bool WrittenAsItIs(unsigned char theByte)
{
    // Line breaks stay literal, but other control bytes such as tab do not.
    if (theByte == '\n' || theByte == '\r')
        return true;
    return theByte >= 0x20 && theByte < 0x7F && theByte != '&' && theByte != '<' && theByte != '>' &&
           theByte != '"' && theByte != '\'';
}
} // namespace

vpwString vpwXMLValue::Encode(const vpwString& theValue)
{
    // Looks for the first byte that needs escaping; reaching the terminator means there is none.
    const char* c = theValue.Text();
    while (*c != 0 && WrittenAsItIs(static_cast<unsigned char>(*c)))
        ++c;
    if (*c == 0)
        return theValue; // nothing to escape: share the text

    static const char HEX[] = "0123456789abcdef";
    std::string text;
    // Only an estimate: a single byte can grow to six characters, and the string then enlarges
    // itself.
    text.reserve(static_cast<size_t>(theValue.Length()) * 2);
    // Starts again from the beginning, so the plain bytes passed over by the first scan are copied
    // too.
    for (const char* c = theValue.Text(); *c != 0; ++c)
    {
        unsigned char byte = static_cast<unsigned char>(*c);
        switch (byte)
        {
        case '&':
            text += "&amp;";
            break;
        case '<':
            text += "&lt;";
            break;
        case '>':
            text += "&gt;";
            break;
        case '"':
            text += "&quot;";
            break;
        case '\'':
            text += "&apos;";
            break;
        default:
            if (!WrittenAsItIs(byte))
            {
                // Two digits always suffice for one byte: tab becomes "&#x09;" and 0xE9 becomes
                // "&#xe9;". The number is the Windows-1252 byte, not the Unicode code point, so
                // 0x80 is written "&#x80;", within the 255 limit that decoding enforces.
                text += "&#x";
                text.push_back(HEX[byte >> 4]);
                text.push_back(HEX[byte & 0xF]);
                text.push_back(';');
            }
            else
                text.push_back(static_cast<char>(byte));
        }
    }
    return vpwString(text.c_str());
}
