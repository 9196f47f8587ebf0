// Program: the fixture of the whole-program tests. Each test gets a folder
// of its own with private XDG data, settings and runtime folders; Run starts
// the real executable headless (SDL's dummy drivers) in it and collects its
// standard error.
#pragma once

#include "support/PlayerFiles.h"
#include "vpwXMLDocument.h"
#include "vpwXMLEntity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace fs = std::filesystem;

struct Program : ::testing::Test
{
    fs::path mFolder;

    void SetUp() override
    {
        // A folder of this run's own: other builds may run the same tests at the same time.
        mFolder =
            fs::temp_directory_path() /
            (std::string("tomoma-smoke-") + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
             "-" + std::to_string(std::random_device()()));
        fs::remove_all(mFolder);
        fs::create_directories(mFolder / "run");
    }
    void TearDown() override { fs::remove_all(mFolder); }

    fs::path DataFolder() const { return mFolder / "data" / "Verdant Pixel Works" / "Tomoma deluxe"; }
    fs::path LockFile() const { return mFolder / "run" / "Tomoma deluxe.lock"; }

    void WriteFile(const fs::path& thePath, const std::string& theText) { std::ofstream(thePath) << theText; }
    std::string ReadFile(const fs::path& thePath)
    {
        std::ifstream file(thePath, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // The environment the game runs in: headless, in this test's folders.
    std::string Environment() const
    {
        return "env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_DATA_HOME='" +
               (mFolder / "data").string() + "' XDG_CONFIG_HOME='" + (mFolder / "config").string() +
               "' XDG_RUNTIME_DIR='" + (mFolder / "run").string() + "'";
    }

    // Runs the game (theExecutable, by default the build's) with theArguments;
    // returns its exit status (-1 when it did not exit normally). Standard
    // error goes to mFolder/stderr.txt.
    int Run(const std::string& theArguments, const std::string& theExecutable = TOMOMA_EXECUTABLE)
    {
        std::string command = "cd '" + mFolder.string() + "' && " + Environment() + " '" + theExecutable +
                              "' " + theArguments + " 2>'" + (mFolder / "stderr.txt").string() + "'";
        int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Errors() { return ReadFile(mFolder / "stderr.txt"); }
    // A demo file in this test's folder: the header, theSeed, loading
    // handled after update 20, then theLines.
    void WriteDemo(const std::string& theName, const std::string& theLines, int theSeed = 3)
    {
        WriteFile(mFolder / theName, GameTest::DemoFile(theSeed, theLines));
    }
    // A fresh data folder whose players.xml holds the one player "Ann" in
    // theTheme (0 summer, 1 winter).
    void WritePlayers(int theTheme)
    {
        fs::remove_all(DataFolder());
        fs::create_directories(DataFolder());
        WriteFile(DataFolder() / "players.xml", GameTest::OnePlayerFile(theTheme));
    }
    // The session log's events in order, as "Name" or "Name Id" for those with an id.
    std::vector<std::string> SessionEvents()
    {
        std::vector<std::string> events;
        vpwXMLDocument log;
        std::string text = ReadFile(DataFolder() / "data.xml");
        EXPECT_NO_THROW(log.Parse(text.c_str())) << text;
        if (log.Root() == nullptr)
            return events;
        for (const vpwXMLEntity* event = log.Root()->FirstChild(); event != nullptr;
             event = log.Root()->NextChild(event))
        {
            std::string line = event->Name.Text();
            if (const vpwXMLAttribute* id = event->Attributes.Find("Id"))
                line += std::string(" ") + id->Value.Text();
            events.push_back(line);
        }
        return events;
    }
    // The updates the run lasted, from the statistics on standard error.
    int UpdateCount()
    {
        std::string errors = Errors();
        size_t at = errors.find("Update Count  = ");
        return at == std::string::npos ? -1 : std::atoi(errors.c_str() + at + 16);
    }
    static bool Has(const std::vector<std::string>& theEvents, const std::string& theEvent)
    {
        return std::find(theEvents.begin(), theEvents.end(), theEvent) != theEvents.end();
    }

    // A demo line that leaves a screenshot in the build's screenshots folder,
    // to look at (an earlier run's picture is removed first).
    static std::string Shot(int theUpdate, const char* theName)
    {
        fs::create_directories(TOMOMA_SCREENSHOT_DIR);
        fs::remove(fs::path(TOMOMA_SCREENSHOT_DIR) / theName);
        return GameTest::DemoLine(theUpdate,
                                  "screenshot " + (fs::path(TOMOMA_SCREENSHOT_DIR) / theName).string());
    }
    static void ExpectShots(std::initializer_list<const char*> theNames)
    {
        for (const char* name : theNames)
            EXPECT_TRUE(fs::exists(fs::path(TOMOMA_SCREENSHOT_DIR) / name)) << name;
    }

    // A program folder of the test's own: a copy of the executable beside a
    // properties folder whose data files are copies (to be changed) and whose
    // generated art is linked from the build. Returns the executable's path.
    fs::path MakeProgramFolder()
    {
        fs::path built = fs::path(TOMOMA_EXECUTABLE).parent_path() / "properties";
        fs::path properties = mFolder / "game" / "properties";
        fs::create_directories(properties);
        fs::copy_file(TOMOMA_EXECUTABLE, mFolder / "game" / "tomoma");
        for (const auto& entry : fs::directory_iterator(built))
        {
            fs::path target = properties / entry.path().filename();
            if (entry.path().extension() == ".xml")
                fs::copy_file(entry.path(), target);
            else
                fs::create_directory_symlink(entry.path(), target);
        }
        return mFolder / "game" / "tomoma";
    }
    // Whether the build made the generated art the game loads at start-up
    // (builds configured without it run only the tests that stop earlier).
    static bool HasGeneratedResources()
    {
        return fs::exists(fs::path(TOMOMA_EXECUTABLE).parent_path() / "properties" / "resources.xml");
    }
};
