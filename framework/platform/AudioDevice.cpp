#include "platform/AudioDevice.h"

#include "sound/Mixer.h"

#include <SDL.h>

#include <chrono>

namespace Rada
{
namespace
{
// About 23 ms at 44.1 kHz: short enough for effects to feel immediate.
constexpr Uint16 BUFFER_FRAMES = 1024;
// The feeder's pace: a stream's buffer (about 0.7 s) is topped up long
// before the device has drained it, even when the machine is busy.
constexpr auto FEED_INTERVAL = std::chrono::milliseconds(10);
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
    mStopFeeder = false;
    mFeeder = std::thread([this, &theMixer] { Feed(theMixer); });
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void AudioDevice::Feed(Mixer& theMixer)
{
    std::unique_lock<std::mutex> lock(mFeederLock);
    while (!mStopFeeder)
    {
        lock.unlock();
        theMixer.FillStreams();
        lock.lock();
        mFeederWake.wait_for(lock, FEED_INTERVAL, [this] { return mStopFeeder; });
    }
}

void AudioDevice::Close()
{
    if (mDevice == 0)
        return;
    {
        std::lock_guard<std::mutex> lock(mFeederLock);
        mStopFeeder = true;
    }
    mFeederWake.notify_all();
    if (mFeeder.joinable())
        mFeeder.join();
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
