// Linked into every test program that makes the game's application: before
// any test runs, the user's data, settings and runtime folders point into a
// folder of this process's own (removed at exit), so that no test reads or
// writes the real player file.
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

namespace
{

struct IsolatedUserFolders
{
    IsolatedUserFolders()
    {
        mRoot = std::filesystem::temp_directory_path() /
                ("tomoma-user-" + std::to_string(std::random_device()()));
        for (const char* name : {"data", "config", "run"})
            std::filesystem::create_directories(mRoot / name);
        setenv("XDG_DATA_HOME", (mRoot / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (mRoot / "config").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (mRoot / "run").c_str(), 1);
    }
    ~IsolatedUserFolders()
    {
        std::error_code error;
        std::filesystem::remove_all(mRoot, error);
    }
    std::filesystem::path mRoot;
};

const IsolatedUserFolders gFolders;

} // namespace
