// Process entry of Tomoma deluxe: the game's classes registered, then the
// game's application (which names itself), run until it is closed.
#include "GameRegistration.h"
#include "app/GameApp.h"

int main(int argc, char** argv)
{
    Rada::RegisterGameClasses();
    Rada::GameApp app;
    app.SetCommandLine(argc, argv);
    if (app.Start())
        app.Run();
    return app.ExitCode();
}
