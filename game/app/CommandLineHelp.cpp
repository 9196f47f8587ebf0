/*
 * Holds the usage text as one constant string and recognises the switches that ask for it. Neither
 * function prints or changes anything, so both can be called before the application object exists.
 */
#include "app/CommandLineHelp.h"

#include <cstring>
#include <initializer_list>

namespace Rada
{

const char* CommandLineHelp()
{
    // The adjacent literals join into one string that lasts for the whole run, so a caller must
    // not free it. The text is written by hand: a switch or default that changes elsewhere needs
    // its line changed here too.
    return "usage: tomoma [option]...\n"
           "\n"
           "Tomoma deluxe, a casual puzzle game. Options (a value follows \"=\"):\n"
           "  -autoplay=MODE   the computer player plays MODE: classic, action or puzzle\n"
           "  -autoplay-levels=N  the computer player lets each classic or action game be lost\n"
           "                   after N levels, to play game overs too\n"
           "  -ticks=N         end the run after N updates (100 a second), saving as a quit does\n"
           "  -fast            update as fast as the computer can instead of 100 times a second\n"
           "  -verbose         print the start-up steps and tooltips, with times, on standard error\n"
           "  -record          record the mouse and keys into the demo file\n"
           "  -recnum=N        record into the next of N numbered demo files (5 without N)\n"
           "  -play            play the demo file back\n"
           "  -playnum=N       play back numbered demo file N\n"
           "  -demofile=FILE   the demo file to record or play (demo.dmo in the data folder)\n"
           "  -screensaver     run as a screen saver: a key or the mouse ends it\n"
           "  -crash           crash at once, to try the crash report\n"
           "  --help, -h       print this and exit\n"
           "\n"
           "The game opens in a window or full screen as it was left; Alt+Enter switches.\n"
           "Players, saved games and demo files are kept in\n"
           "$XDG_DATA_HOME/Verdant Pixel Works/Tomoma deluxe (~/.local/share/...),\n"
           "settings in $XDG_CONFIG_HOME/Verdant Pixel Works/Tomoma deluxe (~/.config/...).\n";
}

bool IsHelpSwitch(const char* theParameter)
{
    // The whole parameter must match, in the same case: "-h" gives true, while "-H" or "--help=1"
    // fails all four comparisons and gives false. theParameter must not be null.
    for (const char* name : {"--help", "-help", "-h", "-?"})
        if (std::strcmp(theParameter, name) == 0)
            return true;
    return false;
}

} // namespace Rada
