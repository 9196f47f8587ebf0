#include "platform/AudioDevice.h"

#include "sound/Mixer.h"

#include <SDL.h>

namespace Rada
{
namespace
{
// About 23 ms at 44.1 kHz: short enough for effects to feel immediate.
constexpr Uint16 BUFFER_FRAMES = 1024;
} // namespace

AudioDevice::~AudioDevice()
{
    Close();
}

bool AudioDevice::Open(Mixer& theMixer, int32_t theRate)
{
    Close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    SDL_AudioSpec wanted;
    SDL_zero(wanted);
    wanted.freq = theRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = BUFFER_FRAMES;
    wanted.callback = Callback;
    wanted.userdata = &theMixer;
    SDL_AudioSpec granted;
    // Any rate is fine (the mixer converts); the sample format and the two
    // channels are what the mixer writes, so SDL converts those if it must.
    const SDL_AudioDeviceID device =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &granted, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0)
    {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    mDevice = device;
    mRate = granted.freq;
    theMixer.SetOutputRate(granted.freq);
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void AudioDevice::Close()
{
    if (mDevice == 0)
        return;
    SDL_CloseAudioDevice(mDevice);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mDevice = 0;
    mRate = 0;
}

void AudioDevice::Callback(void* theMixer, uint8_t* theStream, int theLength)
{
    static_cast<Mixer*>(theMixer)->Mix(reinterpret_cast<int16_t*>(theStream),
                                       theLength / int(2 * sizeof(int16_t)));
}
} // namespace Rada
