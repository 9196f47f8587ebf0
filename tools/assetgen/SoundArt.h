// SoundArt: the recipe of every sound resource: short, soft, musical effects
// written here, and the three music tracks (menu, game, bonus levels) that
// Songs arranges. MakeSound renders one SOUND_ entry and writes it as Ogg
// Vorbis with its own title; an effect ends at most a tenth of a second after
// its last audible sound. An id without a recipe returns false, so a new
// table line without sound fails the build.
#pragma once
#include "ResourceEntry.h"
#include <string>

namespace Rada
{
bool MakeSound(const ResourceEntry& theEntry, const std::string& thePath);
// Seconds of audio MakeSound renders for the entry before effects are
// trimmed (0 for an unknown id); music tracks run two to three minutes.
double SoundSeconds(const ResourceEntry& theEntry);
} // namespace Rada
