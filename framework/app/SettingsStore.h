// SettingsStore: the application's named settings (the values the program
// keeps between runs: volumes, screen mode, window position...), held in
// memory and kept in an XML file, one element per value:
//
//     <Settings>
//       <MusicVolume>85</MusicVolume>
//       <ReportHost>reports.example.org</ReportHost>
//     </Settings>
//
// Reading a value that is missing, or whose text is not a whole number that
// fits 32 bits, leaves the caller's variable unchanged. A store without a file
// name (no settings key) reads nothing and writes nothing.
#pragma once

#include "vpwString.h"

#include <cstdint>
#include <map>
#include <string>

namespace Rada
{

class SettingsStore
{
public:
    // Sets the file; an empty name disables the store.
    void SetFileName(const vpwString& theFileName) { mFileName = theFileName; }
    const vpwString& FileName() const { return mFileName; }
    bool Enabled() const { return !mFileName.IsEmpty(); }

    // Replaces the values with the file's; a missing or unreadable file gives
    // no values. Returns ERR_OK, or the reason the file could not be read.
    int32_t Load();
    // Writes every value, creating the file and its folders. Returns an ERR_ code.
    int32_t Save() const;

    bool ReadInt(const char* theName, int32_t& theValue) const;
    bool ReadBool(const char* theName, bool& theValue) const;
    bool ReadString(const char* theName, vpwString& theValue) const;
    void WriteInt(const char* theName, int32_t theValue);
    void WriteString(const char* theName, const vpwString& theValue);
    bool Has(const char* theName) const { return mValues.count(theName) != 0; }
    void Clear() { mValues.clear(); }
    const std::map<std::string, std::string>& Values() const { return mValues; }

    // A setting's text as a 32-bit number (a value of the old unsigned form
    // above 2^31 wraps to the negative number it stood for); false when the
    // text is not a whole decimal number in range.
    static bool ParseNumber(const char* theText, int32_t& theValue);

private:
    vpwString mFileName;
    std::map<std::string, std::string> mValues;
};

} // namespace Rada
