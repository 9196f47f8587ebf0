// Process entry of Tomoma deluxe: the data folders, the game's classes and
// the creators of what the application makes by number, then the
// application (which names itself), run until it is closed. With
// -autoplay=MODE the computer player plays at the mouse, as "Autoplay" when
// there is no player yet. --help prints the switches and starts nothing.
// The data files lie beside the executable in a build folder, or in
// ../share/tomoma when installed.
#include "GameRegistration.h"
#include "app/CommandLineHelp.h"
#include "app/GameApp.h"
#include "app/ProgramFolders.h"
#include "platform/UserFolders.h"
#include "screens/cAutoPlayer.h"

#include <cstdio>
#include <memory>
#include <string>

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (Rada::IsHelpSwitch(argv[i]))
        {
            std::fputs(Rada::CommandLineHelp(), stdout);
            return 0;
        }
    std::string programFolder = Rada::UserFolders::ExecutableFolder().Text();
    Rada::SetProgramFolder(programFolder, programFolder + "/../share/tomoma");
    Rada::RegisterGameClasses();
    Rada::GameApp app;
    app.SetCommandLine(argc, argv);
    if (!app.Start())
        return app.ExitCode();
    std::unique_ptr<Rada::cAutoPlayer> player;
    if (!app.mAutoplayMode.IsEmpty())
    {
        int32_t mode = Rada::cAutoPlayer::ModeOf(app.mAutoplayMode.Text());
        if (mode == 0)
        {
            std::fprintf(stderr, "tomoma: -autoplay wants classic, action or puzzle\n");
            return 2;
        }
        if (app.mCurrentPlayer == nullptr)
        {
            app.CreatePlayer("Autoplay");
            app.SavePlayers();
        }
        player = std::make_unique<Rada::cAutoPlayer>(&app, mode);
        player->SetLevelsPerGame(app.mAutoplayLevels);
        app.SetUpdateHook([&player] { player->Update(); });
    }
    app.Run();
    app.SetUpdateHook(nullptr);
    return app.ExitCode();
}
