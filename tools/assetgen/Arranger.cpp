/*
 * Turns chords, patterns and melodies into sound, part by part. Positions and lengths are counted
 * in bars; FrameOf converts a position to a frame, a strike is rendered into mVoice, and mSynth
 * mixes that in with the part's level, pan and send. mVoice is one shared buffer, so a strike has
 * to be mixed before the next is rendered. Variations in touch and timing are hashed from seed and
 * position, so they repeat from run to run. Melody returns the tones that Counter can then be
 * fitted under.
 */
#include "Arranger.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace Rada
{
namespace
{
double Hz(double theMidi)
{
    // MIDI number 69 is 440 Hz and 12 steps double the frequency, so 81 gives 880 and 57 gives
    // 220.
    return 440.0 * std::pow(2.0, (theMidi - 69) / 12.0);
}

// The lowest pitch of theNote's pitch class at or above theLow.
int AtOrAbove(int theClass, int theLow)
{
    // The second modulo is needed because % keeps the sign: for class 2 and low 40, -38 % 12 is
    // -2, plus 12 is 10, which gives 50.
    return theLow + (((theClass - theLow) % 12) + 12) % 12;
}

uint32_t Mix(uint32_t theA, uint32_t theB)
{
    uint32_t h = theA * 0x9E3779B1u ^ (theB + 0x7F4A7C15u + (theA << 6) + (theA >> 2));
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h;
}
} // namespace

// A bar is rounded to whole frames once, here, so bars are equally long and parts stay in step.
// bpm must be above zero.
Arranger::Arranger(Synth& synth, double bpm, int beatsPerBar, int tonic)
    : mSynth(synth), mBarFrames(std::lround(60.0 / bpm * beatsPerBar * SAMPLE_RATE)), mTonic(tonic)
{
}

long Arranger::FrameOf(double bar) const
{
    const double whole = std::floor(bar);
    // Whole bars are multiplied exactly and just the fraction is rounded, so rounding errors do
    // not pile up along a piece. With floor, a position before zero works too: -0.25 is bar -1
    // plus 0.75.
    return long(whole) * mBarFrames + std::lround((bar - whole) * double(mBarFrames));
}

double Arranger::Jitter(uint32_t seed, double position, uint32_t salt)
{
    // Rounding to 1/3840 of a bar lets positions that differ by a floating-point error share a
    // value. The salt separates uses at one position, such as touch and lateness.
    const uint32_t h = Mix(Mix(seed, uint32_t(std::lround(position * 3840.0))), salt);
    return double(h & 0xFFFF) / 32767.5 - 1.0;
}

// The progression repeats: with four bars of chords, bar 5.5 is looked up at 1.5. chords must not
// be empty and must be in order of start.
const ChordSpan& Arranger::ChordAt(const std::vector<ChordSpan>& chords, double bar) const
{
    const double total = chords.back().start + chords.back().length;
    // The nudge gives a position that falls a hair short of a chord change to the new chord. Past
    // the end of the last chord, the final return catches it.
    const double at = std::fmod(bar, total) + 1e-9;
    for (const ChordSpan& chord : chords)
        if (at < chord.start + chord.length)
            return chord;
    return chords.back();
}

void Arranger::Note(const Part& part, double bar, double length, int midi, double velocity, uint32_t seed)
{
    Strike strike;
    strike.freq = Hz(midi);
    strike.velocity = std::clamp(velocity, 0.0, 1.0);
    strike.length = std::max(0.01, length * BarSeconds());
    strike.seed = seed;
    Instrument::Render(part.voice, strike, mVoice);
    // Equal-power panning: pan -1 gives the gains 1 and 0, the middle about 0.707 for both, and 1
    // gives 0 and 1, so the squares of the gains add up to 1.
    const double angle = (std::clamp(part.pan, -1.0, 1.0) + 1) * M_PI / 4;
    mSynth.Mix(FrameOf(bar), mVoice, part.level * std::cos(angle), part.level * std::sin(angle), part.send);
}

// Voice leading by trial: for each chord, the 24 ways of giving four pitch classes to four voices
// are priced by how far the voices move, and the cheapest wins. A voice that keeps its pitch rings
// on across the change, so a note is rendered only once its end is known: when the voice moves, or
// after the last chord.
void Arranger::Pad(double bar, const std::vector<ChordSpan>& chords, const Part& part, int low, uint32_t seed)
{
    constexpr int VOICES = 4;
    std::array<int, VOICES> current{};
    std::array<double, VOICES> startedAt{};
    bool first = true;
    auto sound = [&](int theVoice, double theEnd)
    {
        // Two slightly detuned saws per note, one to each side, breathe against each other.
        const double length = theEnd - startedAt[size_t(theVoice)];
        const int midi = current[size_t(theVoice)];
        const uint32_t noteSeed = Mix(seed, uint32_t(theVoice * 131 + midi));
        for (int side = -1; side <= 1; side += 2)
        {
            Part layer = part;
            layer.pan = part.pan + side * 1.0;
            Strike strike;
            strike.freq = Hz(midi);
            strike.velocity = 1;
            strike.length = length * BarSeconds();
            strike.detune = side * (5.0 + theVoice);
            strike.seed = Mix(noteSeed, uint32_t(side + 2));
            Instrument::Render(Voice::PAD, strike, mVoice);
            const double angle = (std::clamp(layer.pan, -1.0, 1.0) + 1) * M_PI / 4;
            mSynth.Mix(FrameOf(bar + startedAt[size_t(theVoice)]), mVoice, part.level * std::cos(angle),
                       part.level * std::sin(angle), part.send);
        }
    };
    for (const ChordSpan& chord : chords)
    {
        // Four pitch classes: the chord's own, the root doubled when it has three.
        std::vector<int> classes;
        for (int tone : chord.tones)
            classes.push_back(((mTonic + tone) % 12 + 12) % 12);
        // A triad repeats its first tone to fill the four voices; of a longer chord the resize
        // keeps the first four. chord.tones must not be empty.
        while (classes.size() < VOICES)
            classes.push_back(classes[0]);
        classes.resize(VOICES);
        std::array<int, VOICES> best{};
        int bestCost = 1 << 30;
        std::array<int, VOICES> order{0, 1, 2, 3};
        do
        {
            std::array<int, VOICES> candidate{};
            int cost = 0;
            for (int v = 0; v < VOICES; ++v)
            {
                // With low 48, the voice on 62 and class 0, the search starts at 48, moves to 60,
                // which is nearer and within low + 19 = 67, and stops because 72 is out of range.
                // The cost is 2.
                int pitch = AtOrAbove(classes[size_t(order[size_t(v)])], low);
                // The first chord has nothing to move from, so only collisions cost. 3 * v > 6
                // holds for v = 3 alone, which lifts that voice an octave; in a triad this keeps
                // the doubled root clear of the one in voice 0.
                if (!first)
                {
                    // The octave of this class nearest to where the voice is.
                    while (pitch + 12 <= low + 19 &&
                           std::abs(pitch + 12 - current[size_t(v)]) < std::abs(pitch - current[size_t(v)]))
                        pitch += 12;
                    cost += std::abs(pitch - current[size_t(v)]);
                }
                else
                    pitch += 3 * v > 6 ? 12 : 0; // an open first voicing
                candidate[size_t(v)] = pitch;
            }
            // Voices that collide on one pitch waste the pad.
            for (int a = 0; a < VOICES; ++a)
                for (int b = a + 1; b < VOICES; ++b)
                    if (candidate[size_t(a)] == candidate[size_t(b)])
                        cost += 20;
            if (cost < bestCost)
            {
                bestCost = cost;
                best = candidate;
            }
        } while (std::next_permutation(order.begin(), order.end()));
        for (int v = 0; v < VOICES; ++v)
        {
            if (!first && best[size_t(v)] == current[size_t(v)])
                continue; // held over into the next chord
            // The old pitch must be sounded before current and startedAt are overwritten, since
            // sound reads both.
            if (!first)
                sound(v, chord.start);
            current[size_t(v)] = best[size_t(v)];
            startedAt[size_t(v)] = chord.start;
        }
        first = false;
    }
    const double end = chords.back().start + chords.back().length;
    for (int v = 0; v < VOICES; ++v)
        sound(v, end);
}

// The position passed to play counts from the start of the part, so callers add their own bar; the
// index restarts with each repeat of the pattern.
void Arranger::ForEachStep(
    int bars, const std::vector<ChordSpan>& chords, const std::string& pattern,
    const std::function<void(const Tone&, size_t, double, const ChordSpan&)>& play) const
{
    const std::vector<Tone> steps = Notation::Pattern(pattern);
    // A pattern of zero bars would keep the loop below from advancing.
    const int patternBars = std::max(1, Notation::Bars(pattern));
    for (int b = 0; b < bars; b += patternBars)
        for (size_t index = 0; index < steps.size(); ++index)
        {
            const Tone& step = steps[index];
            const double at = b + step.start;
            if (at >= bars)
                break;
            play(step, index, at, ChordAt(chords, at));
        }
}

void Arranger::Arpeggio(double bar, int bars, const std::vector<ChordSpan>& chords,
                        const std::string& pattern, const Part& part, int low, uint32_t seed, double ring)
{
    ForEachStep(bars, chords, pattern,
                [&](const Tone& step, size_t index, double at, const ChordSpan& chord)
                {
                    const int root = AtOrAbove(mTonic + chord.tones[0], low);
                    // step.pitch is a chord-tone number plus 12 per octave, not a distance in
                    // semitones: 3, 5, 7 and 8 pick third, fifth, seventh and octave, other
                    // numbers the root. With tones 0, 4, 7, a pitch of 17 is 5 plus one octave and
                    // lands on root + 7 + 12.
                    const int number = step.pitch % 12, octaves = step.pitch / 12;
                    int pitch = root;
                    if (number == 3)
                        pitch = root + chord.tones[1] - chord.tones[0];
                    else if (number == 5)
                        pitch = root + chord.tones[2] - chord.tones[0];
                    else if (number == 7)
                        pitch = chord.tones.size() > 3 ? root + chord.tones[3] - chord.tones[0] : root + 12;
                    else if (number == 8)
                        pitch = root + 12;
                    pitch += 12 * octaves;
                    const double touch =
                        0.82 + 0.1 * Jitter(seed, at, 1) + (std::fmod(at * 4, 1.0) < 1e-6 ? 0.12 : 0.0);
                    // Jitter plus one lies between 0 and 2, so a note comes up to 6 ms late and
                    // never early; the division turns seconds into bars.
                    const double late = 0.003 * (1.0 + Jitter(seed, at, 2)) / BarSeconds();
                    // Neighbouring notes lean to either side of the part's place.
                    Part placed = part;
                    placed.pan = part.pan + (index % 2 == 0 ? -0.2 : 0.2);
                    Note(placed, bar + at + late, step.length * ring, pitch, touch,
                         Mix(seed, uint32_t(at * 960)));
                });
}

void Arranger::Bass(double bar, int bars, const std::vector<ChordSpan>& chords, const std::string& pattern,
                    const Part& part, int low, uint32_t seed)
{
    ForEachStep(bars, chords, pattern,
                [&](const Tone& step, size_t, double at, const ChordSpan& chord)
                {
                    const int bass = AtOrAbove(mTonic + chord.bass, low);
                    // In an inversion the root lies above the bass: with bass 4 and first tone 0
                    // it is 8 semitones up, and third, fifth and seventh are counted from there.
                    const int root = bass + ((chord.tones[0] - chord.bass) % 12 + 12) % 12;
                    int pitch = bass;
                    if (step.approach)
                    {
                        // A step into the next chord's bass, from below.
                        const ChordSpan& next = ChordAt(chords, at + step.length + 1e-6);
                        const int target = AtOrAbove(mTonic + next.bass, low);
                        // One below the target, unless that repeats the current bass: with bass 43
                        // and target 44 it plays 46.
                        pitch = target - 1 == bass ? target + 2 : target - 1;
                    }
                    else if (step.pitch % 12 == 5)
                        pitch = root + chord.tones[2] - chord.tones[0];
                    else if (step.pitch % 12 == 3)
                        pitch = root + chord.tones[1] - chord.tones[0];
                    else if (step.pitch % 12 == 8)
                        pitch = bass + 12;
                    else if (step.pitch % 12 == 7)
                        pitch = root + (chord.tones.size() > 3 ? chord.tones[3] - chord.tones[0] : 12);
                    pitch += 12 * (step.pitch / 12);
                    while (pitch >= low + 19)
                        pitch -= 12;
                    const double touch =
                        0.85 + 0.08 * Jitter(seed, at, 3) + (std::fmod(at * 2, 1.0) < 1e-6 ? 0.1 : 0.0);
                    Note(part, bar + at, step.length * 0.9, pitch, touch, Mix(seed, uint32_t(at * 960)));
                });
}

std::vector<Tone> Arranger::Melody(double bar, const std::string& text, const Part& part, int octave,
                                   uint32_t seed, double legato)
{
    std::vector<Tone> tones = Notation::Melody(text);
    for (Tone& tone : tones)
    {
        // From here on the pitch is an absolute MIDI number. The start stays relative to the
        // melody, without bar or lateness, which is what Counter compares with its own steps.
        tone.pitch += mTonic + 12 * octave;
        // Downbeats lean in a little; the rest breathe around them.
        const double beat = std::fmod(tone.start * 4, 1.0);
        const double touch = 0.8 + (beat < 1e-6 ? 0.12 : 0.0) + 0.06 * Jitter(seed, tone.start, 4);
        const double late = 0.003 * Jitter(seed, tone.start, 5) / BarSeconds();
        Note(part, bar + tone.start + std::max(0.0, late), tone.length * legato, tone.pitch, touch,
             Mix(seed, uint32_t(tone.start * 960)));
    }
    return tones;
}

void Arranger::Counter(double bar, const std::vector<ChordSpan>& chords, const std::vector<Tone>& melody,
                       const Part& part, int low, int high, double step, uint32_t seed)
{
    const double end = chords.back().start + chords.back().length;
    auto melodyAt = [&](double theAt) -> const Tone*
    {
        for (const Tone& tone : melody)
            if (tone.start <= theAt + 1e-6 && theAt < tone.start + tone.length - 1e-6)
                return &tone;
        return nullptr;
    };
    // Counts onsets strictly between the two positions; three or more around a step mean that the
    // melody is running.
    auto busy = [&](double theFrom, double theTo)
    {
        int onsets = 0;
        for (const Tone& tone : melody)
            onsets += tone.start > theFrom + 1e-6 && tone.start < theTo - 1e-6;
        return onsets;
    };
    int previous = (low + high) / 2;
    for (double at = 0; at < end - 1e-6; at += step)
    {
        const ChordSpan& chord = ChordAt(chords, at);
        const Tone* over = melodyAt(at);
        // While the melody runs, the second voice holds; it moves where the tune rests or sustains.
        if (at > 0 && busy(at - step, at + step) >= 3 && std::fmod(at, 0.5) > 1e-6)
            continue;
        int best = previous, bestCost = 1 << 30;
        // The costs are weighed against each other and forbid nothing: a third two semitones away
        // costs 6 and so beats a repeated root at 4 + 5 = 9. If no chord tone lies between low and
        // high, the voice stays on previous.
        for (size_t k = 0; k < chord.tones.size(); ++k)
            for (int pitch = AtOrAbove(mTonic + chord.tones[k], low); pitch <= high; pitch += 12)
            {
                // Guide tones (third, seventh) first, small steps, under the melody, never on its pitch
                // class.
                int cost = 3 * std::abs(pitch - previous) + (k == 0 ? 4 : k == 2 ? 2 : 0);
                if (over != nullptr)
                {
                    const int melodyPitch = over->pitch;
                    if ((pitch - melodyPitch) % 12 == 0)
                        cost += 30;
                    if (pitch > melodyPitch - 3)
                        cost += 40;
                }
                if (pitch == previous && at > 0)
                    cost += 5;
                if (cost < bestCost)
                {
                    bestCost = cost;
                    best = pitch;
                }
            }
        double length = step;
        // The note is held over further steps while the chord keeps its tones and the melody stays
        // busy.
        while (at + length < end - 1e-6 && ChordAt(chords, at + length).tones == chord.tones &&
               busy(at + length - step, at + length + step) >= 3)
            length += step;
        const double touch = 0.75 + 0.08 * Jitter(seed, at, 6);
        Note(part, bar + at, length * 0.95, best, touch, Mix(seed, uint32_t(at * 960)));
        previous = best;
    }
}

void Arranger::Drum(double bar, int bars, const std::string& rhythm, const Part& part, uint32_t seed,
                    double freq)
{
    const std::vector<Beat> beats = Notation::Rhythm(rhythm);
    const int patternBars = std::max(1, Notation::Bars(rhythm));
    for (int b = 0; b < bars; b += patternBars)
        for (const Beat& beat : beats)
        {
            const double at = b + beat.start;
            if (at >= bars)
                break;
            Strike strike;
            strike.freq = freq;
            strike.velocity = std::clamp(beat.level * (1.0 + 0.08 * Jitter(seed, at, 7)), 0.0, 1.0);
            strike.seed = Mix(seed, uint32_t(at * 3840));
            // A drum has a fixed frequency and is given no length, so it is rendered here
            // directly, with the same panning as in Note.
            Instrument::Render(part.voice, strike, mVoice);
            const double late = 0.002 * (1.0 + Jitter(seed, at, 8)) / BarSeconds();
            const double angle = (std::clamp(part.pan, -1.0, 1.0) + 1) * M_PI / 4;
            mSynth.Mix(FrameOf(bar + at + late), mVoice, part.level * std::cos(angle),
                       part.level * std::sin(angle), part.send);
        }
}

void Arranger::Sparkle(double bar, const Part& part, int top, int count, double step, bool down,
                       uint32_t seed)
{
    static const int PENTATONIC[5] = {0, 2, 4, 7, 9};
    std::vector<int> scale;
    // Both loops run upwards and the highest degree is below 12, so the scale comes out sorted, as
    // lower_bound needs.
    for (int octave = -3; octave <= 3; ++octave)
        for (int degree : PENTATONIC)
            scale.push_back(mTonic + 12 * octave + degree);
    auto it = std::lower_bound(scale.begin(), scale.end(), top);
    int index = int(it - scale.begin());
    for (int i = 0; i < count; ++i)
    {
        // A rising run ends on the top note: with index 20 and count 4 it plays 17, 18, 19, 20,
        // and a falling one 20, 19, 18, 17. The clamp handles runs that leave the scale, and a top
        // above its last note, where index is one past the end.
        const int at = std::clamp(down ? index - i : index - count + 1 + i, 0, int(scale.size()) - 1);
        Part spread = part;
        spread.pan = part.pan + (i % 2 == 0 ? -0.35 : 0.35);
        Note(spread, bar + i * step, step * 4, scale[size_t(at)], 0.65 + 0.3 * double(i) / count,
             Mix(seed, uint32_t(i)));
    }
}
} // namespace Rada
