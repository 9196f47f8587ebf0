// gHeadlessApp: the application for games played without a window (the level
// tool and the tests). Its images are blank stand-ins with the sizes, cel
// grids and animations of the resource table, so flowers, poofs, bees and
// flyers take exactly as many ticks as in the game; its fonts are fixed-width
// stand-ins. Configuration and texts are read from a properties folder. It
// never writes players.xml or the session log: events are kept in mEvents,
// and each feature introduction is wanted until it has been shown. (It reads
// players.xml when it is made, as every application does: the caller points
// the user folders somewhere harmless.)
//
//     gHeadlessApp app("properties/");
//     gGame game(&app, gBoard::GAME_CLASSIC, &levels);
//     gHeadlessScreen screen(&app, &game, app.mWidgetManager.get());
#pragma once

#include "app/GameApp.h"

#include <set>
#include <string>
#include <vector>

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

    void LogGameEvent(const char* theEvent, const char* theName, int32_t theValue) override;
    bool WantsFeature(const char* theFeature) override { return mShownFeatures.count(theFeature) == 0; }
    void FeatureShown(const char* theFeature) override { mShownFeatures.insert(theFeature); }

    // The session log's events, each as "Event" or "Event Name=Value".
    std::vector<std::string> mEvents;
    std::set<std::string> mShownFeatures;
};

} // namespace Rada
