// PlayerFiles: the files a test hands the real game, written the one way:
// a players.xml holding one player, and demo files of seeded runs.
#pragma once

#include <string>

namespace GameTest
{

// A players.xml whose one player "Ann" (the current one) has theTheme (0
// summer, 1 winter) and holds theSavedGames (saved game elements as
// players.xml has them, or nothing); theMode: the mode last played (1 classic).
inline std::string OnePlayerFile(int theTheme, const std::string& theSavedGames = "", int theMode = 1)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<PlayerData FileVersion=\"13\" CurrentPlayer=\"p1\" CurrentGameMode=\"" +
           std::to_string(theMode) +
           "\">\n"
           "  <Players><Player Id=\"p1\" Theme=\"" +
           std::to_string(theTheme) + "\"><Name>Ann</Name>" + theSavedGames +
           "</Player></Players>\n"
           "</PlayerData>\n";
}

// A demo line: theWhat ("click 400 300", "quit", "screenshot /abs/x.png") at update theUpdate.
inline std::string DemoLine(int theUpdate, const std::string& theWhat)
{
    return "at " + std::to_string(theUpdate) + " " + theWhat + "\n";
}

// A demo file: the header, theSeed, the loading's end handled at update 20
// (so that every run takes the same updates), then theLines.
inline std::string DemoFile(int theSeed, const std::string& theLines)
{
    return "tomoma-demo 1\nseed " + std::to_string(theSeed) + "\nloaded 20\n" + theLines;
}

} // namespace GameTest
