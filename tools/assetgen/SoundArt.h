// SoundArt: the synthesis code of every sound resource: short, soft, musical
// effects and the three music tracks (menu, game, bonus levels). MakeSound
// renders one SOUND_ entry and writes it as Ogg Vorbis; an id without a
// recipe returns false, so a new table line without sound fails the build.
#pragma once
#include "ResourceEntry.h"
#include <string>

namespace Rada
{
bool MakeSound(const ResourceEntry& theEntry, const std::string& thePath);
// Seconds of audio MakeSound renders for the entry (0 for an unknown id);
// music tracks are at least a minute and loop seamlessly.
double SoundSeconds(const ResourceEntry& theEntry);
} // namespace Rada
