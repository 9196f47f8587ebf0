// Fuzz target for the WAV and cache-file reader: any input either fails or
// gives whole frames that survive a cache round trip and can be mixed.
#include "sound/Mixer.h"
#include "sound/SoundSample.h"
#include "sound/WavFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* theData, size_t theSize)
{
    using namespace Rada;
    PcmData pcm;
    WavDependency dependency;
    if (!WavFile::Parse(theData, theSize, pcm, dependency))
        return 0;
    if (pcm.Bytes.size() % size_t(pcm.BlockAlign()) != 0)
        __builtin_trap();

    const std::vector<uint8_t> cache =
        WavFile::BuildCache(pcm, dependency.SourcePath, dependency.LastWriteTime);
    PcmData again;
    WavDependency againDependency;
    if (!WavFile::Parse(cache.data(), cache.size(), again, againDependency) || again.Bytes != pcm.Bytes ||
        again.Channels != pcm.Channels || again.Rate != pcm.Rate ||
        again.BitsPerSample != pcm.BitsPerSample || againDependency.SourcePath != dependency.SourcePath ||
        againDependency.LastWriteTime != dependency.LastWriteTime)
        __builtin_trap();

    const auto sample = SoundSample::FromPcm(pcm);
    Mixer mixer(44100);
    const int channel = mixer.ReserveChannel(sample.get());
    mixer.Play(channel, true);
    int16_t out[2 * 64];
    mixer.Mix(out, 64);
    return 0;
}
