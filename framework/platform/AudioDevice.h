// AudioDevice: the sound card, the only audio code that talks to SDL. Open()
// starts a 16-bit stereo output stream whose callback pulls a Mixer; the mixer
// is told the rate the device granted. A feeder thread beside it keeps the
// mixer's streamed sounds decoded ahead (Mixer::FillStreams every few
// milliseconds), so decoding runs neither in the callback nor on the main
// thread. Without a device (no sound hardware, SDL_AUDIODRIVER naming a
// missing driver) Open() fails and the caller stays silent; SDL's "dummy"
// driver opens and discards the sound.
// The mixer must outlive the open device; Close() (or deletion) waits until
// the callback and the feeder have returned for the last time.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace Rada
{
class Mixer;

class AudioDevice
{
public:
    AudioDevice() = default;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    bool Open(Mixer& theMixer, int32_t theRate);
    void Close();
    bool IsOpen() const { return mDevice != 0; }
    int32_t Rate() const { return mRate; }

private:
    static void Callback(void* theMixer, uint8_t* theStream, int theLength);
    void Feed(Mixer& theMixer);

    uint32_t mDevice = 0;
    int32_t mRate = 0;
    std::thread mFeeder;
    std::mutex mFeederLock;
    std::condition_variable mFeederWake;
    bool mStopFeeder = false;
};
} // namespace Rada
