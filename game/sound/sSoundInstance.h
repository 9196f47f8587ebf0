// sSoundInstance: the game's sound instance. Effects use only the framework
// part; music instances also carry the track id and the fade state that
// sMusicInterface drives (and sit in its list, hence tListNode). For music the
// base volume is the music volume and the volume is the fade level.
#pragma once

#include "sound/SoundInstance.h"

#include "tListNode.h"

namespace Rada
{
class sSoundInstance : public tListNode, public SoundInstance
{
public:
    using SoundInstance::SoundInstance;

    int mTrackId = -1;
    // Added to the volume every update; 0 when not fading.
    double mFadeStep = 0.0;
    // Stop the track once a fade-out reaches 0.
    bool mStopWhenFaded = false;
};
} // namespace Rada
