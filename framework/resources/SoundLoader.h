// SoundLoader: what the resource manager needs from the sound manager. The
// manager picks the sound ids (0, 1, 2 ... in loading order) and asks the
// loader to read a file into an id, then sets the id's base volume and pan.
// The sound manager implements it; tests use a recording stand-in.
//
// Rule for implementers: LoadSound returns false, and keeps nothing, when the
// file cannot be read or decoded.
#pragma once

#include <cstdint>
#include <string>

namespace Rada
{

class SoundLoader
{
public:
    virtual ~SoundLoader() = default;
    virtual bool LoadSound(int32_t theSoundId, const std::string& theFileName) = 0;
    // theVolume 0.0 ... 1.0.
    virtual void SetBaseVolume(int32_t theSoundId, double theVolume) = 0;
    virtual void SetBasePan(int32_t theSoundId, int32_t thePan) = 0;
    // Frees the sound; its id stays taken.
    virtual void ReleaseSound(int32_t theSoundId) = 0;
};

} // namespace Rada
