// The command line's help: every switch it lists is one the application
// accepts, and only the help switches themselves print it.
#include "app/CommandLineHelp.h"
#include "support/GameTestApp.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace Rada;

namespace
{

// The switch names of the help's option lines ("  -name[=VALUE]   text").
std::vector<std::string> ListedSwitches()
{
    std::vector<std::string> switches;
    std::istringstream help(CommandLineHelp());
    for (std::string line; std::getline(help, line);)
        if (line.rfind("  -", 0) == 0)
        {
            std::string option = line.substr(2, line.find_first_of(" ,", 2) - 2);
            switches.push_back(option);
        }
    return switches;
}

} // namespace

TEST(CommandLineHelpTest, EveryListedSwitchIsAcceptedByTheApplication)
{
    // A switch listed but not handled would stop the game with
    // "Invalid Command Line Param" for a player who follows the help.
    std::vector<std::string> switches = ListedSwitches();
    ASSERT_FALSE(switches.empty());
    GameTest::GameTestApp app;
    for (const std::string& option : switches)
    {
        if (IsHelpSwitch(option.c_str()))
            continue;
        // A sample value where the help names one.
        std::string parameter = option;
        if (size_t equals = option.find('='); equals != std::string::npos)
        {
            std::string value = option.substr(equals + 1);
            parameter = option.substr(0, equals + 1) + (value == "MODE" ? "classic"
                                                        : value == "N"  ? "3"
                                                                        : "x.dmo");
        }
        EXPECT_TRUE(app.HandleSwitch(CommandLine::SplitSwitch(parameter.c_str()))) << parameter;
    }
}

TEST(CommandLineHelpTest, HelpSwitchesAreExactNames)
{
    struct Case
    {
        const char* Parameter;
        bool Help;
    };
    for (const Case& c :
         {Case{"--help", true}, Case{"-help", true}, Case{"-h", true}, Case{"-?", true}, Case{"-hint", false},
          Case{"--helpful", false}, Case{"help", false}, Case{"", false}})
        EXPECT_EQ(IsHelpSwitch(c.Parameter), c.Help) << c.Parameter;
}
