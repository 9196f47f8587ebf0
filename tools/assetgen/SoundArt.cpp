#include "SoundArt.h"
#include "OggWriter.h"
#include "Synth.h"
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Rada
{
namespace
{
// Pitches as MIDI numbers around C5 (72).
double M(double note) { return Synth::Midi(note); }

Envelope Env(double a, double d, double s, double r) { return Envelope{a, d, s, r}; }

void Chime(Synth& s, double at, double note, double amp, double pan = 0, double len = 0.08)
{
    s.Play({at, len, M(note), 0, amp, pan, Wave::BELL, Env(0.003, 0.25, 0.2, 0.35)});
    s.Play({at, len, M(note + 12), 0, amp * 0.25, -pan, Wave::SINE, Env(0.003, 0.15, 0.1, 0.2)});
}

// A soft puff: filtered noise falling in brightness, with a tuned pop.
void Puff(Synth& s, double at, double note, double amp)
{
    s.Noise(at, 0.05, amp * 0.5, 4500, 600, Env(0.004, 0.08, 0.3, 0.12), 0, uint32_t(note));
    s.Play({at, 0.05, M(note), M(note + 7), amp, 0, Wave::SINE, Env(0.002, 0.08, 0.3, 0.1)});
    Chime(s, at + 0.03, note + 12, amp * 0.45, 0.2);
}

void Arpeggio(Synth& s, double at, const std::vector<double>& notes, double step, double amp, Wave w = Wave::BELL)
{
    for (size_t i = 0; i < notes.size(); ++i)
        s.Play({at + i * step, step * 1.5, M(notes[i]), 0, amp, (i % 2 ? 0.3 : -0.3), w, Env(0.004, 0.2, 0.35, 0.4)});
}

struct Recipe
{
    double seconds;
    std::function<void(Synth&)> render;
    bool music = false;
};

// [SECTION] Music
// A loop of whole bars in a major key: pad chords, a plucked bass, a melody
// built from a seeded motif on the pentatonic scale, an arpeggio and light
// percussion. Everything wraps round at the end, so the loop is seamless.
struct Song
{
    double bpm;
    int bars;
    int root;                     // MIDI note of the key's tonic in the middle octave
    std::vector<int> progression; // scale degree of each bar's chord, cycled
    Wave lead;
    Wave pad;
    bool arpeggio;
    bool shaker;
    uint32_t seed;
};

double SongSeconds(const Song& song)
{
    return song.bars * 4 * 60.0 / song.bpm;
}

const int MAJOR[7] = {0, 2, 4, 5, 7, 9, 11};

std::vector<int> ChordTones(int degree)
{
    std::vector<int> tones;
    for (int k = 0; k < 3; ++k)
    {
        int d = degree + 2 * k;
        tones.push_back(MAJOR[d % 7] + 12 * (d / 7));
    }
    return tones;
}

void Compose(Synth& s, const Song& song)
{
    double beat = 60.0 / song.bpm, bar = 4 * beat;
    uint32_t state = song.seed;
    auto dice = [&]() {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / double(1u << 24);
    };
    const int pentatonic[5] = {0, 2, 4, 7, 9};
    // The motif: four bars of rhythm and scale steps, reused with variation.
    const std::vector<std::vector<double>> rhythms = {
        {1, 1, 1, 1}, {1.5, 0.5, 1, 1}, {2, 1, 1}, {0.5, 0.5, 1, 2}, {1, 1, 2}, {1, 0.5, 0.5, 2}};
    struct MotifBar
    {
        std::vector<double> rhythm;
        std::vector<int> steps;
    };
    std::vector<MotifBar> motif(4);
    for (MotifBar& mb : motif)
    {
        mb.rhythm = rhythms[size_t(dice() * rhythms.size()) % rhythms.size()];
        for (size_t i = 0; i < mb.rhythm.size(); ++i)
            mb.steps.push_back(int(dice() * 5) - 2);
    }
    int position = 5; // index on the pentatonic ladder above the tonic (5 = one octave up)
    for (int b = 0; b < song.bars; ++b)
    {
        double t0 = b * bar;
        int degree = song.progression[size_t(b) % song.progression.size()];
        std::vector<int> chord = ChordTones(degree);
        // Pad: the chord held for the bar, soft attack.
        for (size_t k = 0; k < chord.size(); ++k)
            s.Play({t0, bar * 0.92, M(song.root + chord[k]), 0, 0.05, (double(k) - 1) * 0.4, song.pad,
                    Env(0.25, 0.4, 0.7, 0.6), 0.08});
        // Bass: root on 1 and 3, fifth before 3.
        s.Play({t0, beat * 0.9, M(song.root - 12 + chord[0]), 0, 0.2, 0, Wave::PLUCK, Env(0.005, 0.3, 0.5, 0.2)});
        s.Play({t0 + 1.5 * beat, beat * 0.4, M(song.root - 12 + chord[2]), 0, 0.12, 0, Wave::PLUCK,
                Env(0.005, 0.2, 0.4, 0.15)});
        s.Play({t0 + 2 * beat, beat * 0.9, M(song.root - 12 + chord[0]), 0, 0.18, 0, Wave::PLUCK,
                Env(0.005, 0.3, 0.5, 0.2)});
        if (song.arpeggio)
            for (int i = 0; i < 8; ++i)
            {
                int tone = chord[size_t(i % 4 == 3 ? 1 : i % 3)] + (i >= 4 ? 12 : 0);
                s.Play({t0 + i * beat / 2, beat * 0.4, M(song.root + 12 + tone), 0, 0.05, i % 2 ? 0.45 : -0.45,
                        Wave::PLUCK, Env(0.003, 0.15, 0.3, 0.2)});
            }
        // Percussion: soft kick on 1 and 3, a brushed hat on the off-beats.
        for (int k = 0; k < 2; ++k)
            s.Play({t0 + k * 2 * beat, 0.08, 110, 45, 0.35, 0, Wave::SINE, Env(0.002, 0.1, 0.2, 0.08)});
        for (int k = 0; k < 4; ++k)
            s.Noise(t0 + (k + 0.5) * beat, 0.02, 0.05, 9000, 7000, Env(0.001, 0.03, 0.1, 0.04), k % 2 ? 0.3 : -0.3,
                    uint32_t(b * 8 + k));
        if (song.shaker)
            for (int k = 0; k < 16; ++k)
                s.Noise(t0 + k * beat / 4, 0.01, k % 4 == 2 ? 0.035 : 0.018, 11000, 9000, Env(0.001, 0.02, 0.1, 0.02),
                        0.5, uint32_t(1000 + b * 16 + k));

        // Melody: rests in every fourth bar of the second half give air.
        int phraseBar = b % 8;
        if (b >= song.bars / 2 && phraseBar == 7)
            continue;
        const MotifBar& mb = motif[size_t(phraseBar % 4)];
        double t = t0;
        for (size_t i = 0; i < mb.rhythm.size(); ++i)
        {
            int step = mb.steps[i];
            if (phraseBar >= 4 && i + 1 == mb.rhythm.size())
                step = -step; // the answer of the phrase turns the other way
            position = std::clamp(position + step, 2, 9);
            int note = pentatonic[position % 5] + 12 * (position / 5);
            // Strong beats move to the nearest chord tone so the tune sits on the harmony.
            if (std::fmod(t - t0, 2 * beat) < 1e-6)
            {
                int best = note, bestDistance = 99;
                for (int octave = 0; octave < 3; ++octave)
                    for (int c : chord)
                    {
                        int candidate = c + 12 * octave;
                        if (std::abs(candidate - note) < bestDistance)
                        {
                            bestDistance = std::abs(candidate - note);
                            best = candidate;
                        }
                    }
                note = best;
            }
            if (phraseBar == 7 && i + 1 == mb.rhythm.size())
                note = 12; // phrases end home on the tonic
            double length = mb.rhythm[i] * beat;
            s.Play({t, length * 0.85, M(song.root + note), 0, 0.16, 0.1, song.lead, Env(0.01, 0.2, 0.55, 0.25),
                    0.12});
            t += length;
        }
    }
    s.Room(0.28, 0.19, 0.38);
    s.Normalize(0.72);
}

const Song MENU_SONG{92, 24, 60, {0, 4, 5, 3, 0, 3, 4, 0}, Wave::BELL, Wave::ORGAN, false, false, 7};
const Song GAME_SONG{100, 26, 62, {0, 5, 3, 4, 0, 5, 1, 4}, Wave::TRIANGLE, Wave::ORGAN, true, false, 21};
const Song BONUS_SONG{128, 34, 65, {0, 3, 5, 4}, Wave::BELL, Wave::TRIANGLE, true, true, 33};

// [SECTION] Effects
const std::map<std::string, Recipe>& Recipes()
{
    static const std::map<std::string, Recipe> recipes = [] {
        std::map<std::string, Recipe> r;
        auto music = [](const Song& song) {
            return Recipe{SongSeconds(song), [song](Synth& s) { Compose(s, song); }, true};
        };
        r["MENU_MUSIC"] = music(MENU_SONG);
        r["GAME_CLASSIC_MUSIC"] = music(GAME_SONG);
        r["BONUS_GAME_MUSIC"] = music(BONUS_SONG);

        // Poofs rise in pitch along the major pentatonic as chains grow.
        const double poofNotes[5] = {72, 74, 76, 79, 81};
        for (int i = 0; i < 5; ++i)
        {
            double note = poofNotes[i];
            r["GAME_POOF" + std::to_string(i + 1)] = {0.5, [note](Synth& s) { Puff(s, 0, note, 0.5); }};
        }
        r["DIALOG_APPEAR"] = {0.7, [](Synth& s) {
            s.Noise(0, 0.25, 0.12, 800, 5000, Env(0.1, 0.1, 0.6, 0.2));
            Arpeggio(s, 0.05, {72, 76, 79}, 0.07, 0.2);
        }};
        auto click = [](double note) {
            return Recipe{0.25, [note](Synth& s) {
                s.Play({0, 0.02, M(note), M(note - 5), 0.4, 0, Wave::SINE, Env(0.001, 0.04, 0.2, 0.06)});
                s.Noise(0, 0.01, 0.15, 6000, 3000, Env(0.001, 0.02, 0.1, 0.02));
                Chime(s, 0.01, note + 12, 0.12);
            }};
        };
        r["DIALOG_BUTTON"] = click(79);
        r["SUMMER_DIALOG_BUTTON"] = click(84);
        r["WINTER_DIALOG_BUTTON"] = click(88);
        r["BONUS_DIALOG_BUTTON"] = click(86);
        r["YARROW"] = {2.2, [](Synth& s) {
            // A friendly four-note jingle with a warm chord under it.
            Arpeggio(s, 0, {67, 72, 76, 79}, 0.14, 0.3);
            for (double n : {60.0, 64.0, 67.0, 72.0})
                s.Play({0.56, 0.9, M(n), 0, 0.09, 0, Wave::ORGAN, Env(0.05, 0.3, 0.7, 0.6)});
            Chime(s, 0.56, 84, 0.25);
            s.Room(0.3);
        }};
        r["MENU_SPLASH"] = {1.4, [](Synth& s) {
            s.Noise(0, 0.35, 0.25, 1500, 7000, Env(0.05, 0.2, 0.5, 0.3), -0.4, 3);
            Arpeggio(s, 0.2, {72, 76, 79, 84, 88}, 0.06, 0.18);
            s.Room(0.3);
        }};
        r["GAME_LEVEL_START"] = {1.6, [](Synth& s) {
            Arpeggio(s, 0, {67, 72, 76, 79, 84}, 0.1, 0.25, Wave::TRIANGLE);
            Chime(s, 0.5, 84, 0.25);
            s.Room(0.3);
        }};
        r["GAME_LEVEL_COMPLETE"] = {2.4, [](Synth& s) {
            Arpeggio(s, 0, {72, 76, 79, 84}, 0.12, 0.28);
            for (double n : {72.0, 76.0, 79.0, 84.0})
                s.Play({0.5, 1.0, M(n), 0, 0.08, 0, Wave::ORGAN, Env(0.03, 0.3, 0.7, 0.7)});
            Chime(s, 0.5, 88, 0.3);
            s.Room(0.35);
        }};
        r["GAME_SUN_COMPLETE"] = {1.8, [](Synth& s) {
            for (int i = 0; i < 8; ++i)
                Chime(s, i * 0.06, 76 + MAJOR[i % 7] + (i / 7) * 12, 0.16, i % 2 ? 0.5 : -0.5);
            s.Noise(0, 0.6, 0.08, 6000, 9000, Env(0.2, 0.2, 0.5, 0.4));
            s.Room(0.35);
        }};
        r["GAME_START"] = {2.0, [](Synth& s) {
            Arpeggio(s, 0, {60, 64, 67, 72, 76, 79}, 0.09, 0.25, Wave::TRIANGLE);
            for (double n : {60.0, 67.0, 76.0})
                s.Play({0.55, 0.7, M(n), 0, 0.1, 0, Wave::ORGAN, Env(0.04, 0.3, 0.7, 0.5)});
            s.Room(0.3);
        }};
        r["GAME_COMPLETE"] = {3.6, [](Synth& s) {
            // A little fanfare: two rising phrases and a held major chord.
            Arpeggio(s, 0, {67, 72, 76}, 0.16, 0.3, Wave::TRIANGLE);
            Arpeggio(s, 0.6, {69, 74, 77}, 0.16, 0.3, Wave::TRIANGLE);
            for (double n : {60.0, 67.0, 72.0, 76.0, 79.0, 84.0})
                s.Play({1.2, 1.4, M(n), 0, 0.08, 0, Wave::ORGAN, Env(0.05, 0.4, 0.7, 0.8)});
            Chime(s, 1.2, 88, 0.3);
            Chime(s, 1.5, 91, 0.2, 0.4);
            s.Room(0.35);
        }};
        r["GAME_COMBO"] = {1.0, [](Synth& s) {
            Arpeggio(s, 0, {79, 84, 88, 91}, 0.05, 0.25);
            s.Room(0.25);
        }};
        r["GAME_STUCK"] = {1.4, [](Synth& s) {
            for (int i = 0; i < 3; ++i)
                s.Play({i * 0.22, 0.15, M(67 - i * 3), 0, 0.3, 0, Wave::TRIANGLE, Env(0.01, 0.1, 0.5, 0.15)});
            s.Play({0.66, 0.4, M(58), M(55), 0.3, 0, Wave::TRIANGLE, Env(0.01, 0.2, 0.5, 0.3)});
        }};
        r["GAME_UH_OH"] = {0.9, [](Synth& s) {
            // Two falling syllables, "uh" and "oh", voiced by a soft square.
            s.Play({0, 0.12, M(69), M(67), 0.3, 0, Wave::SOFT_SQUARE, Env(0.01, 0.05, 0.6, 0.06), 0.1});
            s.Play({0.22, 0.3, M(64), M(60), 0.3, 0, Wave::SOFT_SQUARE, Env(0.01, 0.1, 0.6, 0.2), 0.2});
        }};
        r["GAME_EXPLODE"] = {1.3, [](Synth& s) {
            s.Noise(0, 0.15, 0.9, 2500, 150, Env(0.002, 0.2, 0.4, 0.6), 0, 5);
            s.Play({0, 0.2, 90, 35, 0.6, 0, Wave::SINE, Env(0.002, 0.2, 0.4, 0.3)});
            s.Room(0.2);
        }};
        r["GAME_LOCK_WARNING"] = {0.8, [](Synth& s) {
            for (int i = 0; i < 2; ++i)
                s.Play({i * 0.25, 0.1, M(81), 0, 0.25, 0, Wave::TRIANGLE, Env(0.005, 0.08, 0.4, 0.1)});
        }};
        r["GAME_LOCK_APPEAR"] = {0.7, [](Synth& s) {
            s.Noise(0, 0.15, 0.15, 1200, 4000, Env(0.05, 0.05, 0.5, 0.1));
            s.Play({0.15, 0.05, M(76), 0, 0.3, 0, Wave::BELL, Env(0.002, 0.2, 0.2, 0.3)});
        }};
        r["GAME_LOCK"] = {0.6, [](Synth& s) {
            // A metallic click and a low clunk.
            s.Noise(0, 0.01, 0.4, 7000, 3000, Env(0.001, 0.02, 0.1, 0.03));
            s.Play({0.03, 0.05, M(52), M(48), 0.4, 0, Wave::TRIANGLE, Env(0.002, 0.08, 0.3, 0.1)});
            s.Play({0.03, 0.05, M(88), 0, 0.12, 0, Wave::BELL, Env(0.001, 0.1, 0.1, 0.2)});
        }};
        r["GAME_POLLINATE"] = {0.9, [](Synth& s) {
            s.Play({0, 0.25, M(79), M(84), 0.18, -0.3, Wave::SOFT_SQUARE, Env(0.02, 0.1, 0.5, 0.1), 0.6});
            for (int i = 0; i < 4; ++i)
                Chime(s, 0.2 + i * 0.05, 84 + MAJOR[i], 0.1, 0.3);
        }};
        r["GAME_LASER_BOLT"] = {1.0, [](Synth& s) {
            s.Play({0, 0.4, M(96), M(72), 0.25, -0.4, Wave::SOFT_SQUARE, Env(0.005, 0.2, 0.4, 0.2), 0.3});
            s.Play({0.02, 0.4, M(91), M(67), 0.15, 0.4, Wave::SINE, Env(0.005, 0.2, 0.4, 0.2)});
            s.Noise(0, 0.3, 0.1, 8000, 2000, Env(0.005, 0.1, 0.4, 0.2));
        }};
        r["GAME_COIN"] = {0.8, [](Synth& s) {
            s.Play({0, 0.06, M(88), 0, 0.25, 0, Wave::BELL, Env(0.001, 0.1, 0.3, 0.2)});
            s.Play({0.08, 0.2, M(95), 0, 0.25, 0, Wave::BELL, Env(0.001, 0.2, 0.3, 0.4)});
        }};
        r["GAME_JEWEL"] = {1.2, [](Synth& s) {
            for (int i = 0; i < 6; ++i)
                Chime(s, i * 0.045, 76 + MAJOR[(i * 2) % 7] + 12 * ((i * 2) / 7), 0.16, i % 2 ? 0.5 : -0.5);
            s.Room(0.3);
        }};
        r["GAME_COLOR_CRACKER"] = {1.2, [](Synth& s) {
            s.Noise(0, 0.05, 0.6, 5000, 800, Env(0.001, 0.1, 0.3, 0.2), 0, 9);
            for (int i = 0; i < 10; ++i)
                Chime(s, 0.05 + i * 0.04, 96 - i * 2, 0.08, (i % 3 - 1) * 0.6, 0.03);
        }};
        r["GAME_KEY"] = {0.9, [](Synth& s) {
            s.Noise(0, 0.02, 0.2, 8000, 6000, Env(0.001, 0.02, 0.1, 0.03), -0.3, 4);
            s.Noise(0.06, 0.02, 0.2, 8000, 6000, Env(0.001, 0.02, 0.1, 0.03), 0.3, 6);
            Arpeggio(s, 0.1, {84, 88}, 0.08, 0.22);
        }};
        r["GAME_SHUFFLE"] = {1.0, [](Synth& s) {
            for (int i = 0; i < 8; ++i)
                s.Noise(i * 0.06, 0.03, 0.18, 3000 + i * 300, 2000, Env(0.005, 0.03, 0.2, 0.03), i % 2 ? 0.6 : -0.6,
                        uint32_t(20 + i));
            Arpeggio(s, 0.1, {76, 72, 79, 74, 81}, 0.07, 0.1, Wave::PLUCK);
        }};
        r["GAME_LETTER"] = {0.9, [](Synth& s) {
            Arpeggio(s, 0, {79, 86}, 0.08, 0.25);
            s.Room(0.3);
        }};
        r["GAME_WORD"] = {2.4, [](Synth& s) {
            // One note per letter of the word, then a sparkle.
            Arpeggio(s, 0, {72, 76, 79, 76, 79, 84}, 0.11, 0.24);
            for (int i = 0; i < 6; ++i)
                Chime(s, 0.75 + i * 0.05, 79 + MAJOR[i], 0.08, i % 2 ? 0.5 : -0.5);
            s.Room(0.35);
        }};
        r["BONUS_GAME_TICK_TOCK"] = {1.0, [](Synth& s) {
            s.Play({0, 0.015, M(96), 0, 0.3, -0.3, Wave::TRIANGLE, Env(0.001, 0.03, 0.1, 0.04)});
            s.Noise(0, 0.01, 0.1, 7000, 5000, Env(0.001, 0.02, 0.1, 0.02), -0.3, 2);
            s.Play({0.5, 0.015, M(89), 0, 0.3, 0.3, Wave::TRIANGLE, Env(0.001, 0.03, 0.1, 0.04)});
            s.Noise(0.5, 0.01, 0.1, 6000, 4000, Env(0.001, 0.02, 0.1, 0.02), 0.3, 3);
        }};
        r["BONUS_GAME_CUCKOO"] = {1.3, [](Synth& s) {
            for (int i = 0; i < 2; ++i)
            {
                s.Play({i * 0.5, 0.12, M(79), M(78.5), 0.3, 0, Wave::SINE, Env(0.02, 0.05, 0.8, 0.08)});
                s.Play({i * 0.5 + 0.18, 0.18, M(75), M(74.5), 0.3, 0, Wave::SINE, Env(0.02, 0.05, 0.8, 0.12)});
            }
            s.Room(0.25);
        }};
        return r;
    }();
    return recipes;
}
} // namespace

double SoundSeconds(const ResourceEntry& e)
{
    auto it = Recipes().find(e.BaseName());
    return it == Recipes().end() ? 0.0 : it->second.seconds;
}

bool MakeSound(const ResourceEntry& e, const std::string& path)
{
    auto it = Recipes().find(e.BaseName());
    if (it == Recipes().end())
        return false;
    const Recipe& recipe = it->second;
    Synth synth(recipe.seconds, recipe.music);
    recipe.render(synth);
    if (!recipe.music)
    {
        // Peaks at 0.6, but dense sounds are brought down to the loudness of
        // the rest so that no effect jumps out.
        synth.Normalize(0.6);
        double rms = synth.Rms();
        if (rms > 0.13)
            synth.Normalize(0.6 * 0.13 / rms);
        synth.Fade(0.004);
    }
    return WriteOggVorbis(synth, path, recipe.music ? 0.3f : 0.4f);
}
} // namespace Rada
