// What the application reads from the dialogs that answer it with a signal
// (the dialog is the signal's data word): the name typed into the name input
// (SIGNAL_NAME_ENTERED) and the choices of the settings dialog (its accept
// signals). The dialogs live in the layers above and implement these.
#pragma once

#include "vpwString.h"

namespace Rada
{

class cNameAnswer
{
public:
    virtual ~cNameAnswer() = default;
    virtual vpwString EnteredName() = 0;
};

class cSettingsAnswer
{
public:
    virtual ~cSettingsAnswer() = default;
    virtual bool FullScreenChosen() = 0;
    virtual bool Hardware3DChosen() = 0;
    // Only the menu's settings dialog has the winter box.
    virtual bool HasWinterChoice() = 0;
    virtual bool WinterChosen() = 0;
    virtual bool SymbolsChosen() = 0;
};

} // namespace Rada
