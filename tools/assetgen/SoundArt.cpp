/*
 * Turns a resource entry into a sound: looks its base name up in a table of recipes, runs the
 * recipe's closure on a fresh Synth buffer and writes the result as Ogg Vorbis. The table is built
 * once, on the first lookup, and both public functions read it. Recipes mostly place notes by
 * start time in seconds and MIDI pitch, through small helpers. Where a recipe uses Room, it comes
 * last, since the echo is made from what the buffer already holds. Effects are then levelled,
 * faded and trimmed; music is written as rendered.
 */
#include "SoundArt.h"
#include "OggWriter.h"
#include "Songs.h"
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
double M(double note)
{
    // Fractions work too: 78.5 lies half a semitone below 79, which the cuckoo uses for its slight
    // droop.
    return Synth::Midi(note);
}

// Attack, decay and release are in seconds, sustain is a level. The release comes on top of a
// note's length, so a recipe's duration has to leave room for it.
Envelope Env(double a, double d, double s, double r)
{
    return Envelope{a, d, s, r};
}

// A bell with a quiet sine an octave above it on the opposite side. With the default length the
// release starts at 0.08 s, while the bell is still decaying (level about 0.75), so a chime rings
// for 0.08 + 0.35 = 0.43 s in all.
void Chime(Synth& s, double at, double note, double amp, double pan = 0, double len = 0.08)
{
    s.Play({at, len, M(note), 0, amp, pan, Wave::BELL, Env(0.003, 0.25, 0.2, 0.35)});
    s.Play({at, len, M(note + 12), 0, amp * 0.25, -pan, Wave::SINE, Env(0.003, 0.15, 0.1, 0.2)});
}

// A soft puff: filtered noise falling in brightness, with a tuned pop.
void Puff(Synth& s, double at, double note, double amp)
{
    // The pitch doubles as the noise seed, so each poof has its own noise yet renders the same on
    // every run.
    s.Noise(at, 0.05, amp * 0.5, 4500, 600, Env(0.004, 0.08, 0.3, 0.12), 0, uint32_t(note));
    s.Play({at, 0.05, M(note), M(note + 7), amp, 0, Wave::SINE, Env(0.002, 0.08, 0.3, 0.1)});
    Chime(s, at + 0.03, note + 12, amp * 0.45, 0.2);
}

// Each note is held for one and a half steps and so overlaps the next, while the sides alternate,
// starting on the left. The last note is silent at (count + 0.5) * step + 0.4 s: four notes at a
// step of 0.14 end at 1.03 s.
void Arpeggio(Synth& s, double at, const std::vector<double>& notes, double step, double amp,
              Wave w = Wave::BELL)
{
    for (size_t i = 0; i < notes.size(); ++i)
        s.Play({at + i * step, step * 1.5, M(notes[i]), 0, amp, (i % 2 ? 0.3 : -0.3), w,
                Env(0.004, 0.2, 0.35, 0.4)});
}

struct Recipe
{
    const char* title; // the file's own title tag
    // For an effect this is the whole buffer, and sound beyond it is dropped; for music it is the
    // song without the extra tail.
    double seconds;
    std::function<void(Synth&)> render;
    // Effects leave this out of their initialiser and get false. True adds the tail to the buffer
    // and skips levelling, fading and trimming.
    bool music = false;
};

// Semitones above the root for the seven steps of a major scale. An index past 6 has to wrap,
// adding 12 for each octave.
const int MAJOR[7] = {0, 2, 4, 5, 7, 9, 11};

// [SECTION] Effects
const std::map<std::string, Recipe>& Recipes()
{
    // A function-local static: the lambda runs on the first call only, and references to its
    // recipes stay valid until the program exits.
    static const std::map<std::string, Recipe> recipes = []
    {
        std::map<std::string, Recipe> r;
        auto music = [](const char* title, Song song) {
            // The song is captured by value because the closure runs long after this helper has
            // returned. The title is kept as a bare pointer, so pass a string literal.
            return Recipe{title, Songs::Seconds(song), [song](Synth& s) { Songs::Render(song, s); }, true};
        };
        r["MENU_MUSIC"] = music("Morning Meadow (menu)", Song::MENU);
        r["GAME_CLASSIC_MUSIC"] = music("Flower Train (game)", Song::GAME);
        r["BONUS_GAME_MUSIC"] = music("Evening Sparkle (bonus level)", Song::BONUS);

        // Poofs rise in pitch along the major pentatonic as chains grow.
        const double poofNotes[5] = {72, 74, 76, 79, 81};
        static const char* const POOF_TITLES[5] = {"Poof", "Poof, chain 2", "Poof, chain 3", "Poof, chain 4",
                                                   "Poof, chain 5"};
        for (int i = 0; i < 5; ++i)
        {
            double note = poofNotes[i];
            // Keys count from 1, so i = 0 fills GAME_POOF1. The note is copied into the closure,
            // as the loop variable is gone by the time it runs.
            r["GAME_POOF" + std::to_string(i + 1)] = {POOF_TITLES[i], 0.5,
                                                      [note](Synth& s) { Puff(s, 0, note, 0.5); }};
        }
        r["DIALOG_APPEAR"] = {"Dialog appears", 0.7,
                              [](Synth& s)
                              {
                                  // The end cutoff is above the start, so this noise brightens as
                                  // it swells.
                                  s.Noise(0, 0.25, 0.12, 800, 5000, Env(0.1, 0.1, 0.6, 0.2));
                                  Arpeggio(s, 0.05, {72, 76, 79}, 0.07, 0.2);
                              }};
        // A sine dropping five semitones, a tick of noise and a faint chime an octave up. The
        // chime would ring until 0.44 s, so the 0.25 s buffer cuts it, and the short fade in
        // MakeSound softens that edge.
        auto click = [](const char* title, double note)
        {
            return Recipe{
                title, 0.25,
                [note](Synth& s)
                {
                    s.Play({0, 0.02, M(note), M(note - 5), 0.4, 0, Wave::SINE, Env(0.001, 0.04, 0.2, 0.06)});
                    s.Noise(0, 0.01, 0.15, 6000, 3000, Env(0.001, 0.02, 0.1, 0.02));
                    Chime(s, 0.01, note + 12, 0.12);
                }};
        };
        r["DIALOG_BUTTON"] = click("Button", 79);
        r["SUMMER_DIALOG_BUTTON"] = click("Button, summer", 84);
        r["WINTER_DIALOG_BUTTON"] = click("Button, winter", 88);
        r["BONUS_DIALOG_BUTTON"] = click("Button, bonus level", 86);
        r["YARROW"] = {"Title jingle", 2.2,
                       [](Synth& s)
                       {
                           // A friendly four-note jingle with a warm chord under it.
                           Arpeggio(s, 0, {67, 72, 76, 79}, 0.14, 0.3);
                           // The chord enters at 0.56 s, which is 4 * 0.14, just where a fifth
                           // arpeggio note would fall. It is silent by 0.56 + 0.9 + 0.6 = 2.06 s,
                           // inside the 2.2 s buffer.
                           for (double n : {60.0, 64.0, 67.0, 72.0})
                               s.Play({0.56, 0.9, M(n), 0, 0.09, 0, Wave::ORGAN, Env(0.05, 0.3, 0.7, 0.6)});
                           Chime(s, 0.56, 84, 0.25);
                           s.Room(0.3);
                       }};
        r["MENU_SPLASH"] = {"Menu splash", 1.4,
                            [](Synth& s)
                            {
                                s.Noise(0, 0.35, 0.25, 1500, 7000, Env(0.05, 0.2, 0.5, 0.3), -0.4, 3);
                                Arpeggio(s, 0.2, {72, 76, 79, 84, 88}, 0.06, 0.18);
                                s.Room(0.3);
                            }};
        r["GAME_LEVEL_START"] = {"Level start", 1.6,
                                 [](Synth& s)
                                 {
                                     Arpeggio(s, 0, {67, 72, 76, 79, 84}, 0.1, 0.25, Wave::TRIANGLE);
                                     // Lands one step after the fifth note, at 5 * 0.1 s, and
                                     // repeats its pitch as a bell.
                                     Chime(s, 0.5, 84, 0.25);
                                     s.Room(0.3);
                                 }};
        r["GAME_LEVEL_COMPLETE"] = {
            "Level complete", 2.4,
            [](Synth& s)
            {
                Arpeggio(s, 0, {72, 76, 79, 84}, 0.12, 0.28);
                for (double n : {72.0, 76.0, 79.0, 84.0})
                    s.Play({0.5, 1.0, M(n), 0, 0.08, 0, Wave::ORGAN, Env(0.03, 0.3, 0.7, 0.7)});
                Chime(s, 0.5, 88, 0.3);
                s.Room(0.35);
            }};
        r["GAME_SUN_COMPLETE"] = {"Sun complete", 1.8,
                                  [](Synth& s)
                                  {
                                      // Eight steps make a full scale: at i = 7 the index wraps to
                                      // 0 and i / 7 adds an octave, giving 76 + 0 + 12 = 88.
                                      for (int i = 0; i < 8; ++i)
                                          Chime(s, i * 0.06, 76 + MAJOR[i % 7] + (i / 7) * 12, 0.16,
                                                i % 2 ? 0.5 : -0.5);
                                      s.Noise(0, 0.6, 0.08, 6000, 9000, Env(0.2, 0.2, 0.5, 0.4));
                                      s.Room(0.35);
                                  }};
        r["GAME_START"] = {
            "Game start", 2.0,
            [](Synth& s)
            {
                Arpeggio(s, 0, {60, 64, 67, 72, 76, 79}, 0.09, 0.25, Wave::TRIANGLE);
                for (double n : {60.0, 67.0, 76.0})
                    s.Play({0.55, 0.7, M(n), 0, 0.1, 0, Wave::ORGAN, Env(0.04, 0.3, 0.7, 0.5)});
                s.Room(0.3);
            }};
        r["GAME_COMPLETE"] = {
            "Game complete", 3.6,
            [](Synth& s)
            {
                // A little fanfare: two rising phrases and a held major chord.
                Arpeggio(s, 0, {67, 72, 76}, 0.16, 0.3, Wave::TRIANGLE);
                // The same shape one scale step higher, starting after the first phrase's last
                // note has gone into its release at 0.56 s.
                Arpeggio(s, 0.6, {69, 74, 77}, 0.16, 0.3, Wave::TRIANGLE);
                for (double n : {60.0, 67.0, 72.0, 76.0, 79.0, 84.0})
                    s.Play({1.2, 1.4, M(n), 0, 0.08, 0, Wave::ORGAN, Env(0.05, 0.4, 0.7, 0.8)});
                Chime(s, 1.2, 88, 0.3);
                Chime(s, 1.5, 91, 0.2, 0.4);
                s.Room(0.35);
            }};
        r["GAME_COMBO"] = {"Combo", 1.0,
                           [](Synth& s)
                           {
                               Arpeggio(s, 0, {79, 84, 88, 91}, 0.05, 0.25);
                               s.Room(0.25);
                           }};
        r["GAME_STUCK"] = {
            "Stuck", 1.4,
            [](Synth& s)
            {
                // Falls by minor thirds: 67, 64, 61. The sliding note below continues the pattern
                // in pitch and time, with 58 at 3 * 0.22 = 0.66 s.
                for (int i = 0; i < 3; ++i)
                    s.Play({i * 0.22, 0.15, M(67 - i * 3), 0, 0.3, 0, Wave::TRIANGLE,
                            Env(0.01, 0.1, 0.5, 0.15)});
                s.Play({0.66, 0.4, M(58), M(55), 0.3, 0, Wave::TRIANGLE, Env(0.01, 0.2, 0.5, 0.3)});
            }};
        r["GAME_UH_OH"] = {
            "Uh-oh", 0.9,
            [](Synth& s)
            {
                // Two falling syllables, "uh" and "oh", voiced by a soft square.
                s.Play({0, 0.12, M(69), M(67), 0.3, 0, Wave::SOFT_SQUARE, Env(0.01, 0.05, 0.6, 0.06), 0.1});
                s.Play({0.22, 0.3, M(64), M(60), 0.3, 0, Wave::SOFT_SQUARE, Env(0.01, 0.1, 0.6, 0.2), 0.2});
            }};
        r["GAME_EXPLODE"] = {"Bomb", 1.3,
                             [](Synth& s)
                             {
                                 // Amplitudes here only set the balance within the effect. The
                                 // noise and the thump may add up to more than 1, because the
                                 // buffer holds floats and MakeSound rescales the peak afterwards.
                                 s.Noise(0, 0.15, 0.9, 2500, 150, Env(0.002, 0.2, 0.4, 0.6), 0, 5);
                                 // These frequencies are plain Hz, not MIDI notes: a thump sliding
                                 // from 90 to 35.
                                 s.Play({0, 0.2, 90, 35, 0.6, 0, Wave::SINE, Env(0.002, 0.2, 0.4, 0.3)});
                                 s.Room(0.2);
                             }};
        r["GAME_LOCK_WARNING"] = {
            "Lock warning", 0.8,
            [](Synth& s)
            {
                for (int i = 0; i < 2; ++i)
                    s.Play({i * 0.25, 0.1, M(81), 0, 0.25, 0, Wave::TRIANGLE, Env(0.005, 0.08, 0.4, 0.1)});
            }};
        r["GAME_LOCK_APPEAR"] = {
            "Lock appears", 0.7,
            [](Synth& s)
            {
                s.Noise(0, 0.15, 0.15, 1200, 4000, Env(0.05, 0.05, 0.5, 0.1));
                // The bell strikes at 0.15 s, as the rising noise starts its release.
                s.Play({0.15, 0.05, M(76), 0, 0.3, 0, Wave::BELL, Env(0.002, 0.2, 0.2, 0.3)});
            }};
        r["GAME_LOCK"] = {
            "Lock", 0.6,
            [](Synth& s)
            {
                // A metallic click and a low clunk.
                s.Noise(0, 0.01, 0.4, 7000, 3000, Env(0.001, 0.02, 0.1, 0.03));
                s.Play({0.03, 0.05, M(52), M(48), 0.4, 0, Wave::TRIANGLE, Env(0.002, 0.08, 0.3, 0.1)});
                s.Play({0.03, 0.05, M(88), 0, 0.12, 0, Wave::BELL, Env(0.001, 0.1, 0.1, 0.2)});
            }};
        r["GAME_POLLINATE"] = {
            "Pollinate", 0.9,
            [](Synth& s)
            {
                // The glide rises to 84, and the chimes climb the scale from that same pitch,
                // starting just before it arrives.
                s.Play({0, 0.25, M(79), M(84), 0.18, -0.3, Wave::SOFT_SQUARE, Env(0.02, 0.1, 0.5, 0.1), 0.6});
                for (int i = 0; i < 4; ++i)
                    Chime(s, 0.2 + i * 0.05, 84 + MAJOR[i], 0.1, 0.3);
            }};
        r["GAME_LASER_BOLT"] = {
            "Laser bolt", 1.0,
            [](Synth& s)
            {
                s.Play({0, 0.4, M(96), M(72), 0.25, -0.4, Wave::SOFT_SQUARE, Env(0.005, 0.2, 0.4, 0.2), 0.3});
                // A second voice five semitones below the first, falling the same two octaves. The
                // 20 ms lag and the opposite side widen the sound.
                s.Play({0.02, 0.4, M(91), M(67), 0.15, 0.4, Wave::SINE, Env(0.005, 0.2, 0.4, 0.2)});
                s.Noise(0, 0.3, 0.1, 8000, 2000, Env(0.005, 0.1, 0.4, 0.2));
            }};
        r["GAME_COIN"] = {"Coin", 0.8,
                          [](Synth& s)
                          {
                              s.Play({0, 0.06, M(88), 0, 0.25, 0, Wave::BELL, Env(0.001, 0.1, 0.3, 0.2)});
                              s.Play({0.08, 0.2, M(95), 0, 0.25, 0, Wave::BELL, Env(0.001, 0.2, 0.3, 0.4)});
                          }};
        r["GAME_JEWEL"] = {"Jewel", 1.2,
                           [](Synth& s)
                           {
                               // Takes every second scale step, which stacks thirds: offsets 0, 4,
                               // 7, 11, then 14 and 17 once i * 2 passes 6 and the octave is
                               // added.
                               for (int i = 0; i < 6; ++i)
                                   Chime(s, i * 0.045, 76 + MAJOR[(i * 2) % 7] + 12 * ((i * 2) / 7), 0.16,
                                         i % 2 ? 0.5 : -0.5);
                               s.Room(0.3);
                           }};
        r["GAME_COLOR_CRACKER"] = {"Colour cracker", 1.2,
                                   [](Synth& s)
                                   {
                                       s.Noise(0, 0.05, 0.6, 5000, 800, Env(0.001, 0.1, 0.3, 0.2), 0, 9);
                                       // Falls in whole tones from 96 to 78, while i % 3 - 1
                                       // cycles through -1, 0, 1 to throw the sparks left, centre
                                       // and right.
                                       for (int i = 0; i < 10; ++i)
                                           Chime(s, 0.05 + i * 0.04, 96 - i * 2, 0.08, (i % 3 - 1) * 0.6,
                                                 0.03);
                                   }};
        r["GAME_KEY"] = {"Key", 0.9,
                         [](Synth& s)
                         {
                             s.Noise(0, 0.02, 0.2, 8000, 6000, Env(0.001, 0.02, 0.1, 0.03), -0.3, 4);
                             // A different seed from the first click, so the two are not the same
                             // noise repeated.
                             s.Noise(0.06, 0.02, 0.2, 8000, 6000, Env(0.001, 0.02, 0.1, 0.03), 0.3, 6);
                             Arpeggio(s, 0.1, {84, 88}, 0.08, 0.22);
                         }};
        r["GAME_SHUFFLE"] = {"Shuffle", 1.0,
                             [](Synth& s)
                             {
                                 // Eight brushes on alternating sides, each starting brighter than
                                 // the last (3000 up to 5100 Hz) and with its own seed, so they
                                 // don't sound like one sample repeated.
                                 for (int i = 0; i < 8; ++i)
                                     s.Noise(i * 0.06, 0.03, 0.18, 3000 + i * 300, 2000,
                                             Env(0.005, 0.03, 0.2, 0.03), i % 2 ? 0.6 : -0.6,
                                             uint32_t(20 + i));
                                 Arpeggio(s, 0.1, {76, 72, 79, 74, 81}, 0.07, 0.1, Wave::PLUCK);
                             }};
        r["GAME_LETTER"] = {"Letter", 0.9,
                            [](Synth& s)
                            {
                                Arpeggio(s, 0, {79, 86}, 0.08, 0.25);
                                s.Room(0.3);
                            }};
        r["GAME_WORD"] = {"Bonus word", 2.4,
                          [](Synth& s)
                          {
                              // One note per letter of the word, then a sparkle.
                              Arpeggio(s, 0, {72, 76, 79, 76, 79, 84}, 0.11, 0.24);
                              // Starts at 0.75 s, just after the last letter's note, struck at
                              // 0.55 s, has begun its release.
                              for (int i = 0; i < 6; ++i)
                                  Chime(s, 0.75 + i * 0.05, 79 + MAJOR[i], 0.08, i % 2 ? 0.5 : -0.5);
                              s.Room(0.35);
                          }};
        r["BONUS_GAME_TICK_TOCK"] = {
            "Tick-tock", 1.0,
            [](Synth& s)
            {
                s.Play({0, 0.015, M(96), 0, 0.3, -0.3, Wave::TRIANGLE, Env(0.001, 0.03, 0.1, 0.04)});
                s.Noise(0, 0.01, 0.1, 7000, 5000, Env(0.001, 0.02, 0.1, 0.02), -0.3, 2);
                // The tock answers half a second later on the other side, seven semitones lower.
                s.Play({0.5, 0.015, M(89), 0, 0.3, 0.3, Wave::TRIANGLE, Env(0.001, 0.03, 0.1, 0.04)});
                s.Noise(0.5, 0.01, 0.1, 6000, 4000, Env(0.001, 0.02, 0.1, 0.02), 0.3, 3);
            }};
        r["BONUS_GAME_CUCKOO"] = {
            "Cuckoo", 1.3,
            [](Synth& s)
            {
                // Two calls half a second apart, each a falling major third, 79 to 75, with both
                // notes sagging by half a semitone.
                for (int i = 0; i < 2; ++i)
                {
                    s.Play({i * 0.5, 0.12, M(79), M(78.5), 0.3, 0, Wave::SINE, Env(0.02, 0.05, 0.8, 0.08)});
                    s.Play({i * 0.5 + 0.18, 0.18, M(75), M(74.5), 0.3, 0, Wave::SINE,
                            Env(0.02, 0.05, 0.8, 0.12)});
                }
                s.Room(0.25);
            }};
        return r;
    }();
    return recipes;
}
} // namespace

// Gives the duration from the table without rendering; the extra tail of music is not included.
double SoundSeconds(const ResourceEntry& e)
{
    auto it = Recipes().find(e.BaseName());
    return it == Recipes().end() ? 0.0 : it->second.seconds;
}

// An unknown name returns false before anything is rendered or written; otherwise the result is
// the writer's.
bool MakeSound(const ResourceEntry& e, const std::string& path)
{
    auto it = Recipes().find(e.BaseName());
    if (it == Recipes().end())
        return false;
    const Recipe& recipe = it->second;
    // Only music gets the extra tail, which Songs::Render cuts off again after mixing.
    Synth synth(recipe.seconds + (recipe.music ? Songs::TAIL_SECONDS : 0.0));
    recipe.render(synth);
    // Music must skip this block: fading its ends or trimming its tail would spoil the loop.
    if (!recipe.music)
    {
        // Peaks at 0.6, but dense sounds are brought down to the loudness of
        // the rest so that no effect jumps out. Tails quieter than -60 dB
        // are cut, leaving a short fade.
        synth.Normalize(0.6);
        // Measured after the peak is set, so the limit means the same for every effect. An RMS of
        // 0.26 gives a new peak of 0.6 * 0.13 / 0.26 = 0.3, which brings the RMS to 0.13.
        double rms = synth.Rms();
        if (rms > 0.13)
            synth.Normalize(0.6 * 0.13 / rms);
        synth.Fade(0.004);
        // Has to follow Normalize, because the threshold is an absolute sample value.
        synth.TrimSilence(0.001, 0.06);
    }
    return WriteOggVorbis(synth, path, recipe.music ? 0.3f : 0.4f, recipe.title);
}
} // namespace Rada
