// SilentSounds: a sound loader that takes every sound and plays none, for
// test applications that load a resource group with sounds in it.
#pragma once

#include "resources/SoundLoader.h"

#include <cstdint>
#include <string>

namespace GameTest
{

class SilentSounds : public Rada::SoundLoader
{
public:
    bool LoadSound(int32_t, const std::string&) override { return true; }
    void SetBaseVolume(int32_t, double) override {}
    void SetBasePan(int32_t, int32_t) override {}
    void ReleaseSound(int32_t) override {}
};

} // namespace GameTest
