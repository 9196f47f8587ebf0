/*
 * Holds settings as text in a map sorted by name and carries them to and from an XML file. Numbers
 * are parsed only when read, so a malformed one surfaces in ReadInt and not in Load. The write
 * methods change memory alone; nothing reaches the disk until Save. The file name must be set
 * first: without one, Load just empties the map and Save does nothing, both returning ERR_OK.
 */
#include "app/SettingsStore.h"

#include "vpwBuffer.h"
#include "vpwError.h"
#include "vpwFile.h"
#include "vpwXMLDocument.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace Rada
{

bool SettingsStore::ParseNumber(const char* theText, int32_t& theValue)
{
    if (theText == nullptr)
        return false;
    while (*theText == ' ')
        ++theText;
    if (*theText == 0)
        return false;
    // strtoll sets errno on overflow but does not clear it on success, so a leftover ERANGE would
    // reject a good number.
    errno = 0;
    char* end = nullptr;
    long long value = std::strtoll(theText, &end, 10);
    while (end != nullptr && *end == ' ')
        ++end;
    // "12 " passes because trailing spaces were skipped, "12a" stops at the letter, and "abc"
    // leaves end at the start of the text.
    if (end == theText || *end != 0 || errno == ERANGE || value < INT32_MIN || value > UINT32_MAX)
        return false;
    // Going through uint32_t wraps the upper half: 4294967295 becomes -1, while 85 and -5 come out
    // unchanged.
    theValue = static_cast<int32_t>(static_cast<uint32_t>(value));
    return true;
}

int32_t SettingsStore::Load()
{
    mValues.clear();
    if (!Enabled())
        return ERR_OK;
    std::error_code error;
    std::string path(mFileName.Text());
    // No file yet, as on a first run, is not an error. The error_code form keeps exists from
    // throwing.
    if (!std::filesystem::exists(path, error))
        return ERR_OK;
    vpwFile file;
    vpwBuffer buffer;
    int32_t result = file.Load(&buffer, mFileName.Text());
    if (result != ERR_OK)
        return result;
    vpwXMLDocument document;
    try
    {
        document.Parse(buffer.Data());
    }
    catch (const vpwError& fault)
    {
        // A damaged file counts as no settings: every member keeps its default.
        return fault.Code;
    }
    // Anything that is not a named element is passed over. If a name occurs twice, the later
    // element wins.
    for (vpwXMLEntity* x = document.Root()->FirstChild(); x != nullptr; x = document.Root()->NextChild(x))
        if (x->IsElement() && !x->Name.IsEmpty())
            mValues[x->Name.Text()] = ElementValue(x, nullptr).Text();
    return ERR_OK;
}

int32_t SettingsStore::Save() const
{
    if (!Enabled())
        return ERR_OK;
    std::filesystem::path path(mFileName.Text());
    std::error_code error;
    // A bare file name has no folder to create. A failure here is not checked, as creating the
    // file below then fails and reports it.
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), error);
    vpwXMLDocument document;
    document.Root()->Name = "Settings";
    try
    {
        for (const auto& [name, value] : mValues)
            document.Root()->AddChild(name.c_str(), value.c_str());
    }
    catch (const vpwError& fault)
    {
        return fault.Code;
    }
    // Write beside the file and rename, so a failed write never loses the old settings.
    std::string temporary = path.string() + ".new";
    vpwFile file;
    int32_t result = file.Create(temporary.c_str());
    if (result != ERR_OK)
        return result;
    try
    {
        document.Write(file);
    }
    catch (const vpwError& fault)
    {
        result = fault.Code;
    }
    // Closed even after a failed write, since the file must be shut before it is removed or
    // renamed. The first error is the one returned.
    int32_t closed = file.Close();
    if (result == ERR_OK)
        result = closed;
    if (result != ERR_OK)
    {
        std::filesystem::remove(temporary, error);
        return result;
    }
    // Replaces an existing file. The temporary file lies in the same folder, so the rename stays
    // within one file system.
    std::filesystem::rename(temporary, path, error);
    return error ? ERR_CANT_WRITE_FILE : ERR_OK;
}

bool SettingsStore::ReadInt(const char* theName, int32_t& theValue) const
{
    auto it = mValues.find(theName);
    return it != mValues.end() && ParseNumber(it->second.c_str(), theValue);
}

// Goes through ReadInt, so any nonzero number is true, while a word such as "true" is not a number
// and leaves the variable alone.
bool SettingsStore::ReadBool(const char* theName, bool& theValue) const
{
    int32_t value = 0;
    if (!ReadInt(theName, value))
        return false;
    theValue = value != 0;
    return true;
}

bool SettingsStore::ReadString(const char* theName, vpwString& theValue) const
{
    auto it = mValues.find(theName);
    // Only a missing name fails; a setting stored with empty text is still found and assigned.
    if (it == mValues.end())
        return false;
    theValue = it->second.c_str();
    return true;
}

void SettingsStore::WriteInt(const char* theName, int32_t theValue)
{
    mValues[theName] = std::to_string(theValue);
}

void SettingsStore::WriteString(const char* theName, const vpwString& theValue)
{
    mValues[theName] = theValue.Text();
}

} // namespace Rada
