/*
 * Implements a string whose text lives in a reference-counted heap block, with a null mRep
 * standing for the empty string. Copying shares the block and raises its count; the last string to
 * release it frees it. New text goes into a fresh block from Reserve, and the one in-place edit
 * calls Unshare first. Since Reserve begins by releasing the old block, code whose source may lie
 * in that block first makes a copy or holds a second reference.
 */
#include "vpwString.h"

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace
{
const unsigned char NO_BREAK_SPACE = 0xA0;

// Only the space and byte 0xA0 count; tabs and line breaks do not. The cast is needed because 0xA0
// is negative where char is signed.
bool IsBlank(char theCharacter)
{
    return theCharacter == ' ' || static_cast<unsigned char>(theCharacter) == NO_BREAK_SPACE;
}

// Independent of the locale: bytes above 127 pass unchanged. The result is 0 to 255, so
// comparisons order by unsigned byte.
int LowerByte(char theCharacter)
{
    unsigned char c = static_cast<unsigned char>(theCharacter);
    return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
}

// Case-insensitive comparison of ASCII letters, the way the game compares names.
int CompareNoCase(const char* theLeft, const char* theRight)
{
    for (;; ++theLeft, ++theRight)
    {
        int difference = LowerByte(*theLeft) - LowerByte(*theRight);
        // A text that ends first yields a negative or positive difference at its NUL, so neither
        // side is read past its end. "Map" against "maps" gives 0 - 115, which sorts it first.
        if (difference != 0 || *theLeft == 0)
            return difference;
    }
}

// True when theText begins with thePrefix, ignoring ASCII case.
bool HasPrefixNoCase(const char* theText, const char* thePrefix)
{
    // If theText is shorter, its NUL differs from the prefix byte and stops the loop. An empty
    // prefix matches.
    for (; *thePrefix != 0; ++theText, ++thePrefix)
        if (LowerByte(*theText) != LowerByte(*thePrefix))
            return false;
    return true;
}

bool TextIsEmpty(const char* theText)
{
    return theText == nullptr || *theText == 0;
}
} // namespace

// [SECTION] Construction and sharing

vpwString::vpwString(const char* theText)
{
    Assign(theText);
}

vpwString::vpwString(const char* theText, int32_t theMaxLength)
{
    Assign(theText, theMaxLength);
}

vpwString::vpwString(const vpwString& theOther)
{
    Assign(theOther);
}

// Takes over the block without touching its count and leaves the source empty.
vpwString::vpwString(vpwString&& theOther) noexcept : mRep(theOther.mRep)
{
    theOther.mRep = nullptr;
}

vpwString::~vpwString()
{
    Release();
}

vpwString& vpwString::operator=(const vpwString& theOther)
{
    Assign(theOther);
    return *this;
}

vpwString& vpwString::operator=(vpwString&& theOther) noexcept
{
    // Without this test, moving a string onto itself would release its own text.
    if (this != &theOther)
    {
        Release();
        mRep = theOther.mRep;
        theOther.mRep = nullptr;
    }
    return *this;
}

vpwString& vpwString::operator=(const char* theText)
{
    Assign(theText);
    return *this;
}

// Gives up this string's share and leaves it empty, so calling it again does nothing.
void vpwString::Release()
{
    if (mRep != nullptr && --mRep->Count == 0)
        std::free(mRep);
    mRep = nullptr;
}

// Gives the string a new block of its own. The text is uninitialized except for the NUL, so the
// caller must fill exactly theLength bytes. A length of 0 or less leaves the string empty and
// returns null.
char* vpwString::Reserve(int32_t theLength)
{
    Release();
    if (theLength <= 0)
        return nullptr;
    mRep = static_cast<Representation*>(
        std::malloc(offsetof(Representation, Text) + static_cast<size_t>(theLength) + 1));
    mRep->Count = 1;
    mRep->Length = theLength;
    mRep->Text[theLength] = 0;
    return mRep->Text;
}

// Must run before any write into the text. The length constructor copies the bytes rather than
// sharing, and the move drops this string's share of the old block.
void vpwString::Unshare()
{
    if (mRep == nullptr || mRep->Count == 1)
        return;
    vpwString copy(Text(), Length());
    *this = std::move(copy);
}

int32_t vpwString::ShareCount() const
{
    return mRep != nullptr ? mRep->Count : 0;
}

// [SECTION] Access

const char* vpwString::Text() const
{
    return mRep != nullptr ? mRep->Text : "";
}

int32_t vpwString::Length() const
{
    return mRep != nullptr ? mRep->Length : 0;
}

bool vpwString::IsEmpty() const
{
    // Sufficient because Reserve never creates a block for length 0.
    return mRep == nullptr;
}

// [SECTION] Assignment and appending

void vpwString::Assign(const char* theText)
{
    // Assigning the string's own text changes nothing; a pointer further into it is handled by the
    // length overload.
    if (mRep != nullptr && theText == mRep->Text)
        return;
    Assign(theText, theText != nullptr ? static_cast<int32_t>(std::strlen(theText)) : 0);
}

void vpwString::Assign(const vpwString& theOther)
{
    // Strings that already share a block, or are both empty, need no change of count.
    if (this == &theOther || mRep == theOther.mRep)
        return;
    Release();
    mRep = theOther.mRep;
    if (mRep != nullptr)
        ++mRep->Count;
}

void vpwString::Assign(const char* theText, int32_t theMaxLength)
{
    if (theText == nullptr || theMaxLength <= 0)
    {
        Release();
        return;
    }
    // Stops at the NUL or at theMaxLength, so theText needs no terminator within that range. "abc"
    // with limit 2 gives length 2, with limit 10 it gives 3.
    const void* end = std::memchr(theText, 0, static_cast<size_t>(theMaxLength));
    int32_t length =
        end != nullptr ? static_cast<int32_t>(static_cast<const char*>(end) - theText) : theMaxLength;
    if (mRep != nullptr && theText >= mRep->Text && theText <= mRep->Text + mRep->Length)
    {
        vpwString copy(theText, length); // the source lives in this string's own text
        *this = std::move(copy);
        return;
    }
    // Reserve returns null when theText starts with a NUL, and the string is then empty.
    if (char* text = Reserve(length))
        std::memcpy(text, theText, static_cast<size_t>(length));
}

void vpwString::Assign(int32_t theValue)
{
    // The longest value, -2147483648, takes 12 bytes with its NUL.
    Format(16, "%d", theValue);
}

void vpwString::Append(const char* theText)
{
    if (TextIsEmpty(theText))
        return;
    if (IsEmpty())
    {
        Assign(theText);
        return;
    }
    vpwString left(*this); // keeps the text alive if theText points into it
    int32_t leftLength = left.Length();
    int32_t rightLength = static_cast<int32_t>(std::strlen(theText));
    // Releases only this string's reference; left still holds the old block. Joining "ab" and
    // "cde" reserves 5 and copies the second part to offset 2.
    char* joined = Reserve(leftLength + rightLength);
    std::memcpy(joined, left.Text(), static_cast<size_t>(leftLength));
    std::memcpy(joined + leftLength, theText, static_cast<size_t>(rightLength));
}

void vpwString::Append(const vpwString& theOther)
{
    // An empty string can share theOther's block instead of copying it.
    if (IsEmpty())
    {
        Assign(theOther);
        return;
    }
    vpwString right(theOther); // theOther may be this string
    Append(right.Text());
}

void vpwString::Append(char theCharacter)
{
    // A NUL character makes an empty text, so nothing is appended.
    char text[2] = {theCharacter, 0};
    Append(text);
}

void vpwString::Append(int32_t theValue)
{
    vpwString number;
    number.Assign(theValue);
    Append(number);
}

// theBufferSize is only a first guess. The text is built in a separate buffer, so arguments may
// point into this string. A formatting error leaves the string empty.
void vpwString::Format(int32_t theBufferSize, const char* theFormat, ...)
{
    size_t size = theBufferSize > 0 ? static_cast<size_t>(theBufferSize) : 1;
    std::vector<char> buffer;
    for (;;)
    {
        buffer.resize(size);
        va_list arguments;
        // The argument list is used up by each attempt, so every pass starts it anew.
        va_start(arguments, theFormat);
        int needed = std::vsnprintf(buffer.data(), size, theFormat, arguments);
        va_end(arguments);
        if (needed < 0)
        {
            Release();
            return;
        }
        // The comparison is strict because the NUL needs a byte too. With size 4 and "12345",
        // needed is 5, so the second pass runs with size 6.
        if (static_cast<size_t>(needed) < size)
        {
            Assign(buffer.data(), needed);
            return;
        }
        size = static_cast<size_t>(needed) + 1;
    }
}

vpwString operator+(const vpwString& theLeft, const vpwString& theRight)
{
    vpwString result(theLeft);
    result.Append(theRight);
    return result;
}

// [SECTION] Substrings

vpwString vpwString::Left(int32_t theCount) const
{
    // The whole string is returned by sharing its block. A negative count reaches the constructor
    // below and gives an empty string.
    if (theCount >= Length())
        return *this;
    return vpwString(Text(), theCount);
}

vpwString vpwString::Mid(int32_t theStart, int32_t theCount) const
{
    int32_t length = Length();
    if (theStart < 0 || theStart >= length || theCount == 0)
        return vpwString();
    // A negative count means up to the end. For "hello", start 1 and count 3 give "ell", start 3
    // and count -1 give "lo". Subtracting avoids the overflow that theStart + theCount could
    // cause.
    if (theCount < 0 || theCount > length - theStart)
        theCount = length - theStart;
    return vpwString(Text() + theStart, theCount);
}

void vpwString::Trim()
{
    const char* text = Text();
    int32_t begin = 0;
    int32_t end = Length();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    // Nothing to cut, so the shared block is kept.
    if (begin == 0 && end == Length())
        return;
    // The temporary copies the part before the old block is released. For "  ab " begin is 2 and
    // end is 4; a string of blanks becomes empty.
    Assign(vpwString(text + begin, end - begin));
}

int32_t vpwString::ToInt() const
{
    // Reads leading digits, so "12px" gives 12, and text without a number gives 0. The value must
    // fit an int.
    return static_cast<int32_t>(std::atoi(Text()));
}

vpwString vpwString::Repeat(int32_t theCount, const char* theText)
{
    vpwString result;
    if (theCount <= 0 || TextIsEmpty(theText))
        return result;
    size_t pieceLength = std::strlen(theText);
    // The total length must fit an int32_t. "ab" three times reserves 6 bytes and fills offsets 0,
    // 2 and 4.
    char* text = result.Reserve(static_cast<int32_t>(pieceLength * static_cast<size_t>(theCount)));
    for (int32_t i = 0; i < theCount; ++i)
        std::memcpy(text + pieceLength * static_cast<size_t>(i), theText, pieceLength);
    return result;
}

// [SECTION] Comparison

bool vpwString::SameAs(const char* theText) const
{
    // Null and "" both equal an empty string, and nothing else does.
    if (IsEmpty() || TextIsEmpty(theText))
        return IsEmpty() && TextIsEmpty(theText);
    return CompareNoCase(Text(), theText) == 0;
}

bool vpwString::SameAs(const vpwString& theOther) const
{
    return SameAs(theOther.Text());
}

bool vpwString::Equals(const char* theText) const
{
    if (IsEmpty() || TextIsEmpty(theText))
        return IsEmpty() && TextIsEmpty(theText);
    return std::strcmp(Text(), theText) == 0;
}

bool vpwString::StartsWith(const char* theText) const
{
    // An empty string starts with nothing, not even ""; any other string starts with "".
    if (IsEmpty() || theText == nullptr)
        return false;
    return HasPrefixNoCase(Text(), theText);
}

bool vpwString::EndsWith(const char* theText) const
{
    if (IsEmpty() || theText == nullptr)
        return false;
    size_t length = static_cast<size_t>(Length());
    size_t suffixLength = std::strlen(theText);
    // The length test comes first because the unsigned subtraction would wrap. "Intro.TXT" with
    // ".txt" compares from offset 5 and matches.
    return suffixLength <= length && CompareNoCase(Text() + (length - suffixLength), theText) == 0;
}

bool vpwString::IsGreater(const vpwString& theOther) const
{
    // Empty strings sort before all others, and equal strings give false both ways.
    if (IsEmpty())
        return false;
    if (theOther.IsEmpty())
        return true;
    return CompareNoCase(Text(), theOther.Text()) > 0;
}

// [SECTION] Paths

void vpwString::MakeFolderPath()
{
    // An empty path stays empty instead of becoming a lone backslash.
    if (IsEmpty())
        return;
    // Changed in place, but never through a representation another string shares.
    Unshare();
    for (char* c = mRep->Text; *c != 0; ++c)
        if (*c == '/')
            *c = '\\';
    // Added only when absent, so repeated calls change nothing more: "a/b" ends as "a\b\".
    if (!EndsWith("\\"))
        Append('\\');
}
