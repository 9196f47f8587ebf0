// cGameServices: what the core objects need from the application, declared
// here so that core never includes the application: random numbers, the texts
// of strings.xml, the session log, the player's feature introductions, and
// the one tooltip. GameApp implements it; core objects are
// handed it with the application (see cAppHandle) and never reach further.
#pragma once

#include "vpwString.h"

#include <cstdint>

namespace Rada
{

class cTooltipRegistry;

class cGameServices
{
public:
    // 0 to theCount - 1 from the application's one generator.
    virtual int32_t RandomInt(int32_t theCount) = 0;
    // theLow to theHigh, both included.
    virtual int32_t RandomRange(int32_t theLow, int32_t theHigh) = 0;
    // The text of the first theTag element below theSection whose "name" is
    // theName; empty when the section or entry is missing.
    virtual vpwString GetText(const char* theSection, const char* theTag, const char* theName) const = 0;
    // An event of the session log with one named number (theName null for
    // none). Does nothing where the application keeps no log.
    virtual void LogGameEvent(const char* /*theEvent*/, const char* /*theName*/, int32_t /*theValue*/) {}
    // Whether the current player still wants the introduction of theFeature
    // (neither shown yet nor switched off). False where there are no players.
    virtual bool WantsFeature(const char* /*theFeature*/) { return false; }
    // The introduction of theFeature has been shown to the current player.
    virtual void FeatureShown(const char* /*theFeature*/) {}
    // The one tooltip; null until it is created. Not virtual, so that assets
    // destroyed while the application itself is being destroyed still read it.
    cTooltipRegistry* Tooltip() const { return mTooltip; }

protected:
    ~cGameServices() = default;

    // Owned by the application (GameApp::SetTooltipWidget).
    cTooltipRegistry* mTooltip = nullptr;
};

} // namespace Rada
