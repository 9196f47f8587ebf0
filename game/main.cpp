// Process entry of Tomoma deluxe: the data folders, the game's classes and
// the creators of what the application makes by number, then the
// application (which names itself), run until it is closed.
#include "GameRegistration.h"
#include "app/GameApp.h"
#include "app/ProgramFolders.h"
#include "platform/UserFolders.h"

int main(int argc, char** argv)
{
    Rada::SetProgramFolder(Rada::UserFolders::ExecutableFolder().Text(), "");
    Rada::RegisterGameClasses();
    Rada::GameApp app;
    app.SetCommandLine(argc, argv);
    if (app.Start())
        app.Run();
    return app.ExitCode();
}
