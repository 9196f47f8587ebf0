// Fuzz target for saved games: any document read as a player's saved games
// restores into the games headless (or is refused, and the game starts
// afresh) and plays on, keeping the properties of SavedGameCheck.h.
#include "GameRegistration.h"
#include "SavedGameCheck.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace
{

// What every input shares: user folders of this process (the application
// reads players.xml when it is made), the registered classes, the headless
// application and the shipped level files.
struct Fixture
{
    Fixture()
    {
        mRoot =
            std::filesystem::temp_directory_path() / ("tomoma-fuzz-savedgame-" + std::to_string(::getpid()));
        for (const char* name : {"data", "config", "run"})
            std::filesystem::create_directories(mRoot / name);
        ::setenv("XDG_DATA_HOME", (mRoot / "data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (mRoot / "config").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (mRoot / "run").c_str(), 1);
        Rada::RegisterGameClasses();
        mApp = std::make_unique<Rada::gHeadlessApp>(std::string(TOMOMA_SOURCE_PROPERTIES_DIR) + "/");
        mApp->SeedRandom(4711);
        mFiles =
            std::make_unique<SavedGameCheck::LevelFiles>(std::string(TOMOMA_SOURCE_PROPERTIES_DIR) + "/");
    }
    ~Fixture()
    {
        std::error_code error;
        std::filesystem::remove_all(mRoot, error);
    }

    std::filesystem::path mRoot;
    std::unique_ptr<Rada::gHeadlessApp> mApp;
    std::unique_ptr<SavedGameCheck::LevelFiles> mFiles;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* theData, size_t theSize)
{
    static Fixture fixture;
    const std::string text(reinterpret_cast<const char*>(theData), theSize);
    if (const char* fault = SavedGameCheck::Check(*fixture.mApp, *fixture.mFiles, text))
    {
        std::fprintf(stderr, "saved game: %s\n", fault);
        std::abort();
    }
    return 0;
}
