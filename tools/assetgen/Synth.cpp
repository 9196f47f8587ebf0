/*
 * Adds sounds sample by sample into two float channels, then reshapes the whole buffer. Play and
 * Noise compute each sample from an oscillator or filtered noise times an envelope and hand it to
 * Add; Mix takes a finished voice and can also feed a separate send pair, which Reverberate turns
 * into room sound. Room, Normalize, Fade and TrimSilence work on what is already mixed, so they
 * belong after the sounds.
 */
#include "Synth.h"
#include "Reverb.h"
#include <algorithm>
#include <cmath>

namespace Rada
{
namespace
{
constexpr double TAU = 2 * M_PI;

// A zero attack or decay is fine: its branch is then never taken, so nothing is divided by zero.
double EnvelopeAt(const Envelope& e, double t, double length)
{
    if (t < 0)
        return 0;
    double level;
    if (t < e.attack)
        level = t / e.attack;
    else if (t < e.attack + e.decay)
        level = 1.0 - (1.0 - e.sustain) * (t - e.attack) / e.decay;
    else
        level = e.sustain;
    if (t > length)
    {
        // The inner call is given a length beyond its own time, so it cannot enter the release
        // branch and the recursion stops after one step. Taking the smaller level keeps a note
        // released during its attack from growing further; halfway through the release the squared
        // ramp leaves a quarter.
        double r = (t - length) / e.release;
        // Level at release start, then an exponential-looking fall.
        double atRelease = EnvelopeAt(e, length, length + 1);
        level = std::min(level, atRelease) * std::max(0.0, 1.0 - r) * std::max(0.0, 1.0 - r);
    }
    return level;
}

double WaveAt(Wave w, double phase, double t, double freq)
{
    switch (w)
    {
    case Wave::SINE:
        return std::sin(phase);
    case Wave::TRIANGLE:
        // asin(sin) folds the phase into a straight-sided wave between -pi/2 and pi/2, which the
        // factor scales to -1 to 1.
        return 2.0 / M_PI * std::asin(std::sin(phase));
    case Wave::SOFT_SQUARE:
        return std::tanh(2.5 * std::sin(phase)) * 0.8;
    case Wave::SAW:
        // A few harmonics only: warm rather than buzzy.
        return (std::sin(phase) + std::sin(2 * phase) / 2 + std::sin(3 * phase) / 3 +
                std::sin(4 * phase) / 4) *
               0.6;
    // The modulator runs at 3.5 times the pitch, so the overtones are not whole multiples of it,
    // as in a real bell.
    case Wave::BELL:
        // FM bell whose brightness fades.
        return std::sin(phase + 1.8 * std::exp(-t * 6) * std::sin(phase * 3.5));
    case Wave::PLUCK:
        return std::sin(phase + 1.2 * std::exp(-t * 14) * std::sin(phase * 2)) *
               (0.7 + 0.3 * std::exp(-t * 3));
    case Wave::ORGAN:
        return (std::sin(phase) + 0.45 * std::sin(2 * phase) + 0.2 * std::sin(3 * phase) +
                0.1 * std::sin(4 * phase)) *
               0.6;
    }
    (void)freq;
    return 0;
}
} // namespace

// The channels are sized from mFrames, which works because mFrames is declared before them in the
// class.
Synth::Synth(double seconds)
    : mFrames(int(std::lround(seconds * SAMPLE_RATE))), mLeft(size_t(mFrames), 0.0f),
      mRight(size_t(mFrames), 0.0f)
{
}

double Synth::Midi(double note)
{
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// Frames outside the buffer are ignored, so Play and Noise need no clipping of their own.
void Synth::Add(long frame, double l, double r)
{
    if (frame < 0 || frame >= mFrames)
        return;
    mLeft[size_t(frame)] += float(l);
    mRight[size_t(frame)] += float(r);
}

void Synth::Mix(long frame, const std::vector<float>& voice, double left, double right, double send)
{
    // Clips the voice to the buffer once, before the loops. With frame = -10, playback starts at
    // voice sample 10 on frame 0; a voice wholly outside leaves an empty range.
    const long first = std::max(0L, -frame), last = std::min(long(voice.size()), long(mFrames) - frame);
    if (send > 0 && mSendLeft.empty())
    {
        mSendLeft.assign(size_t(mFrames), 0.0f);
        mSendRight.assign(size_t(mFrames), 0.0f);
    }
    const float gl = float(left), gr = float(right), sl = float(left * send), sr = float(right * send);
    for (long i = first; i < last; ++i)
    {
        const size_t at = size_t(frame + i);
        mLeft[at] += voice[size_t(i)] * gl;
        mRight[at] += voice[size_t(i)] * gr;
    }
    if (send > 0)
        for (long i = first; i < last; ++i)
        {
            const size_t at = size_t(frame + i);
            mSendLeft[at] += voice[size_t(i)] * sl;
            mSendRight[at] += voice[size_t(i)] * sr;
        }
}

void Synth::Reverberate(double wet)
{
    if (mSendLeft.empty())
        return;
    Reverb room;
    room.Process(mSendLeft, mSendRight);
    for (size_t i = 0; i < size_t(mFrames); ++i)
    {
        mLeft[i] += float(mSendLeft[i] * wet);
        mRight[i] += float(mSendRight[i] * wet);
    }
    // Emptying the sends stops a second call from adding the same room again, and makes the next
    // send start from silence.
    mSendLeft.clear();
    mSendRight.clear();
}

void Synth::Truncate(int frames)
{
    // Can only shorten: a larger request leaves the length as it is.
    mFrames = std::clamp(frames, 0, mFrames);
    mLeft.resize(size_t(mFrames));
    mRight.resize(size_t(mFrames));
}

double Synth::Peak() const
{
    float m = 0;
    for (int i = 0; i < mFrames; ++i)
        m = std::max({m, std::abs(mLeft[size_t(i)]), std::abs(mRight[size_t(i)])});
    return m;
}

void Synth::TrimSilence(double threshold, double keepSeconds)
{
    int last = mFrames - 1;
    while (last > 0 && std::abs(mLeft[size_t(last)]) < threshold &&
           std::abs(mRight[size_t(last)]) < threshold)
        --last;
    const int keep = int(std::lround(keepSeconds * SAMPLE_RATE));
    // When the stretch to keep reaches the end there is nothing to cut, and the sound is left as
    // it is, without a fade.
    if (last + keep >= mFrames)
        return;
    // The quiet stretch after the last loud sample fades to nothing.
    for (int i = 0; i < keep; ++i)
    {
        const float g = 1.0f - float(i) / float(keep);
        mLeft[size_t(last + i)] *= g * g;
        mRight[size_t(last + i)] *= g * g;
    }
    Truncate(last + keep);
}

void Synth::Play(const Note& n)
{
    double total = n.length + n.env.release;
    long first = std::lround(n.start * SAMPLE_RATE);
    long count = std::lround(total * SAMPLE_RATE);
    // Equal-power panning: the squares of the two gains add up to amp squared, so loudness holds
    // across the field. The pan must stay within -1 to 1, or a square root turns negative.
    double gl = n.amp * std::sqrt(0.5 * (1 - n.pan)), gr = n.amp * std::sqrt(0.5 * (1 + n.pan));
    double phase = 0;
    for (long i = 0; i < count; ++i)
    {
        double t = double(i) / SAMPLE_RATE;
        double f = n.freq;
        // Glides by equal ratios, so the pitch moves evenly in semitones: 90 to 35 Hz passes about
        // 56 Hz halfway. The end pitch then holds through the release.
        if (n.freqEnd > 0)
            f = n.freq * std::pow(n.freqEnd / n.freq, std::min(1.0, t / std::max(1e-3, n.length)));
        // The wobble, 5.2 times a second, grows in over the first quarter second.
        if (n.vibrato > 0)
            f *= std::pow(2.0, n.vibrato / 12.0 * std::sin(TAU * 5.2 * t) * std::min(1.0, t * 4));
        // Summing the phase, rather than multiplying frequency by time, keeps the wave unbroken
        // while the pitch moves.
        phase += TAU * f / SAMPLE_RATE;
        // Drops 1024 whole turns at once. The bell's factor of 3.5 still makes that 3584 whole
        // turns, so no wave jumps.
        if (phase > TAU * 1024)
            phase -= TAU * 1024;
        double v = WaveAt(n.wave, phase, t, f) * EnvelopeAt(n.env, t, n.length);
        Add(first + i, v * gl, v * gr);
    }
}

void Synth::Noise(double start, double length, double amp, double cutoff, double cutoffEnd,
                  const Envelope& env, double pan, uint32_t seed)
{
    double total = length + env.release;
    long first = std::lround(start * SAMPLE_RATE);
    long count = std::lround(total * SAMPLE_RATE);
    double gl = amp * std::sqrt(0.5 * (1 - pan)), gr = amp * std::sqrt(0.5 * (1 + pan));
    uint32_t state = seed * 2654435761u + 1;
    double low = 0, low2 = 0;
    for (long i = 0; i < count; ++i)
    {
        double t = double(i) / SAMPLE_RATE;
        state = state * 1664525u + 1013904223u;
        // The top 24 bits, scaled to the range from -1 up to just below 1.
        double white = (state >> 8) / double(1u << 23) - 1.0;
        // Unlike a glide in Play, the sweep runs through the release as well. Both cutoffs must be
        // above zero.
        double fc = cutoff * std::pow(cutoffEnd / cutoff, std::min(1.0, t / std::max(1e-3, total)));
        double k = 1.0 - std::exp(-TAU * fc / SAMPLE_RATE);
        low += k * (white - low);
        // A second pass through the same filter makes the roll-off steeper.
        low2 += k * (low - low2);
        double v = low2 * 2.0 * EnvelopeAt(env, t, length);
        Add(first + i, v * gl, v * gr);
    }
}

void Synth::Room(double mix, double delay, double feedback)
{
    // Two echo lines of slightly different lengths, crossed between the
    // channels, give width without muddying short effects.
    long dl = std::lround(delay * SAMPLE_RATE), dr = std::lround(delay * 1.37 * SAMPLE_RATE);
    std::vector<float> wetL(size_t(mFrames), 0.0f), wetR(size_t(mFrames), 0.0f);
    auto at = [](const std::vector<float>& v, long j) -> float { return j >= 0 ? v[size_t(j)] : 0.0f; };
    // Must run forwards: each line feeds on the other's earlier output, so the delay has to be at
    // least one frame. The dry channels stay untouched until the next loop.
    for (long i = 0; i < mFrames; ++i)
    {
        wetL[size_t(i)] = float(at(mRight, i - dl) * 0.5 + at(wetR, i - dl) * feedback);
        wetR[size_t(i)] = float(at(mLeft, i - dr) * 0.5 + at(wetL, i - dr) * feedback);
    }
    for (size_t i = 0; i < size_t(mFrames); ++i)
    {
        mLeft[i] += float(wetL[i] * mix);
        mRight[i] += float(wetR[i] * mix);
    }
}

void Synth::Normalize(double peak)
{
    // The tiny floor keeps a silent buffer from dividing by zero.
    float m = 1e-9f;
    for (int i = 0; i < mFrames; ++i)
        m = std::max({m, std::abs(mLeft[i]), std::abs(mRight[i])});
    float g = float(peak / m);
    for (int i = 0; i < mFrames; ++i)
    {
        mLeft[i] *= g;
        mRight[i] *= g;
    }
}

double Synth::Rms() const
{
    double sum = 0;
    for (int i = 0; i < mFrames; ++i)
        sum += double(mLeft[i]) * mLeft[i] + double(mRight[i]) * mRight[i];
    return mFrames > 0 ? std::sqrt(sum / (2.0 * mFrames)) : 0.0;
}

void Synth::Fade(double seconds)
{
    // At most half the buffer, so the two fades never overlap on a very short sound.
    long n = std::min<long>(mFrames / 2, std::lround(seconds * SAMPLE_RATE));
    for (long i = 0; i < n; ++i)
    {
        float g = float(i) / float(n);
        mLeft[i] *= g;
        mRight[i] *= g;
        mLeft[mFrames - 1 - i] *= g;
        mRight[mFrames - 1 - i] *= g;
    }
}
} // namespace Rada
