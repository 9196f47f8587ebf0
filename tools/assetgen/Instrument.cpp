/*
 * Turns a voice and a Strike into one mono buffer of samples. Render calls RenderRaw, which picks
 * a generator and hands it that voice's constants; the generator sizes and fills the buffer, and
 * Render then scales the result to the strike's velocity. The generators use assign, so whatever
 * the buffer held before is dropped; the rim and the bass add a sine afterwards and so need their
 * base sound rendered first. Nothing is kept between calls: each noise source starts from the
 * strike's seed and each filter from rest, so equal strikes give equal samples.
 */
#include "Instrument.h"
#include "Synth.h"
#include <algorithm>
#include <cmath>

namespace Rada
{
namespace
{
constexpr double TAU = 2 * M_PI;
constexpr double SR = SAMPLE_RATE;

// A seeded white-noise source in -1..1.
class Noise
{
public:
    explicit Noise(uint32_t theSeed) : mState(theSeed * 2654435761u + 12345u) {}
    float Next()
    {
        // The unsigned state wraps on overflow by design; reading it as signed and dividing by
        // 2^31 maps the whole range onto -1..1.
        mState = mState * 1664525u + 1013904223u;
        return float(int32_t(mState)) / 2147483648.0f;
    }

private:
    uint32_t mState;
};

// A state-variable filter (topology-preserving form): stable at any cutoff
// below half the rate, with low-, band- and high-pass outputs at once.
class Filter
{
public:
    Filter(double theCutoff, double theQ) { Tune(theCutoff, theQ); }
    // Changes the coefficients but not the stored state, so a running filter can be retuned
    // without a restart, as Pad does. The clamp matters because the tangent grows without bound
    // towards half the sample rate. theQ is a divisor and must be above zero.
    void Tune(double theCutoff, double theQ)
    {
        const double g = std::tan(M_PI * std::clamp(theCutoff, 20.0, SR * 0.45) / SR);
        mK = 1.0 / theQ;
        mA1 = 1.0 / (1.0 + g * (g + mK));
        mA2 = g * mA1;
        mA3 = g * mA2;
    }
    void Step(double theInput)
    {
        const double v3 = theInput - mS2;
        const double v1 = mA1 * mS1 + mA2 * v3;
        const double v2 = mS2 + mA2 * mS1 + mA3 * v3;
        // The two states carry over to the next sample, so they are updated only after both
        // outputs have been worked out from their old values.
        mS1 = 2 * v1 - mS1;
        mS2 = 2 * v2 - mS2;
        Low = v2;
        Band = v1;
        High = theInput - mK * v1 - v2;
    }
    double Low = 0, Band = 0, High = 0;

private:
    double mK = 1, mA1 = 0, mA2 = 0, mA3 = 0, mS1 = 0, mS2 = 0;
};

// Per-sample factor that lets a level fall by 60 dB over theSeconds.
double DecayFactor(double theSeconds)
{
    // -6.907755 is ln(0.001), so multiplying by this factor once per sample for theSeconds leaves
    // a thousandth of the level. The 1 ms floor keeps a zero time from dividing by zero.
    return std::exp(-6.907755 / (std::max(theSeconds, 1e-3) * SR));
}

int Samples(double theSeconds)
{
    // At least one sample, even for a zero or negative time, so buffers sized with this are never
    // empty and fade lengths can be divisors.
    return std::max(1, int(std::lround(theSeconds * SR)));
}

// Short fades in and out, so no voice starts or stops with a step.
void Edges(std::vector<float>& theOut, double theIn, double theOutSeconds)
{
    // Each fade is cut to the buffer's length; in a very short buffer they overlap and multiply.
    // The first and the last sample both end up at exactly zero.
    const int in = std::min(int(theOut.size()), Samples(theIn));
    const int out = std::min(int(theOut.size()), Samples(theOutSeconds));
    for (int i = 0; i < in; ++i)
        theOut[size_t(i)] *= float(i) / float(in);
    for (int i = 0; i < out; ++i)
        theOut[theOut.size() - 1 - size_t(i)] *= float(i) / float(out);
}

// [SECTION] Plucked strings
struct PluckShape
{
    double ring;       // seconds to fall 60 dB at 220 Hz (shorter above)
    double brightness; // cutoff of the pluck's noise burst as a multiple of the pitch
    double pickAt;     // where along the string it is plucked (0..0.5)
    double damp;       // seconds to fall silent once let go
};

void Pluck(const Strike& theStrike, const PluckShape& theShape, std::vector<float>& theOut)
{
    // The clamp bounds the delay line's length at the low end and keeps the loop several samples
    // long at the top.
    const double freq = std::clamp(theStrike.freq, 20.0, 4000.0);
    // An octave up shortens the ring by about a fifth: 2.6 s at 220 Hz becomes about 2.04 s at 440
    // Hz.
    const double ring = theShape.ring * std::pow(220.0 / freq, 0.35);
    // A note held longer than its ring is cut there, since the string has already fallen 60 dB;
    // the damping time is added after it.
    const double held = std::min(theStrike.length, ring);
    const int total = Samples(held + theShape.damp);
    theOut.assign(size_t(total), 0.0f);

    // The loop delay less half a sample for the averaging filter in the loop.
    const double delay = SR / freq - 0.5;
    // The delay is rarely a whole number of samples, so the loop reads two neighbours and blends
    // them by the fraction. Rounding instead would put high notes audibly out of tune.
    const int whole = int(delay);
    const double fraction = delay - whole;
    size_t size = 1;
    // A power of two lets the mask wrap indices, including those below zero at the start of the
    // note. The spare slots keep both reads clear of the slot being written, and until the first
    // lap is complete they find zeros.
    while (size < size_t(whole) + 4)
        size <<= 1;
    std::vector<float> line(size, 0.0f);
    const size_t mask = size - 1;

    // Excitation: one period of low-passed noise, less its copy at the pick
    // point (which removes the harmonics with a node there).
    Noise noise(theStrike.seed);
    const int period = std::max(2, int(SR / freq));
    std::vector<float> burst(size_t(period), 0.0f);
    Filter tone(freq * theShape.brightness, 0.7);
    for (int i = 0; i < period; ++i)
    {
        tone.Step(noise.Next());
        burst[size_t(i)] = float(tone.Low);
    }
    // At least one sample: with a shift of zero the copy would cancel the burst completely and the
    // string would stay silent.
    const int pick = std::max(1, int(theShape.pickAt * period));
    // The burst's average is taken out before it enters the loop, because the averaging filter
    // passes a constant offset unchanged and it would ring along with the note.
    float mean = 0;
    for (int i = 0; i < period; ++i)
        mean += burst[size_t(i)];
    mean /= float(period);

    // The gain is applied once per trip round the loop, and there are freq trips a second. At 220
    // Hz with a ring of 2 s that is 440 trips, whose gains multiply to 0.001, or 60 dB. The
    // averaging filter takes more from the high harmonics, so the tone also darkens as it fades.
    const double gainHeld = std::pow(10.0, -3.0 / (ring * freq));
    const double gainDamped = std::pow(10.0, -3.0 / (theShape.damp * freq));
    const int release = Samples(held);
    float previous = 0, level = 0;
    double dcIn = 0, dcOut = 0;
    for (int n = 0; n < total; ++n)
    {
        const float a = line[size_t(n - whole) & mask], b = line[size_t(n - whole - 1) & mask];
        const float delayed = float(a + (b - a) * fraction);
        const float looped = 0.5f * (delayed + previous);
        previous = delayed;
        float excite = 0;
        if (n < period)
            excite = (burst[size_t(n)] - mean) - (n >= pick ? burst[size_t(n - pick)] - mean : 0.0f);
        const float y = excite + float(looped * (n < release ? gainHeld : gainDamped));
        // The loop stores the value from before the DC blocker, so the blocker shapes only what is
        // heard and leaves tuning and decay alone.
        line[size_t(n) & mask] = y;
        // A gentle DC blocker: the noise burst is not quite balanced.
        dcOut = y - dcIn + 0.995 * dcOut;
        dcIn = y;
        theOut[size_t(n)] = float(dcOut);
        level = std::max(level, std::abs(float(dcOut)));
    }
    // Bringing the peak to the velocity here gives the bass a string of known level to mix with
    // its sine, whatever the noise burst came to. A silent buffer is left at zero.
    const float scale = level > 0 ? float(theStrike.velocity / level) : 0.0f;
    for (float& v : theOut)
        v *= scale;
    Edges(theOut, 0.0005, 0.01);
}

// [SECTION] Bars: mallets and bells
struct Partial
{
    double ratio, amp, ring; // ring: seconds to fall 60 dB at middle pitch
};

// Adds up one decaying sine per partial, then applies the tremolo, the knock and the velocity in
// that order, so the knock is not modulated. The pitch must be above zero, as it is a divisor.
void Bars(const Strike& theStrike, const std::vector<Partial>& thePartials, double theMalletNoise,
          double theTremolo, std::vector<float>& theOut)
{
    const double freq = theStrike.freq;
    // Higher bars ring shorter.
    const double pitchScale = std::pow(440.0 / freq, 0.3);
    double longest = 0;
    for (const Partial& p : thePartials)
        longest = std::max(longest, p.ring * pitchScale);
    const double damp = 0.08;
    // A bar rings on for 0.32 s past its written length before it is damped, unless it has died
    // away sooner. A marimba note of 0.5 s at 440 Hz is damped at 0.82 s and ends at 0.9 s.
    const int total = Samples(std::min(longest, theStrike.length + 4 * damp) + damp);
    theOut.assign(size_t(total), 0.0f);
    const int release = Samples(std::min(longest, theStrike.length + 4 * damp));
    for (const Partial& p : thePartials)
    {
        const double f = freq * p.ratio;
        // Partials this high are dropped rather than risk folding back below half the sample rate.
        // A glockenspiel note at 2100 Hz loses its 8.933 partial, which would lie near 18760 Hz.
        if (f > 18000)
            continue;
        // A decaying sine by the two-term recurrence: one multiply-add per sample.
        const double w = TAU * f / SR;
        double r = DecayFactor(p.ring * pitchScale);
        // Softer strikes weaken the upper partials more than the fundamental: at velocity 0.5 they
        // get a factor of 0.7, so quiet notes sound duller as well as softer.
        const double amp = p.amp * (1.0 + 0.6 * (theStrike.velocity - 1.0) * (p.ratio > 1.5 ? 1.0 : 0.0));
        // These two past values make the first output amp * r * sin(w), so the sine starts from
        // zero phase without a jump.
        double y1 = 0, y2 = -amp * std::sin(w) / r;
        double c = 2 * r * std::cos(w), r2 = r * r;
        for (int n = 0; n < total; ++n)
        {
            if (n == release)
            {
                // Let go: the bar is damped.
                r = DecayFactor(damp);
                // Both coefficients depend on r and must change together. The two past samples are
                // kept, so the wave goes on from where it was and only falls faster.
                c = 2 * r * std::cos(w);
                r2 = r * r;
            }
            const double y = c * y1 - r2 * y2;
            y2 = y1;
            y1 = y;
            theOut[size_t(n)] += float(y);
        }
    }
    // The gain swings between 1 and 1 - theTremolo, 5.2 times a second; with the vibraphone's 0.22
    // that is 1 down to 0.78.
    if (theTremolo > 0)
        for (int n = 0; n < total; ++n)
            theOut[size_t(n)] *= float(1.0 - theTremolo * (0.5 + 0.5 * std::sin(TAU * 5.2 * n / SR)));
    if (theMalletNoise > 0)
    {
        // The soft knock of the mallet on the bar.
        Noise noise(theStrike.seed);
        Filter knock(std::min(freq * 3, 5000.0), 0.8);
        const int length = Samples(0.012);
        for (int n = 0; n < std::min(length, total); ++n)
        {
            knock.Step(noise.Next());
            theOut[size_t(n)] += float(knock.Low * theMalletNoise * (1.0 - double(n) / length));
        }
    }
    for (float& v : theOut)
        v *= float(theStrike.velocity);
    Edges(theOut, 0.0015, 0.02);
}

// [SECTION] Sustained voices
void Flute(const Strike& theStrike, std::vector<float>& theOut)
{
    const double freq = theStrike.freq;
    const double attack = 0.045, release = 0.12;
    const int total = Samples(theStrike.length + release);
    theOut.assign(size_t(total), 0.0f);
    Noise noise(theStrike.seed);
    Filter breath(std::clamp(freq * 3.0, 1800.0, 7000.0), 1.1);
    Filter chiff(std::clamp(freq * 5.0, 2500.0, 9000.0), 1.5);
    double phase = 0;
    const int held = Samples(theStrike.length);
    for (int n = 0; n < total; ++n)
    {
        const double t = n / SR;
        // Vibrato grows in after a quarter of a second.
        const double depth = 0.0035 * std::clamp((t - 0.25) * 3, 0.0, 1.0);
        // The phase is accumulated step by step because the vibrato changes the frequency;
        // computing it from the time alone would make the phase jump. Full depth is 0.35 percent,
        // about 6 cents, reached some 0.58 s into the note.
        phase += TAU * freq * (1.0 + depth * std::sin(TAU * 5.0 * t)) / SR;
        const double envelope = n < held ? std::min(1.0, t / attack) * (0.92 + 0.08 * std::exp(-t * 3))
                                         : std::max(0.0, 1.0 - (n - held) / (release * SR));
        const double tone = std::sin(phase) + 0.22 * std::sin(2 * phase) + 0.06 * std::sin(3 * phase);
        const float white = noise.Next();
        breath.Step(white);
        chiff.Step(white);
        // The attack's puff of air falls to about a third in 25 ms. It lies outside the note's
        // envelope, so it has its own 4 ms ramp to avoid a click.
        const double puff = std::exp(-t * 40);
        theOut[size_t(n)] = float(envelope * (0.8 * tone + 0.5 * breath.Band) +
                                  0.6 * puff * chiff.Band * std::min(1.0, t / 0.004));
    }
    for (float& v : theOut)
        v *= float(theStrike.velocity * 0.8);
    Edges(theOut, 0.002, 0.01);
}

void Pad(const Strike& theStrike, std::vector<float>& theOut)
{
    const double attack = 0.5, release = 0.9;
    const int total = Samples(theStrike.length + release);
    theOut.assign(size_t(total), 0.0f);
    // 1200 cents make an octave, so a detune of 7 multiplies the pitch by about 1.004.
    const double freq = theStrike.freq * std::pow(2.0, theStrike.detune / 1200.0);
    const double step = freq / SR;
    // Each voice starts somewhere else in its cycle and breathes at its own pace.
    double phase = (theStrike.seed % 1000) / 1000.0;
    const double lfoRate = 0.13 + (theStrike.seed % 7) * 0.02;
    Filter warmth(1800, 0.6);
    const int held = Samples(theStrike.length);
    for (int n = 0; n < total; ++n)
    {
        const double t = n / SR;
        // A band-limited saw: the jump is smoothed over one sample either side.
        double saw = 2 * phase - 1;
        // The corrections bring both sides of the wrap to zero: just before it the saw is 1 and
        // loses 1, just after it the saw is -1 and gains 1. A bare jump would fold harsh overtones
        // back into the audible range.
        if (phase < step)
        {
            const double x = phase / step;
            saw -= x + x - x * x - 1;
        }
        else if (phase > 1 - step)
        {
            const double x = (phase - 1) / step;
            saw -= x * x + x + x + 1;
        }
        phase += step;
        if (phase >= 1)
            phase -= 1;
        // Retuning needs a tangent, so it runs once in 32 samples, starting with the first. The
        // cutoff sweeps between 1500 and 3700 Hz, but low notes are held to ten times their pitch
        // plus 600: at 110 Hz it stays within 1500 to 1700.
        if (n % 32 == 0)
            warmth.Tune(std::min(2000 + 1100 * std::sin(TAU * lfoRate * t), freq * 10) + 600, 0.6);
        warmth.Step(saw);
        // The release starts from the level the attack had reached. A note of 0.2 s gets to 0.4
        // and fades from there instead of leaping to full level.
        const double envelope = n < held ? std::min(1.0, t / attack)
                                         : std::min(1.0, theStrike.length / attack) *
                                               std::pow(std::max(0.0, 1.0 - (n - held) / (release * SR)), 2);
        theOut[size_t(n)] = float(warmth.Low * envelope * theStrike.velocity);
    }
    Edges(theOut, 0.005, 0.02);
}

// [SECTION] Percussion
void Kick(const Strike& theStrike, std::vector<float>& theOut)
{
    const int total = Samples(0.32);
    theOut.assign(size_t(total), 0.0f);
    double phase = 0;
    Noise noise(theStrike.seed);
    for (int n = 0; n < total; ++n)
    {
        const double t = n / SR;
        // The pitch drops from 143 Hz towards 48 Hz and is near 83 Hz after 35 ms. As the
        // frequency moves, the phase is summed rather than computed from the time.
        const double f = 48 + 95 * std::exp(-t / 0.035);
        phase += TAU * f / SR;
        const double body = std::sin(phase) * std::exp(-t / 0.11);
        const double click = t < 0.003 ? noise.Next() * 0.25 * (1 - t / 0.003) : 0.0;
        theOut[size_t(n)] = float((body + click) * theStrike.velocity);
    }
    Edges(theOut, 0.0008, 0.02);
}

// Noise through one filter with an attack and an exponential fall.
void NoiseHit(const Strike& theStrike, double theCutoff, double theQ, int theMode, double theAttack,
              double theFall, std::vector<float>& theOut)
{
    // Running for 1.6 times the 60 dB fall leaves the tail about 96 dB down at the end. The shaker
    // lasts 0.018 + 0.12 = 0.138 s.
    const int total = Samples(theAttack + theFall * 1.6);
    theOut.assign(size_t(total), 0.0f);
    Noise noise(theStrike.seed);
    Filter filter(theCutoff, theQ);
    const double fall = DecayFactor(theFall);
    double level = 1;
    for (int n = 0; n < total; ++n)
    {
        filter.Step(noise.Next());
        // Mode 0 takes the low-pass output, 1 the band-pass and any other value the high-pass.
        const double out = theMode == 0 ? filter.Low : theMode == 1 ? filter.Band : filter.High;
        const double t = n / SR;
        double envelope = 1;
        if (t < theAttack)
            envelope = t / theAttack;
        else
            envelope = (level *= fall);
        // The fall begins only when the attack is over, so the two parts meet near full level. An
        // attack of zero skips the ramp, and with it the division.
        theOut[size_t(n)] = float(out * envelope * theStrike.velocity);
    }
    Edges(theOut, 0.0003, 0.01);
}

void Rim(const Strike& theStrike, std::vector<float>& theOut)
{
    // NoiseHit sizes the buffer and has already applied the velocity to the noise, so below only
    // the added sine is multiplied by it.
    NoiseHit(theStrike, 2600, 2.5, 1, 0.0005, 0.05, theOut);
    double phase = 0;
    for (size_t n = 0; n < theOut.size(); ++n)
    {
        phase += TAU * 1150 / SR;
        theOut[n] = float(theOut[n] * 1.6 +
                          0.35 * theStrike.velocity * std::sin(phase) * std::exp(-double(n) / (SR * 0.018)));
    }
}

void Clap(const Strike& theStrike, std::vector<float>& theOut)
{
    const int total = Samples(0.25);
    theOut.assign(size_t(total), 0.0f);
    Noise noise(theStrike.seed);
    Filter filter(1300, 1.1);
    for (int n = 0; n < total; ++n)
    {
        const double t = n / SR;
        // Three quick slaps of hands, then the room of the clap itself.
        double envelope = std::exp(-t / 0.11) * 0.5;
        // Each slap fades with a 4 ms time constant, so about a tenth of the first is left when
        // the second comes at 9 ms. That dip is what keeps them apart to the ear.
        for (double at : {0.0, 0.009, 0.019})
            if (t >= at)
                envelope += std::exp(-(t - at) / 0.004);
        filter.Step(noise.Next());
        theOut[size_t(n)] = float(filter.Band * envelope * theStrike.velocity);
    }
    Edges(theOut, 0.0003, 0.02);
}

void Jingles(const Strike& theStrike, std::vector<float>& theOut)
{
    const int total = Samples(0.22);
    theOut.assign(size_t(total), 0.0f);
    Noise noise(theStrike.seed);
    // The high Q values make the first three filters ring at their own pitches like small metal
    // discs, while the fourth passes the broad hiss of the hit. All four are fed the same noise
    // sample.
    Filter a(5300, 9), b(7150, 9), c(9400, 8), slap(3000, 0.7);
    const double fall = DecayFactor(0.2);
    double level = 1;
    for (int n = 0; n < total; ++n)
    {
        const float white = noise.Next();
        a.Step(white);
        b.Step(white);
        c.Step(white);
        slap.Step(white);
        const double t = n / SR;
        const double shake = std::min(1.0, t / 0.003) * (level *= fall);
        theOut[size_t(n)] =
            float(((a.Band + b.Band + c.Band) * 1.4 * shake + slap.High * 0.4 * std::exp(-t / 0.006)) *
                  theStrike.velocity);
    }
    Edges(theOut, 0.0003, 0.02);
}
} // namespace

void Instrument::Render(Voice voice, const Strike& strike, std::vector<float>& out)
{
    // Gains applied evenly to a whole voice, such as the flute's 0.8, cancel out in the scaling
    // below; only the balance between a voice's parts survives. A silent note is left alone, which
    // avoids dividing by zero.
    RenderRaw(voice, strike, out);
    // Every note peaks at its velocity, so a part's level is its loudest sample.
    float peak = 0;
    for (float v : out)
        peak = std::max(peak, std::abs(v));
    if (peak > 0)
    {
        const float scale = float(strike.velocity) / peak;
        for (float& v : out)
            v *= scale;
    }
}

void Instrument::RenderRaw(Voice voice, const Strike& strike, std::vector<float>& out)
{
    // A new voice needs its own case: there is no default, and without a match the buffer keeps
    // what it held. The braces for Pluck follow PluckShape's order; those for Bars hold ratio,
    // level and ring, followed by knock and tremolo.
    switch (voice)
    {
    case Voice::HARP:
        Pluck(strike, {2.6, 12.0, 0.13, 0.12}, out);
        return;
    case Voice::GUITAR:
        Pluck(strike, {1.4, 5.0, 0.2, 0.08}, out);
        return;
    case Voice::BASS:
    {
        Pluck(strike, {2.2, 3.5, 0.25, 0.07}, out);
        // A round sine under the string gives the bass its weight.
        const int held = Samples(strike.length);
        double phase = 0;
        for (size_t n = 0; n < out.size(); ++n)
        {
            phase += TAU * strike.freq / SR;
            const double t = n / SR;
            // The sine rises in 6 ms, settles towards 0.55 of its level, and after the written
            // length dies away with a 20 ms time constant.
            const double envelope = std::min(1.0, t / 0.006) * (0.55 + 0.45 * std::exp(-t / 0.25)) *
                                    (int(n) < held ? 1.0 : std::exp(-(int(n) - held) / (SR * 0.02)));
            out[n] = float(out[n] * 0.55 + 0.75 * strike.velocity * envelope * std::sin(phase));
        }
        // Pluck has already faded its own ends, but the added sine runs right up to the buffer's
        // end and needs fading too.
        Edges(out, 0.001, 0.01);
        return;
    }
    case Voice::MARIMBA:
        Bars(strike, {{1, 1, 1.1}, {3.93, 0.35, 0.22}, {9.2, 0.12, 0.07}}, 0.25, 0, out);
        return;
    case Voice::VIBES:
        Bars(strike, {{1, 1, 3.2}, {4.0, 0.22, 0.9}, {10.0, 0.05, 0.25}}, 0.08, 0.22, out);
        return;
    case Voice::GLOCKENSPIEL:
        Bars(strike, {{1, 1, 2.0}, {2.756, 0.45, 0.8}, {5.404, 0.22, 0.3}, {8.933, 0.1, 0.12}}, 0.15, 0, out);
        return;
    case Voice::CELESTA:
        Bars(strike, {{1, 1, 1.5}, {2.0, 0.12, 0.6}, {4.0, 0.2, 0.25}}, 0.05, 0, out);
        return;
    case Voice::TRIANGLE:
        Bars(strike, {{1, 0.6, 1.6}, {2.76, 0.5, 1.3}, {5.4, 0.45, 1.0}, {8.9, 0.3, 0.7}}, 0.3, 0, out);
        return;
    case Voice::FLUTE:
        Flute(strike, out);
        return;
    case Voice::PAD:
        Pad(strike, out);
        return;
    case Voice::KICK:
        Kick(strike, out);
        return;
    case Voice::RIM:
        Rim(strike, out);
        return;
    case Voice::CLAP:
        Clap(strike, out);
        return;
    case Voice::SHAKER:
        NoiseHit(strike, 7500, 0.9, 1, 0.018, 0.075, out);
        return;
    case Voice::HAT:
        NoiseHit(strike, 8000, 0.7, 2, 0.0005, 0.035, out);
        return;
    case Voice::TAMBOURINE:
        Jingles(strike, out);
        return;
    }
}
} // namespace Rada
