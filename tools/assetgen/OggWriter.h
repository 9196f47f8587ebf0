// OggWriter: encodes a stereo 44.1 kHz float buffer as an Ogg Vorbis file
// with its own title, the game's name as album and, for a loop, the frame it
// returns to (LOOPSTART). The stream serial number is fixed and the encoder
// gets no time stamps, so the same samples always give the same bytes.
#pragma once
#include "Synth.h"
#include <string>

namespace Rada
{
// theQuality is the encoder's VBR quality (-0.1 ... 1.0). Returns false when
// the encoder or the file fails.
bool WriteOggVorbis(const Synth& theSound, const std::string& thePath, float theQuality,
                    const std::string& theTitle);
} // namespace Rada
