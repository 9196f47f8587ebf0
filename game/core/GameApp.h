// GameApp: the game's application object. Every game object reaches the
// program-wide services through its pointer to it: the random numbers, the
// texts of strings.xml and the one tooltip widget. (It grows into the whole
// application, with screens, players and game controllers, as those arrive.)
#pragma once

#include "vpwRandom.h"
#include "vpwString.h"
#include "vpwXMLDocument.h"

#include <cstdint>

namespace Rada
{

class wTooltip;

class GameApp
{
public:
    GameApp();
    virtual ~GameApp();

    // 0 to theCount - 1 from the one generator (seeded from the clock at construction).
    int32_t RandomInt(int32_t theCount) { return mRandom.RandomInt(theCount); }
    int32_t RandomRange(int32_t theLow, int32_t theHigh) { return mRandom.RandomRange(theLow, theHigh); }
    vpwRandom& Random() { return mRandom; }

    // The text of the first theTag element below theSection whose "name" is
    // theName; empty when the section or entry is missing.
    vpwString GetText(const char* theSection, const char* theTag, const char* theName) const;

    // The one tooltip widget; null until it is created.
    wTooltip* Tooltip() const { return mTooltip; }
    void SetTooltipWidget(wTooltip* theTooltip) { mTooltip = theTooltip; }

    vpwXMLDocument mStrings;

private:
    vpwRandom mRandom;
    wTooltip* mTooltip = nullptr;
};

} // namespace Rada
