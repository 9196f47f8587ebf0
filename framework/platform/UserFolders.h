// UserFolders: where the program keeps its files on this desktop, after the
// XDG base-directory rules: settings below $XDG_CONFIG_HOME (~/.config),
// player data, crash reports and screenshots below $XDG_DATA_HOME
// (~/.local/share), the instance lock in $XDG_RUNTIME_DIR. Relative or empty
// XDG values are ignored, as the rules say.
#pragma once

#include "vpwString.h"

namespace Rada
{

class UserFolders
{
public:
    static constexpr const char* COMPANY = "Verdant Pixel Works";

    static vpwString ConfigHome();
    static vpwString DataHome();
    // $XDG_RUNTIME_DIR, or empty when it is not set.
    static vpwString RuntimeDir();
    // DataHome + "/Verdant Pixel Works/" + theProduct, created when missing; ends without "/".
    static vpwString DataFolder(const char* theProduct);
    // ConfigHome + "/" + theKey with backslashes turned into "/" + "/settings.xml";
    // empty for an empty key. Keys holding ".." parts are refused (empty).
    static vpwString SettingsFile(const char* theKey);
    // The folder of the running executable (no trailing "/").
    static vpwString ExecutableFolder();
    static vpwString ExecutablePath();
    // Creates a folder and its parents; false when it does not exist afterwards.
    static bool MakeFolders(const char* thePath);
};

} // namespace Rada
