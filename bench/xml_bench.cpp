// Parsing and writing speed of the XML layer on a players-like document of
// about 1 MB (many players, each with settings, highscores and a saved game).
#include "vpwBuffer.h"
#include "vpwError.h"
#include "vpwFile.h"
#include "vpwXMLDocument.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace
{
// PlayersText and BM_Write both write here, so the text has to be read back before the write
// benchmark replaces the file.
const char* SCRATCH_FILE = "/tmp/tomoma-xml-bench.xml";

// Builds the document through the element API and returns its written text.
std::string PlayersText()
{
    vpwXMLDocument document;
    vpwXMLEntity* xPlayers = document.Root();
    xPlayers->Name = "PlayerData";
    xPlayers->SetAttribute("Version", static_cast<uint32_t>(13));
    vpwXMLEntity* list = xPlayers->AddChild("Players");
    // With 10 scores and 3 x 12 balls each, the players add up to 3300 Score and 11,880 Ball
    // elements.
    for (int player = 0; player < 330; ++player)
    {
        vpwXMLEntity* xPlayer = list->AddChild("Player");
        vpwString name;
        // The accented letters are single bytes above 127 and the & has to be escaped in XML, so
        // names exercise more than plain ASCII. The longest, such as player 329's, has 21
        // characters and fits in 32.
        name.Format(32, "Player \xE9l\xE8ve %d & co", player);
        xPlayer->SetAttribute("Name", name);
        xPlayer->SetAttribute("Id", static_cast<uint32_t>(1000 + player));
        xPlayer->SetAttribute("MusicVolume", 0.75);
        xPlayer->SetAttribute("Fullscreen", player % 2 == 0);
        vpwXMLEntity* scores = xPlayer->AddChild("Highscores");
        for (int score = 0; score < 10; ++score)
        {
            vpwXMLEntity* xScore = scores->AddChild("Score");
            xScore->SetAttribute("Points", static_cast<int32_t>(score * 1234 + player));
            xScore->SetAttribute("Level", static_cast<int32_t>(score + 1));
            xScore->SetAttribute("Date", "20261214-101500");
        }
        vpwXMLEntity* game = xPlayer->AddChild("ActionGame");
        for (int train = 0; train < 3; ++train)
        {
            vpwXMLEntity* xTrain = game->AddChild("Train");
            xTrain->SetAttribute("Position", 12.5 * train);
            for (int ball = 0; ball < 12; ++ball)
            {
                vpwXMLEntity* xBall = xTrain->AddChild("Ball");
                // One bit per colour, cycling through 1, 2, 4, 8, 16 and 32; ball 7 gets 2.
                xBall->SetAttribute("Color", static_cast<int32_t>(1 << (ball % 6)));
                xBall->SetAttribute("Bonus", static_cast<int32_t>(ball % 10));
                xBall->SetAttribute("UniqueId", static_cast<uint32_t>(player * 100 + ball));
            }
        }
        xPlayer->AddChild("Note", "Likes the winter theme <best>");
    }
    vpwFile out;
    VPW_CHECK(out.Create(SCRATCH_FILE));
    document.Write(out);
    // Closed before it is loaded, so the whole document is in the file when it is read back.
    VPW_CHECK(out.Close());
    vpwBuffer buffer;
    vpwFile in;
    VPW_CHECK(in.Load(&buffer, SCRATCH_FILE));
    // Copies the text out, since the local buffer is gone on return.
    return std::string(buffer.Data());
}

const std::string& Text()
{
    // Built on the first call and kept, so both benchmarks use the same text and the building
    // stays out of the timed loops.
    static const std::string text = PlayersText();
    return text;
}

void BM_Parse(benchmark::State& theState)
{
    const std::string& text = Text();
    for (auto _ : theState)
    {
        // Made inside the loop, so the time covers building and destroying the tree as well as
        // parsing.
        vpwXMLDocument document;
        document.Parse(text.c_str());
        benchmark::DoNotOptimize(document.Root());
    }
    theState.SetBytesProcessed(static_cast<int64_t>(theState.iterations()) *
                               static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_Parse)->Unit(benchmark::kMillisecond);

void BM_Write(benchmark::State& theState)
{
    const std::string& text = Text();
    vpwXMLDocument document;
    document.Parse(text.c_str());
    for (auto _ : theState)
    {
        // Each iteration creates, fills and closes the file, so file costs are included; the parse
        // above runs once, untimed.
        vpwFile out;
        VPW_CHECK(out.Create(SCRATCH_FILE));
        document.Write(out);
        VPW_CHECK(out.Close());
    }
    theState.SetBytesProcessed(static_cast<int64_t>(theState.iterations()) *
                               static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_Write)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
