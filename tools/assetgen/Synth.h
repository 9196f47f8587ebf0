// Synth: a tiny additive/FM synthesiser that renders stereo sound into a
// buffer of floats at 44.1 kHz. Sound effects are written as calls to it
// (notes with envelopes, pitch glides, filtered noise, a soft room echo);
// music mixes whole instrument voices (Instrument) into it, each with a send
// to a shared small room (Reverb), so every sound is code that a person can
// read and change. Rendering is deterministic: noise comes from seeded
// generators. Sound written past the end is dropped.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Rada
{
constexpr int SAMPLE_RATE = 44100;

enum class Wave
{
    SINE,
    TRIANGLE,
    SOFT_SQUARE,
    SAW,
    BELL,
    PLUCK,
    ORGAN
};

struct Envelope
{
    double attack = 0.005, decay = 0.1, sustain = 0.6, release = 0.15;
};

struct Note
{
    double start = 0;    // seconds
    double length = 0.2; // seconds until release starts
    double freq = 440;   // Hz at the start
    double freqEnd = 0;  // Hz at the end of the note (0: no glide)
    double amp = 0.3;
    double pan = 0; // -1 left ... 1 right
    Wave wave = Wave::SINE;
    Envelope env;
    double vibrato = 0; // depth in semitones
};

class Synth
{
public:
    explicit Synth(double theSeconds);

    void Play(const Note& theNote);
    // Band-limited noise (a one-pole low pass at theCutoff Hz, falling to
    // theCutoffEnd) with an envelope; used for puffs, whooshes and drums.
    void Noise(double theStart, double theLength, double theAmp, double theCutoff, double theCutoffEnd,
               const Envelope& theEnv, double thePan = 0, uint32_t theSeed = 1);
    // A soft room: a few feedback echoes mixed under the dry sound.
    void Room(double theMix, double theDelay = 0.11, double theFeedback = 0.35);
    // Scales the whole buffer so that its peak is thePeak.
    void Normalize(double thePeak);
    // Root mean square level over both channels.
    double Rms() const;
    // Short fades at both ends (not for loops).
    void Fade(double theSeconds);
    // Cuts the sound theKeepSeconds after the last sample louder than
    // theThreshold, fading over that stretch, so no effect ends in silence.
    void TrimSilence(double theThreshold, double theKeepSeconds);

    // Adds a rendered mono voice at theFrame with the gain of each side, and
    // theSend of it to the room that Reverberate() adds.
    void Mix(long theFrame, const std::vector<float>& theVoice, double theLeft, double theRight,
             double theSend = 0);
    // Passes what was sent through a small stereo room and adds it at theWet.
    void Reverberate(double theWet);
    // Drops everything after theFrames (the tails rendered past a loop's end).
    void Truncate(int theFrames);
    double Peak() const;

    // The frame a loop returns to, written into the file as LOOPSTART.
    void SetLoopStart(int theFrame) { mLoopStart = theFrame; }
    int LoopStart() const { return mLoopStart; }

    int Frames() const { return mFrames; }
    const std::vector<float>& Left() const { return mLeft; }
    const std::vector<float>& Right() const { return mRight; }

    static double Midi(double theNote); // MIDI note number to Hz

private:
    void Add(long theFrame, double theLeft, double theRight);
    int mFrames;
    int mLoopStart = 0;
    std::vector<float> mLeft, mRight;
    std::vector<float> mSendLeft, mSendRight; // made by the first send
};
} // namespace Rada
