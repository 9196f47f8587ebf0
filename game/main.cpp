// Process entry of Tomoma deluxe. Until the game's own application class
// exists, this runs the framework's application base with the game's names
// and window size: an 800 x 600 window showing the cleared back buffer, with
// the settings file, demo recording and playback, and the crash report.
#include "RadaAppBase.h"

int main(int argc, char** argv)
{
    Rada::RadaAppBase app;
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
