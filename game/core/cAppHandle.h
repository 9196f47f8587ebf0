// cAppHandle: the application as it is handed to a core object: as GameApp
// for the layers above core (they use cAsset::App and cFunction::App), and as
// the cGameServices interface for core itself, which never includes GameApp.
//
// It is made implicitly from a GameApp* (or a class derived from it) where
// GameApp is a complete type, that is in every file above core that includes
// "app/GameApp.h"; the conversion to the interface happens there. Core passes
// a handle it was given on (cAsset::Handle()), or nullptr in tests.
//
//     wSprite::wSprite(GameApp* theApp) : wAssetWidget<cAsset>(theApp) {}   // objects/
//     new cTimerFunction(Handle(), false, 10, 20);                          // inside core
//
// "incomplete type GameApp" inside the template below means the file that
// hands the application on does not include "app/GameApp.h" (or is in core).
#pragma once

#include <cstddef>

namespace Rada
{

class GameApp;
class cGameServices;

class cAppHandle
{
public:
    cAppHandle(std::nullptr_t) {}
    template <class AnApp> cAppHandle(AnApp* theApp) : App(theApp), Services(theApp) {}
    cAppHandle(GameApp* theApp, cGameServices* theServices) : App(theApp), Services(theServices) {}

    GameApp* App = nullptr;
    cGameServices* Services = nullptr;
};

} // namespace Rada
