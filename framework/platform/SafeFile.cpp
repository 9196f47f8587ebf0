#include "platform/SafeFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Rada
{

namespace
{

std::string Reason(const char* theStep, const std::string& thePath)
{
    return std::string(theStep) + " " + thePath + ": " + std::strerror(errno);
}

std::string FolderOf(const std::string& thePath)
{
    size_t slash = thePath.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : thePath.substr(0, slash);
}

// Makes a finished rename durable: the folder's entry must reach the disk too.
void SyncFolder(const std::string& theFolder)
{
    int folder = ::open(theFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0)
    {
        ::fsync(folder);
        ::close(folder);
    }
}

// Creates an empty temporary file beside thePath; its name in theTemporary.
bool CreateTemporary(const std::string& thePath, std::string& theTemporary, std::string& theError)
{
    std::string pattern = thePath + ".tmp-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int descriptor = ::mkstemp(name.data());
    if (descriptor < 0)
    {
        theError = Reason("cannot create a file beside", thePath);
        return false;
    }
    ::fchmod(descriptor, 0644);
    ::close(descriptor);
    theTemporary = name.data();
    return true;
}

// Writes theBytes into theTemporary, checking every step.
bool WriteBytes(const std::string& theTemporary, const std::string& theBytes)
{
    std::FILE* file = std::fopen(theTemporary.c_str(), "wb");
    if (file == nullptr)
        return false;
    bool written = std::fwrite(theBytes.data(), 1, theBytes.size(), file) == theBytes.size();
    written = std::fflush(file) == 0 && written;
    // A write error may show only here, after the buffered data went out.
    written = !std::ferror(file) && written;
    return std::fclose(file) == 0 && written;
}

// Forces the file's contents to the disk before it takes the place of the old one.
bool SyncFile(const std::string& thePath)
{
    int descriptor = ::open(thePath.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    bool synced = ::fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && synced;
}

} // namespace

bool SafeFile::Replace(const std::string& thePath, const std::string& theBytes,
                       const std::string& theBackupPath, std::string& theError)
{
    return Replace(
        thePath, theBackupPath,
        [&theBytes](const std::string& theTemporary) { return WriteBytes(theTemporary, theBytes); },
        theError);
}

bool SafeFile::Replace(const std::string& thePath, const std::string& theBackupPath,
                       const std::function<bool(const std::string& theTemporary)>& theWriter,
                       std::string& theError)
{
    std::string temporary;
    if (!CreateTemporary(thePath, temporary, theError))
        return false;
    errno = 0;
    if (!theWriter(temporary) || !SyncFile(temporary))
    {
        theError = errno != 0 ? Reason("cannot write", temporary) : "cannot write " + temporary;
        ::unlink(temporary.c_str());
        return false;
    }
    if (!theBackupPath.empty() && Exists(thePath))
    {
        // The backup is a second name of the old file, made atomically: the
        // old file keeps its own name until the rename below.
        std::string link = theBackupPath + ".new";
        ::unlink(link.c_str());
        bool kept =
            ::link(thePath.c_str(), link.c_str()) == 0 && ::rename(link.c_str(), theBackupPath.c_str()) == 0;
        // File systems without hard links get a copy instead.
        if (!kept)
        {
            std::string bytes, copyError;
            kept = ReadAll(thePath, bytes) && Replace(theBackupPath, bytes, std::string(), copyError);
        }
        // Without a backup the new contents still go in: they are complete
        // and on the disk, and newer than anything the backup would keep.
        if (!kept)
            ::unlink(link.c_str());
    }
    if (::rename(temporary.c_str(), thePath.c_str()) != 0)
    {
        theError = Reason("cannot rename over", thePath);
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(FolderOf(thePath));
    return true;
}

bool SafeFile::ReadAll(const std::string& thePath, std::string& theBytes)
{
    theBytes.clear();
    std::FILE* file = std::fopen(thePath.c_str(), "rb");
    if (file == nullptr)
        return false;
    char buffer[65536];
    size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        theBytes.append(buffer, count);
    bool good = !std::ferror(file);
    std::fclose(file);
    return good;
}

bool SafeFile::Exists(const std::string& thePath)
{
    struct stat status;
    return ::stat(thePath.c_str(), &status) == 0;
}

bool SafeFile::MoveAside(const std::string& theFrom, const std::string& theTo)
{
    // link + unlink instead of rename, so that an existing theTo is never replaced.
    if (::link(theFrom.c_str(), theTo.c_str()) == 0)
        ::unlink(theFrom.c_str());
    else if (errno == EEXIST || Exists(theTo) || ::rename(theFrom.c_str(), theTo.c_str()) != 0)
        return false;
    SyncFolder(FolderOf(theTo));
    return true;
}

bool SafeFile::Copy(const std::string& theFrom, const std::string& theTo)
{
    std::string bytes, error;
    return ReadAll(theFrom, bytes) && Replace(theTo, bytes, std::string(), error);
}

} // namespace Rada
