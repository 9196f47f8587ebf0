// Fuzz target for the player file: any players.xml must load as players or
// as a first installation, never crash; every query the game makes on a
// loaded file must hold; and a loaded file must survive being changed,
// written and read again with the same players.
#include "XmlRoundTrip.h"
#include "app/cPlayerData.h"
#include "vpwError.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
void Exercise(Rada::cPlayerData& theData)
{
    for (const char* game : {"ClassicGame", "ActionGame", "PuzzleGame", "ClassicBonus", "ActionBonus"})
    {
        int32_t theme = -1;
        if (theData.SavedGameTheme(game, theme) && (theme < 0 || theme > 2))
            std::abort();
    }
    for (int32_t mode : {1, 2, 3})
    {
        int32_t level = theData.HighestLevel(mode, 20);
        if (level < 0 || level > 20)
            std::abort();
    }
    if (theData.mPlayerTheme != 0 && theData.mPlayerTheme != 1)
        std::abort();
    for (int32_t i = 0; i < theData.PlayerCount(); ++i)
        theData.SelectPlayer(theData.PlayerAt(i));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* theData, size_t theSize)
{
    static const std::string scratch = "/tmp/tomoma-fuzz-players-" + std::to_string(std::rand()) + ".xml";
    std::string text(reinterpret_cast<const char*>(theData), theSize);
    Rada::cPlayerData data;
    if (data.ReadPlayers(text.c_str()) != Rada::cPlayerData::FileState::Loaded)
    {
        if (!data.mNoPlayerFile || data.PlayerCount() != 0 || data.mCurrentPlayer != nullptr)
            std::abort();
        return 0;
    }
    Exercise(data);
    data.mGameMode = 1 + static_cast<int32_t>(theSize % 2);
    data.AddHighscore(static_cast<int32_t>(theSize), 3);
    data.CreatePlayer("Fuzz & \"co\"");
    data.RenamePlayer(data.PlayerAt(0), " renamed");
    if (data.PlayerCount() > 1)
        data.DeletePlayer(data.PlayerAt(data.PlayerCount() - 1));
    data.PrepareForSave(42);

    std::vector<std::string> names;
    for (int32_t i = 0; i < data.PlayerCount(); ++i)
        names.push_back(Rada::cPlayerData::PlayerName(data.PlayerAt(i)).Text());
    Rada::cPlayerData again;
    std::string written = XmlRoundTrip::WriteToText(data.mPlayers, scratch);
    if (again.ReadPlayers(written.c_str()) != Rada::cPlayerData::FileState::Loaded)
        std::abort();
    if (again.PlayerCount() != static_cast<int32_t>(names.size()))
        std::abort();
    for (int32_t i = 0; i < again.PlayerCount(); ++i)
        if (names[static_cast<size_t>(i)] != Rada::cPlayerData::PlayerName(again.PlayerAt(i)).Text())
            std::abort();
    Exercise(again);
    return 0;
}
