// Instrument: the voices of the music, each rendered as one mono note (the
// arrangement places and pans it). Plucked strings are Karplus-Strong delay
// loops; mallets (marimba, vibraphone, glockenspiel, celesta) and the
// triangle are sums of decaying partials at their bars' own ratios; the pad is
// a filtered, detuned saw; the flute a soft tone with breath noise; the
// percussion filtered noise and pitch sweeps. Brightness above 2 kHz comes
// from the plucks' attacks, the bells' upper partials, breath, shakers and
// jingles. Noise is seeded, so every render is the same.
#pragma once
#include <cstdint>
#include <vector>

namespace Rada
{
enum class Voice
{
    HARP,   // plucked string, bright attack, long ring
    GUITAR, // plucked string, rounder and shorter
    BASS,   // plucked bass with a sine under it
    MARIMBA,
    VIBES, // vibraphone with a slow tremolo
    GLOCKENSPIEL,
    CELESTA,
    FLUTE,
    PAD, // one detuned, filtered saw; a chord is several
    KICK,
    RIM,
    CLAP,
    SHAKER,
    HAT,
    TAMBOURINE,
    TRIANGLE
};

struct Strike
{
    double freq = 440;   // Hz (the percussion ignores it, or tunes by it)
    double velocity = 1; // 0..1
    double length = 0.5; // seconds until the note is let go (sustained voices and damping)
    double detune = 0;   // cents (pad voices)
    uint32_t seed = 1;   // noise
};

class Instrument
{
public:
    // Renders one note of theVoice into theOut (resized to the note's length,
    // its release and ring included), its loudest sample at the velocity.
    static void Render(Voice theVoice, const Strike& theStrike, std::vector<float>& theOut);

private:
    static void RenderRaw(Voice theVoice, const Strike& theStrike, std::vector<float>& theOut);
};
} // namespace Rada
