// Process entry of Tomoma deluxe: the game's application with its names and
// its 800 x 600 window, run until it is closed.
#include "GameRegistration.h"
#include "app/GameApp.h"

int main(int argc, char** argv)
{
    Rada::RegisterGameClasses();
    Rada::GameApp app;
    app.mProductName = "Tomoma deluxe";
    app.mProductVersion = "v0.9";
    app.mWindowTitle = "Tomoma deluxe";
    app.mRegistryKey = "Verdant Pixel Works\\Tomoma deluxe";
    app.mClientWidth = 800;
    app.mClientHeight = 600;
    app.SetCommandLine(argc, argv);
    if (app.Start())
        app.Run();
    return app.ExitCode();
}
