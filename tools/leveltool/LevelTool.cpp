// leveltool: plays every level of a level file many times, headless and at
// full speed, with the move finder as the player, and prints a table per
// level: the share of runs cleared, the share that got stuck (an escape was
// spent) and the share lost (stuck without an escape, or no move found), the
// median time of the cleared runs, the median level score, and the most
// flowers that stood on the track. Run by hand to tune the level curve:
//
//     build/tools/leveltool properties/classiclevels.xml --runs 20
//
// The player thinks --think ticks (default 80, 0.8 s) before each swap, as a
// person would; the lock timer keeps running meanwhile. A run that lasts
// longer than --minutes of game time counts as lost; --verbose tells how each
// lost run ended. It runs in user folders of its own (removed at the end), so
// the player's own players.xml is never read, moved or written.
#include "GameRegistration.h"
#include "objects/gBall.h"
#include "objects/gBonusGame.h"
#include "objects/gGame.h"
#include "objects/gHeadlessApp.h"
#include "objects/gHeadlessScreen.h"
#include "objects/gMoveFinder.h"
#include "objects/gPuzzleGame.h"
#include "objects/gTrain.h"
#include "vpwError.h"
#include "vpwXMLDocument.h"
#include "widgets/WidgetManager.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

using namespace Rada;

namespace
{

struct Options
{
    std::string file;
    std::string properties;
    int32_t mode = 0;
    int32_t runs = 10;
    int32_t think = 80;
    int32_t minutes = 20;
    uint32_t seed = 1;
    int32_t onlyLevel = 0;
    bool verbose = false;
};

enum class Result
{
    Cleared,
    Lost,
};

struct Run
{
    Result result = Result::Lost;
    bool stuck = false;
    int32_t ticks = 0;
    int32_t score = 0;
    int32_t mostFlowers = 0;
};

int32_t ModeOf(const std::string& theFile)
{
    const std::string name = std::filesystem::path(theFile).filename().string();
    const struct
    {
        const char* Prefix;
        int32_t Mode;
    } modes[] = {{"classic", gBoard::GAME_CLASSIC},
                 {"action", gBoard::GAME_ACTION},
                 {"puzzle", gBoard::GAME_PUZZLE},
                 {"bonus", gBoard::GAME_BONUS}};
    for (const auto& mode : modes)
        if (name.rfind(mode.Prefix, 0) == 0)
            return mode.Mode;
    return gBoard::GAME_CLASSIC;
}

std::unique_ptr<gGame> MakeGame(gHeadlessApp& theApp, int32_t theMode, vpwXMLDocument& theLevels)
{
    switch (theMode)
    {
    case gBoard::GAME_PUZZLE:
        return std::make_unique<gPuzzleGame>(&theApp, &theLevels);
    case gBoard::GAME_BONUS:
        return std::make_unique<gBonusGame>(&theApp, &theLevels);
    default:
        return std::make_unique<gGame>(&theApp, theMode, &theLevels);
    }
}

constexpr int32_t PUZZLE_MOVES_PER_FLOWER = 4;

Run PlayLevel(gHeadlessApp& theApp, vpwXMLDocument& theLevels, const Options& theOptions, int32_t theLevel,
              uint32_t theSeed)
{
    vpwRandom generator(theSeed);
    std::unique_ptr<gGame> game = MakeGame(theApp, theOptions.mode, theLevels);
    game->SetRandom(&generator);
    game->mSectionName = "LevelTool";
    game->mChosenStartLevel = theLevel;
    game->ChooseStartLevel();
    auto screen = std::make_unique<gHeadlessScreen>(&theApp, game.get(), theApp.mWidgetManager.get());
    screen->mRecordSounds = false;
    game->Reset();
    screen->SetEscapeCount(0); // only the level's own keys count

    Run run;
    const int32_t limit = theOptions.minutes * 60 * 100;
    int32_t waited = 0;
    int32_t idleWithoutMove = 0;
    int32_t moves = 0;
    bool started = false;
    for (int32_t tick = 0; tick < limit; ++tick)
    {
        theApp.mWidgetManager->Update();
        theApp.ProcessDeferredDeletions();
        started = started || !game->mFirstTimeInLevel;
        if (!started)
            continue;
        run.mostFlowers = std::max(run.mostFlowers, game->CountBalls());
        if (!game->mPlaying)
        {
            if (game->mStuck && theOptions.mode != gBoard::GAME_BONUS)
            {
                // The key ring decides: play on with a key, or the game is over.
                if (screen->FlyersAlive())
                    continue;
                if (screen->UseEscape())
                {
                    run.stuck = true;
                    continue;
                }
                run.result = Result::Lost;
            }
            else
                run.result = Result::Cleared;
            run.ticks = game->mLevelTime;
            break;
        }
        if (game->AnyBusy() || !game->mGameActions.IsEmpty())
            continue;
        if (++waited < theOptions.think)
            continue;
        gBall* from = nullptr;
        gBall* to = nullptr;
        if (gMoveFinder::FindMove(*game, from, to))
        {
            game->RequestSwap(from, to);
            waited = 0;
            idleWithoutMove = 0;
            // A puzzle row needs a few swaps per flower at most: beyond that
            // the player wanders without a way (counted as lost).
            if (theOptions.mode == gBoard::GAME_PUZZLE && ++moves > PUZZLE_MOVES_PER_FLOWER * run.mostFlowers)
                break;
        }
        else if (game->mTrains.Count() == 1 && ++idleWithoutMove > 1000)
            break; // the player sees no way on: counted as lost
    }
    if (theOptions.verbose && run.result == Result::Lost)
        std::fprintf(
            stderr,
            "level %d seed %u lost after %d s, %d flowers gone, completion %.0f%%, stuck %d, row %s\n",
            theLevel, theSeed, game->mLevelTime / 100, game->mTotalNumberOfPoofs, game->mLevelCompletion,
            game->mStuck,
            game->mTrains.IsEmpty() ? "-" : gMoveFinder::RowOf(*game->mTrains.First()).Key().c_str());
    run.score = game->mLevelScore;
    game->ClearBoard();
    screen.reset();
    theApp.ProcessDeferredDeletions();
    game.reset();
    theApp.ProcessDeferredDeletions();
    return run;
}

// Points the user's data, settings and runtime folders into a scratch
// folder of this process for as long as it lives.
class ScratchUserFolders
{
public:
    ScratchUserFolders()
    {
        mRoot = std::filesystem::temp_directory_path() / ("tomoma-leveltool-" + std::to_string(::getpid()));
        for (const char* name : {"data", "config", "run"})
            std::filesystem::create_directories(mRoot / name);
        ::setenv("XDG_DATA_HOME", (mRoot / "data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (mRoot / "config").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (mRoot / "run").c_str(), 1);
    }
    ~ScratchUserFolders()
    {
        std::error_code error;
        std::filesystem::remove_all(mRoot, error);
    }

private:
    std::filesystem::path mRoot;
};

double Median(std::vector<int32_t> theValues)
{
    if (theValues.empty())
        return 0.0;
    std::sort(theValues.begin(), theValues.end());
    const size_t middle = theValues.size() / 2;
    return theValues.size() % 2 == 1 ? theValues[middle] : (theValues[middle - 1] + theValues[middle]) * 0.5;
}

bool ReadOptions(int theCount, char** theArguments, Options& theOptions)
{
    for (int i = 1; i < theCount; ++i)
    {
        const std::string argument = theArguments[i];
        auto value = [&](int32_t& theTarget)
        {
            if (i + 1 < theCount)
                theTarget = std::atoi(theArguments[++i]);
        };
        if (argument == "--runs")
            value(theOptions.runs);
        else if (argument == "--think")
            value(theOptions.think);
        else if (argument == "--minutes")
            value(theOptions.minutes);
        else if (argument == "--level")
            value(theOptions.onlyLevel);
        else if (argument == "--seed" && i + 1 < theCount)
            theOptions.seed = static_cast<uint32_t>(std::strtoul(theArguments[++i], nullptr, 10));
        else if (argument == "--properties" && i + 1 < theCount)
            theOptions.properties = theArguments[++i];
        else if (argument == "--verbose")
            theOptions.verbose = true;
        else if (argument.rfind("--", 0) == 0)
            return false;
        else
            theOptions.file = argument;
    }
    return !theOptions.file.empty() && theOptions.runs > 0;
}

} // namespace

int main(int theCount, char** theArguments)
{
    Options options;
    if (!ReadOptions(theCount, theArguments, options))
    {
        std::fprintf(stderr,
                     "usage: leveltool LEVELFILE.xml [--runs N] [--think TICKS] [--minutes M] [--seed S]\n"
                     "                 [--level N] [--properties FOLDER] [--verbose]\n");
        return 2;
    }
    options.mode = ModeOf(options.file);
    if (options.properties.empty())
        options.properties = std::filesystem::path(options.file).parent_path().string();
    try
    {
        const ScratchUserFolders folders;
        RegisterGameClasses();
        gHeadlessApp app(options.properties + "/");
        vpwXMLDocument levels;
        GameApp::LoadDocument(levels, options.file);
        gLevelList list;
        list.Load(levels.Root());
        std::printf("%s: %d runs per level, %d ticks of thought per move\n\n", options.file.c_str(),
                    options.runs, options.think);
        std::printf("| level | cleared | stuck | lost | median time | median score | most flowers |\n");
        std::printf("|------:|--------:|------:|-----:|------------:|-------------:|-------------:|\n");
        for (int32_t level = 1; level <= list.Count(); ++level)
        {
            if (options.onlyLevel != 0 && level != options.onlyLevel)
                continue;
            int32_t cleared = 0, stuck = 0, lost = 0, most = 0;
            std::vector<int32_t> times;
            std::vector<int32_t> scores;
            for (int32_t run = 0; run < options.runs; ++run)
            {
                const Run result = PlayLevel(app, levels, options, level,
                                             options.seed + static_cast<uint32_t>(level * 1000 + run));
                cleared += result.result == Result::Cleared;
                lost += result.result == Result::Lost;
                stuck += result.stuck;
                most = std::max(most, result.mostFlowers);
                scores.push_back(result.score);
                if (result.result == Result::Cleared)
                    times.push_back(result.ticks);
            }
            const double runs = options.runs;
            std::printf("| %5d | %6.0f%% | %4.0f%% | %3.0f%% | %9.0f s | %12.0f | %12d |\n", level,
                        100.0 * cleared / runs, 100.0 * stuck / runs, 100.0 * lost / runs,
                        Median(times) / 100.0, Median(scores), most);
            std::fflush(stdout);
        }
    }
    catch (const vpwError& error)
    {
        std::fprintf(stderr, "leveltool: %s\n", error.Describe().Text());
        return 1;
    }
    return 0;
}
