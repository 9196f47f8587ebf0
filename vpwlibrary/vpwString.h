// vpwString: the program's 8-bit (Windows-1252) text type. Copies share one
// reference-counted representation; a null handle, a null text and "" are all
// the empty string, and an empty result never keeps a representation. The
// counts are plain integers: strings belong to one thread at a time.
#pragma once

#include <cstdint>

class vpwString
{
public:
    vpwString() = default;
    vpwString(const char* theText);
    vpwString(const char* theText, int32_t theMaxLength);
    vpwString(const vpwString& theOther);
    vpwString(vpwString&& theOther) noexcept;
    ~vpwString();

    vpwString& operator=(const vpwString& theOther);
    vpwString& operator=(vpwString&& theOther) noexcept;
    vpwString& operator=(const char* theText);

    // Never null: an empty string gives a static empty text.
    const char* Text() const;
    // For the "(char *)Name" idiom of formatted output; never write through it.
    explicit operator char*() const { return const_cast<char*>(Text()); }
    int32_t Length() const;
    bool IsEmpty() const;

    void Assign(const char* theText);
    void Assign(const vpwString& theOther);
    void Assign(const char* theText, int32_t theMaxLength);
    void Assign(int32_t theValue);

    void Append(const char* theText);
    void Append(const vpwString& theOther);
    void Append(char theCharacter);
    void Append(int32_t theValue);

    // printf-style formatting; theBufferSize is the caller's estimate of the
    // formatted length plus one. The result is never cut short: the buffer
    // grows when the estimate was too small.
    void Format(int32_t theBufferSize, const char* theFormat, ...) __attribute__((format(printf, 3, 4)));

    vpwString Left(int32_t theCount) const;
    // A count of -1, or one running past the end, takes the rest.
    vpwString Mid(int32_t theStart, int32_t theCount) const;
    // Removes spaces and no-break spaces (0xA0) at both ends.
    void Trim();
    int32_t ToInt() const;

    bool SameAs(const char* theText) const;
    bool SameAs(const vpwString& theOther) const;
    bool Equals(const char* theText) const;
    bool StartsWith(const char* theText) const;
    bool EndsWith(const char* theText) const;
    // Case-insensitive "sorts after"; a non-empty string sorts after an empty one.
    bool IsGreater(const vpwString& theOther) const;

    // Turns "/" into a backslash and ends the path with one; empty stays empty.
    void MakeFolderPath();
    static vpwString Repeat(int32_t theCount, const char* theText);

    friend vpwString operator+(const vpwString& theLeft, const vpwString& theRight);

    // Number of handles sharing this representation (0 for the empty string);
    // for tests and assertions.
    int32_t ShareCount() const;

private:
    // One heap block: the count, the length and the NUL-terminated text.
    struct Representation
    {
        int32_t Count;
        int32_t Length;
        char Text[1];
    };

    void Release();
    // Replaces this string by a fresh, unshared representation of theLength
    // bytes (NUL-terminated, contents to be filled in) and returns its text;
    // null for length 0, which leaves the string empty.
    char* Reserve(int32_t theLength);
    // Gives this handle a representation that no other handle shares.
    void Unshare();

    Representation* mRep = nullptr;
};
