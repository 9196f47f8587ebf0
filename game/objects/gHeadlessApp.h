// gHeadlessApp: the application for games played without a window (the level
// tool and the tests). Its images are blank stand-ins with the sizes, cel
// grids and animations of the resource table, so flowers, poofs, bees and
// flyers take exactly as many ticks as in the game; its fonts are fixed-width
// stand-ins. Configuration and texts are read from a properties folder. It
// never writes players.xml or the session log (the caller should still point
// the user folders somewhere harmless: the application reads players.xml when
// it is made).
//
//     gHeadlessApp app("properties/");
//     gGame game(&app, gBoard::GAME_CLASSIC, &levels);
//     gHeadlessScreen screen(&app, &game, app.mWidgetManager.get());
#pragma once

#include "GameApp.h"

#include <string>

namespace Rada
{

class gHeadlessApp : public GameApp
{
public:
    // thePropertiesFolder (ending in "/") holds config.xml and strings.xml; an
    // empty folder keeps the built-in defaults.
    explicit gHeadlessApp(const std::string& thePropertiesFolder);
    // The stand-ins of the resource table's images and fonts, for a theme's game screen.
    void AddGameResources();
    // Seeds the application's random generator (clock-seeded otherwise).
    void SeedRandom(uint32_t theSeed);
};

} // namespace Rada
