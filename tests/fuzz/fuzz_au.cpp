// Fuzz target for the AU reader: any input either fails or gives whole
// frames in one of the two sample formats, which can be mixed.
#include "sound/AuFile.h"
#include "sound/Mixer.h"
#include "sound/SoundSample.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* theData, size_t theSize)
{
    using namespace Rada;
    PcmData pcm;
    if (!AuFile::Parse(theData, theSize, pcm))
        return 0;
    if ((pcm.BitsPerSample != 8 && pcm.BitsPerSample != 16) ||
        pcm.Bytes.size() % size_t(pcm.BlockAlign()) != 0)
        __builtin_trap();
    const auto sample = SoundSample::FromPcm(pcm);
    Mixer mixer(44100);
    const int channel = mixer.ReserveChannel(sample.get());
    mixer.Play(channel, false);
    int16_t out[2 * 64];
    mixer.Mix(out, 64);
    return 0;
}
