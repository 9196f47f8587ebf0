// Replacing a file safely: the new contents arrive whole or not at all, the
// old file stays as backup, and nothing half-written is left behind.
#include "platform/SafeFile.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace Rada;

namespace
{

// A file that cannot be opened reads as an empty string, so the checks compare with non-empty
// contents. Binary mode keeps the bytes exactly as they are on disk.
std::string Read(const std::string& thePath)
{
    std::ifstream file(thePath, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Counts what lies directly in the folder, subfolders included but not searched. A temporary file
// left beside the target would raise the number.
size_t FileCount(const TempFolder& theFolder)
{
    size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(theFolder.Path()))
        ++count;
    return count;
}

TEST(SafeFile, ReplacesAndKeepsTheBackup)
{
    TempFolder folder;
    std::string path = folder.File("players.xml"), backup = path + ".bak", error;
    ASSERT_TRUE(SafeFile::Replace(path, "one", backup, error)) << error;
    EXPECT_EQ(Read(path), "one");
    EXPECT_FALSE(SafeFile::Exists(backup)) << "there was nothing to keep";
    ASSERT_TRUE(SafeFile::Replace(path, "two", backup, error)) << error;
    ASSERT_TRUE(SafeFile::Replace(path, "three", backup, error)) << error;
    EXPECT_EQ(Read(path), "three");
    // The backup goes back one step: after "one", "two" and "three" it holds "two", and "one" is
    // gone.
    EXPECT_EQ(Read(backup), "two");
    EXPECT_EQ(FileCount(folder), 2u) << "no temporary file is left";
    struct stat status;
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    // The mask drops the file type bits from st_mode and leaves the permissions: owner writes,
    // everyone reads.
    EXPECT_EQ(status.st_mode & 0777, 0644u);
}

TEST(SafeFile, FailuresLeaveEverythingAsItWas)
{
    TempFolder folder;
    std::string path = folder.File("players.xml"), backup = path + ".bak", error;
    ASSERT_TRUE(SafeFile::Replace(path, "old", backup, error));
    ASSERT_TRUE(SafeFile::Replace(path, "current", backup, error));

    // A writer that fails (as after a full disk) and a folder that does not exist.
    EXPECT_FALSE(SafeFile::Replace(
        path, backup, [](const std::string&) { return false; }, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(SafeFile::Replace(folder.File("no/such/folder/x"), "x", "", error));

    // The file system refuses writes past 10 bytes.
    std::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
    // process, so Replace gets the chance to report it.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limit = saved;
    // Only the soft limit is lowered. The hard limit stays, which lets an unprivileged process
    // raise the soft one again afterwards.
    limit.rlim_cur = 10;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    bool replaced = SafeFile::Replace(path, std::string(100000, 'x'), backup, error);
    // The limit holds for the whole process, so it is lifted before the result is checked and
    // before anything else writes a file.
    setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_FALSE(replaced);

    EXPECT_EQ(Read(path), "current");
    EXPECT_EQ(Read(backup), "old");
    EXPECT_EQ(FileCount(folder), 2u);
}

TEST(SafeFile, MovingAsideNeverReplaces)
{
    TempFolder folder;
    std::string a = folder.File("a"), b = folder.File("b"), error;
    ASSERT_TRUE(SafeFile::Replace(a, "A", "", error));
    ASSERT_TRUE(SafeFile::Replace(b, "B", "", error));
    EXPECT_FALSE(SafeFile::MoveAside(a, b));
    EXPECT_EQ(Read(a), "A");
    EXPECT_EQ(Read(b), "B");
    EXPECT_TRUE(SafeFile::MoveAside(a, folder.File("c")));
    EXPECT_FALSE(SafeFile::Exists(a));
    EXPECT_EQ(Read(folder.File("c")), "A");
}

} // namespace
