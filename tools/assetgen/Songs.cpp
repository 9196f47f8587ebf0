/*
 * Writes three songs as note text and plays them into a Synth through an Arranger. Songs::Render
 * picks the song's own Render, which defines its sections as lambdas over shared parts;
 * PlayOpening calls them for bars 0 to 35, and the song then adds its own middle and ending.
 * Sections are placed by bar number, so the plan's bar count has to match the end of the last one.
 * Only when the notes are in does Songs::Render add the room, cut the length, mark the loop and
 * set the level.
 */
#include "Songs.h"
#include "Arranger.h"
#include <cmath>
#include <functional>
#include <string>

namespace Rada
{
namespace
{
// The bar count must equal the end of the last section a song places, because Songs::Render cuts
// there: the menu's closing turn starts at bar 52 and lasts one bar, hence 53. introBars is 4 in
// all three plans because PlayOpening starts the first theme at bar 4.
struct Plan
{
    double bpm;
    int bars;
    int introBars; // the loop starts after these
    double wet;    // level of the shared room
};

const Plan MENU_PLAN{80, 53, 4, 0.75};
const Plan GAME_PLAN{112, 65, 4, 0.65};
const Plan BONUS_PLAN{140, 77, 4, 0.7};

const Plan& PlanOf(Song song)
{
    switch (song)
    {
    case Song::MENU:
        return MENU_PLAN;
    case Song::GAME:
        return GAME_PLAN;
    case Song::BONUS:
        break;
    }
    // BONUS leaves the switch and ends here, so a plan is returned on every path.
    return BONUS_PLAN;
}

// Four beats to the bar, rounded once to whole frames. Callers multiply this result by bar counts,
// so song length and loop point lie on the same grid. At 44100 Hz the menu's 80 bpm gives 3 s or
// 132300 frames, 112 bpm gives 94500 and 140 bpm gives 75600, with nothing lost to rounding.
long BarFrames(const Plan& plan)
{
    return std::lround(60.0 / plan.bpm * 4 * SAMPLE_RATE);
}

using Chords = std::vector<ChordSpan>;
Chords C(const char* text)
{
    return Notation::Chords(text);
}

// The call every introduction opens with: sol, do, mi, re.
const char* const CALL_12 = "5 - - 1' - - 3' - - 2' - - | 1' - - - - - . . . . . .";
// The same call with eight tokens to the bar, two a beat, for the game and bonus songs; the menu's
// version has twelve, three a beat.
const char* const CALL_8 = "5 - 1' - 3' - 2' - | 1' - - - - - . .";

// The two themes of a song, each written twice (the second time it ends
// differently), as chord symbols over a melody.
struct LeadSheet
{
    // Each chord text and its melody cover eight bars. The themes pass a fixed 8 to the Arranger
    // and PlayOpening sets them eight bars apart, so a longer text would run into the next
    // section.
    const char* a1Chords;
    const char* a1;
    const char* a2Chords;
    const char* a2;
    const char* b1Chords;
    const char* b1;
    const char* b2Chords;
    const char* b2;
};

// What lies under a section: the held pad (low 57), an arpeggio and a bass
// line over the same chords, seeded seed + 1, + 2 and + 3 in that order.
struct Bed
{
    // The parts are held by reference. A Bed is built inside the call to PlayBed and must not be
    // kept beyond the Render that owns them.
    const Part& pad;
    const char* arpeggio;
    const Part& arpeggioPart;
    int arpeggioLow;
    double ring;
    const char* bass;
    const Part& bassPart;
    int bassLow;
};

// Takes seed + 1 to seed + 3, so callers number their further voices from seed + 4 on; that way no
// two voices of one section share a seed.
void PlayBed(Arranger& a, double at, int bars, const Chords& chords, const Bed& bed, uint32_t seed)
{
    a.Pad(at, chords, bed.pad, 57, seed + 1);
    a.Arpeggio(at, bars, chords, bed.arpeggio, bed.arpeggioPart, bed.arpeggioLow, seed + 2, bed.ring);
    a.Bass(at, bars, chords, bed.bass, bed.bassPart, bed.bassLow, seed + 3);
}

using Section = std::function<void(double at)>;
// A theme: where it starts, its chords and melody, how full (or whether it
// has a counter-line), and its seed.
using ThemeA =
    std::function<void(double at, const char* chords, const char* melody, int fullness, uint32_t seed)>;
using ThemeB =
    std::function<void(double at, const char* chords, const char* melody, bool counter, uint32_t seed)>;

// The opening every song shares: a three-bar introduction, the one-bar turn
// into the loop, the first theme twice (the second time fuller), and the
// second theme twice (the second time with its counter-line): bars 0 to 36.
void PlayOpening(const LeadSheet& sheet, const Section& intro, const Section& turn, const ThemeA& themeA,
                 const ThemeB& themeB)
{
    // The sections run here, before PlayOpening returns. That matters because the lambdas behind
    // them hold references to the Arranger and the parts of the calling Render.
    intro(0);
    turn(3);
    // Bar 4 is also where the loop returns to, so after the song's last bar the listener hears
    // this theme again at fullness 0.
    themeA(4, sheet.a1Chords, sheet.a1, 0, 200);
    themeA(12, sheet.a2Chords, sheet.a2, 1, 210);
    themeB(20, sheet.b1Chords, sheet.b1, false, 300);
    themeB(28, sheet.b2Chords, sheet.b2, true, 310);
}

// [SECTION] Menu: calm, lilting triplets, F major
namespace menu
{
const LeadSheet SHEET{
    .a1Chords = "I | vi | IV | V | I | iii | IV V | I",
    .a1 = "5 - - 3 - 5 1' - - - - - | 3' - - 2' - 1' 6 - - - - - | 4 - - 6 - 1' 2' - - 1' - 6 | "
          "7 - - 5 - - 2' - - - - - | 5 - - 3 - 5 1' - - 3' - - | 3' - - 5' - 3' 2' - - 7 - - | "
          "1' - - 6 - 4 5 - - 7 - 2' | 1' - - - - - - - - . . .",
    .a2Chords = "I | vi | IV | V | IV | I/3 | ii7 | Vsus V",
    .a2 = "5 - - 3 - 5 1' - - - - - | 3' - - 2' - 1' 6 - - - - - | 4 - - 6 - 1' 2' - - 1' - 6 | "
          "7 - - 5 - - 2' - - - - - | 6 - - 1' - 6 4' - - 3' - 2' | 1' - - 3' - 1' 5 - - - - - | "
          "6 - - 4 - 6 1' - - 2' - 1' | 1' - - - - - 7 - - - - -",
    .b1Chords = "IV | V | iii | vi | ii7 | V | I | I7",
    .b1 = ". . 1 4 - 6 1' - 6 4 - - | . . 2 5 - 7 2' - 7 5 - - | . . 7, 3 - 5 7 - 5 3 - - | "
          "6 - - - - - 5 - - 3 - - | . . 6, 2 - 4 6 - 4 2 - - | 2 - - 7, - 2 5 - - - - - | "
          "3 - - 5 - 1' 3' - - 2' - 1' | b7 - - 6 - 5 6 - - - - -",
    .b2Chords = "IV | V | iii | vi | ii7 | IV | Vsus | V",
    .b2 = ". . 1 4 - 6 1' - 6 4 - - | . . 2 5 - 7 2' - 7 5 - - | . . 3 5 - 7 3' - 2' 7 - - | "
          "1' - - - - - 6 - - - - - | 6 - - 1' - 2' 4' - - 2' - 1' | 6 - - - - 4 1' - - 6 - - | "
          "5 - - 1' - 2' 1' - - - - - | 7 - - 2' - 5' 4' - - 2' - -",
};
const char* const BRIDGE_CHORDS = "vi | iii | IV | I | ii7 | iii | IV | Vsus V";
const char* const BRIDGE =
    "3' - - - - - 1' - - - - - | 7 - - - - - 5 - - - - - | 6 - - 1' - - 4' - - - - - | "
    "3' - - - - - - - - . . . | 2' - - - - - 1' - - 6 - - | 7 - - - - - 5 - - 3 - - | "
    "4 - - 6 - 1' 4' - - 3' - 2' | 1' - - - - - 7 - - 2' - -";

const char* const FLOW = "1 5 8 3' 8 5 1 5 8 3' 8 5";
const char* const FLOW_B = "1 . 5 8 . 3' 5' . 3' 8 . 5";
const char* const SPARSE = "1 . . 5 . . 8 . . 3' . .";
const char* const CALM_BASS = "1 - - - - - 5 - - - - -";
const char* const WALK_BASS = "1 - - - - 8 5 - - - - >";
// With twelve tokens to the bar the beats fall on tokens 1, 4, 7 and 10, so the two X strokes mark
// beats two and four.
const char* const SHAKE = "x o o X o o x o o X o o";

void Render(Synth& s)
{
    // Pitches are MIDI note numbers, so 12 is an octave: the harp's low limit 53 lies one octave
    // below the tonic, the bass's 41 two below, and the sparkles' 65 + 24 two above. Moving the
    // song to another key means moving these numbers along with the 65.
    Arranger a(s, MENU_PLAN.bpm, 4, 65); // tonic F4
    const Part harp{Voice::HARP, 0.4, -0.65, 0.35};
    const Part harpHigh{Voice::HARP, 0.3, 0.65, 0.4};
    const Part bass{Voice::BASS, 0.26, 0.0, 0.06};
    const Part pad{Voice::PAD, 0.04, 0.0, 0.55};
    const Part flute{Voice::FLUTE, 0.26, 0.2, 0.3};
    const Part fluteCounter{Voice::FLUTE, 0.17, -0.5, 0.35};
    const Part vibes{Voice::VIBES, 0.3, 0.3, 0.35};
    const Part vibesCounter{Voice::VIBES, 0.18, -0.5, 0.35};
    const Part celesta{Voice::CELESTA, 0.4, 0.3, 0.4};
    const Part glock{Voice::GLOCKENSPIEL, 0.25, 0.2, 0.45};
    const Part kick{Voice::KICK, 0.34, 0.0, 0.04};
    const Part rim{Voice::RIM, 0.6, 0.35, 0.2};
    const Part shaker{Voice::SHAKER, 0.5, 0.7, 0.15};
    const Part tambourine{Voice::TAMBOURINE, 0.3, -0.6, 0.2};
    const Part glockSoft{Voice::GLOCKENSPIEL, 0.1, -0.3, 0.45};

    auto intro = [&](double at)
    {
        a.Pad(at, C("IV | I/3 | ii7"), pad, 57, 111);
        // The figure changes after the first bar, which takes two calls. The second starts at at +
        // 1 and its chord text opens with I/3, because chords are counted from the call's own
        // start and not from the start of the section.
        a.Arpeggio(at, 1, C("IV"), SPARSE, harp, 53, 112, 4.0);
        a.Arpeggio(at + 1, 2, C("I/3 | ii7"), FLOW, harp, 53, 113, 3.0);
        a.Melody(at, CALL_12, vibes, 0, 114);
        a.Bass(at + 1, 2, C("I/3 | ii7"), CALM_BASS, bass, 41, 115);
        a.Sparkle(at + 2.25, glock, 65 + 24, 8, 1.0 / 24, true, 116);
    };
    // The turn: a suspended dominant that settles and leads into the first theme.
    auto turn = [&](double at)
    {
        const Chords chords = C("Vsus V");
        PlayBed(a, at, 1, chords, {pad, FLOW, harp, 53, 3.0, "1 - - - - - 5 - - 8 - -", bass, 41}, 100);
        // The 2, 3 and 4 sit on the last three tokens and climb to the 5 that opens the first
        // theme. The turn also closes the song, so the same run leads back into the loop.
        a.Melody(at, ". . . . . . . . . 2 3 4", flute, 0, 104);
        a.Drum(at, 1, "o o o o o x o x x X x X", shaker, 105);
        a.Sparkle(at + 0.5, glock, 65 + 24, 6, 1.0 / 12, true, 106);
    };
    // The first theme: flute over harp; fuller each time it comes back.
    auto themeA = [&](double at, const char* chordText, const char* melody, int fullness, uint32_t seed)
    {
        const Chords chords = C(chordText);
        PlayBed(a, at, 8, chords, {pad, FLOW, harp, 53, 3.0, CALM_BASS, bass, 41}, seed);
        // The lead has to be played before the counter-line, because Counter takes the notes that
        // Melody returns.
        const std::vector<Tone> tune = a.Melody(at, melody, flute, 0, seed + 4);
        a.Drum(at, 8, SHAKE, shaker, seed + 5);
        // From fullness 1 on the kick gains a second stroke on token 7, which is beat three.
        a.Drum(at, 8, fullness > 0 ? "X . . . . . x . . . . ." : "X . . . . . . . . . . .", kick, seed + 6);
        if (fullness > 0)
        {
            a.Drum(at, 8, ". . . x . . . . . x . .", rim, seed + 7);
            a.Counter(at, chords, tune, vibesCounter, 57, 74, 0.5, seed + 8);
            a.Melody(at, melody, glockSoft, 2, seed + 11);
        }
        // The opening passes 0 and 1; only the return at bar 44 passes 2 and brings in these two
        // voices on top of those above.
        if (fullness > 1)
        {
            a.Melody(at, melody, glock, 2, seed + 9);
            a.Drum(at, 8, ". . . . . . . . . x . o", tambourine, seed + 10);
        }
    };
    // The second theme: the vibraphone sings, the harp breaks its chords, the bass walks.
    auto themeB = [&](double at, const char* chordText, const char* melody, bool counter, uint32_t seed)
    {
        const Chords chords = C(chordText);
        // The chords break in a different figure and on the harp's other part, and WALK_BASS
        // replaces the calm line, so the bed changes along with the lead.
        PlayBed(a, at, 8, chords, {pad, FLOW_B, harpHigh, 53, 2.0, WALK_BASS, bass, 41}, seed);
        const std::vector<Tone> tune = a.Melody(at, melody, vibes, 0, seed + 4, 0.95);
        a.Drum(at, 8, SHAKE, shaker, seed + 5);
        a.Drum(at, 8, "X . . . . . x . . . . .", kick, seed + 6);
        a.Drum(at, 8, ". . . . . . . . . x . .", rim, seed + 7);
        a.Drum(at, 8, ". . . x . . . . . . . o", tambourine, seed + 9);
        if (counter)
            a.Counter(at, chords, tune, fluteCounter, 55, 70, 1.0, seed + 8);
    };
    // The bridge: no drums at first, the celesta high over slow harp chords.
    auto bridge = [&](double at, uint32_t seed)
    {
        const Chords chords = C(BRIDGE_CHORDS);
        PlayBed(a, at, 8, chords, {pad, SPARSE, harp, 53, 4.0, "1 - - - - - - - - - - -", bass, 41}, seed);
        const std::vector<Tone> tune = a.Melody(at, BRIDGE, celesta, 1, seed + 4);
        a.Counter(at, chords, tune, fluteCounter, 57, 72, 1.0, seed + 5);
        // The shaker waits for the second half, bar 40 of the song. The sparkle then starts in the
        // middle of the last bar and leads into the theme at bar 44.
        a.Drum(at + 4, 4, SHAKE, shaker, seed + 6);
        a.Sparkle(at + 7.5, glock, 65 + 24, 10, 1.0 / 24, true, seed + 7);
    };

    PlayOpening(SHEET, intro, turn, themeA, themeB);
    bridge(36, 400);
    themeA(44, SHEET.a1Chords, SHEET.a1, 2, 500);
    // The same section with the same seeds as at bar 3, so the bar before the end of the loop
    // matches the bar before its start.
    turn(52);
}
} // namespace menu

// [SECTION] Game: lively but easy, straight eighths, D major
namespace game
{
// Here a2 ends on I, unlike the menu's, so it can stand directly before the closing turn, as it
// does at bar 56.
const LeadSheet SHEET{
    .a1Chords = "I | V/7 | vi | IV | I | V/7 | IV | V",
    .a1 = "1' - 5 - 3 5 1' - | 2' - 7 - 5 7 2' - | 3' - 2' 1' 6 - 1' - | 6 - 1' - 4' - 3' 2' | "
          "1' - 5 - 3 5 1' - | 2' - 7 - 5 7 2' - | 4' - 3' 2' 1' - 6 - | 7 - 1' 2' 5 - . .",
    .a2Chords = "I | V/7 | vi | IV | ii | V | I | I",
    .a2 = "1' - 5 - 3 5 1' - | 2' - 7 - 5 7 2' - | 3' - 2' 1' 6 - 1' - | 6 - 1' - 4' - 3' 2' | "
          "1' - 2' - 4' - 2' - | 1' - 7 - 2' - 5 - | 3' - 2' 1' 2' - 5 - | 1' - - - - - . .",
    .b1Chords = "vi | IV | I | V | vi | IV | ii | V",
    .b1 = "3 - - 3 - - 2 1 | 4 - - 4 - - 3 2 | 3 - - 3 - - 5 - | 2 - - - - - . . | "
          "3 - - 3 - - 2 1 | 4 - - 4 - - 6 - | 6 - - 4 - - 2 - | 5 - - - 7 - 2' -",
    .b2Chords = "IV | V | iii | vi | ii | V | IV | Vsus V",
    .b2 = "6 - - 6 - - 5 4 | 7 - - 7 - - 6 5 | 7 - - 7 - - 5 3 | 6 - - - - - . . | "
          "4 - - 6 - - 2' - | 1' - - 7 - - 5 - | 6 - - 1' - - 4' - | 1' - - - 7 - 2' -",
};
// The last bar is Vsus V, yet the first theme does not follow at once: the build comes between and
// reaches the dominant again by way of ii, iii and IV.
const char* const BREAK_CHORDS = "IV | I/3 | ii | I | IV | I/3 | ii7 | Vsus V";
const char* const BREAK = "5 - 1' - 3' - 2' - | 1' - - - - - . . | 6 - 1' - 4' - 3' - | 3' - - - - - . . | "
                          "5 - 1' - 3' - 2' - | 1' - - - 5' - - - | 4' - 3' - 2' - 1' - | 1' - - - 7 - - -";

const char* const PICK = "1 5 8 5 3' 5 8 5";
const char* const PICK_B = "1 8 5 8 3' 8 5 8";
// This song mixes two grids: the melodies and PICK have eight tokens to the bar, two a beat, while
// BOUNCE and the drum texts have sixteen, four a beat. On sixteen the beats are tokens 1, 5, 9 and
// 13, which puts BACKBEAT on beats two and four. Adding or dropping a token breaks that alignment.
const char* const BOUNCE = "1 . . 1 . . 5 . 8 . . 5 . . > .";
const char* const KICKS = "X . . . . . . . X . . x . . . .";
const char* const BACKBEAT = ". . . . X . . . . . . . X . . .";
const char* const SHAKE = "o . X . o . X . o . X . o . X .";
// SHAKE with its gaps filled in: the X strokes stay on tokens 3, 7, 11 and 15, so changing from
// one to the other adds motion without moving the accent.
const char* const SHAKE16 = "o o X o o o X o o o X o o o X o";
const char* const TAMBOURINE = ". . . . x . . . . . . . x . . o";

void Render(Synth& s)
{
    // The low limits follow the tonic: 50 for guitar and harp is one octave below it, 38 for the
    // bass two.
    Arranger a(s, GAME_PLAN.bpm, 4, 62); // tonic D4
    const Part marimba{Voice::MARIMBA, 0.49, 0.2, 0.25};
    const Part glockDouble{Voice::GLOCKENSPIEL, 0.17, -0.4, 0.4};
    const Part guitar{Voice::GUITAR, 0.28, -0.7, 0.25};
    const Part harp{Voice::HARP, 0.3, 0.7, 0.35};
    const Part bass{Voice::BASS, 0.27, 0.0, 0.05};
    const Part pad{Voice::PAD, 0.03, 0.0, 0.5};
    const Part flute{Voice::FLUTE, 0.32, -0.15, 0.3};
    const Part marimbaCounter{Voice::MARIMBA, 0.22, -0.5, 0.3};
    const Part vibesCounter{Voice::VIBES, 0.2, -0.5, 0.35};
    const Part glock{Voice::GLOCKENSPIEL, 0.16, 0.2, 0.45};
    const Part kick{Voice::KICK, 0.36, 0.0, 0.04};
    const Part clap{Voice::CLAP, 0.55, 0.15, 0.25};
    const Part rim{Voice::RIM, 0.5, -0.35, 0.2};
    const Part shaker{Voice::SHAKER, 0.48, 0.65, 0.15};
    const Part tambourine{Voice::TAMBOURINE, 0.56, -0.65, 0.2};

    auto intro = [&](double at)
    {
        const Chords chords = C("IV | I | ii7");
        a.Pad(at, chords, pad, 57, 111);
        a.Arpeggio(at, 3, chords, PICK, guitar, 50, 112, 1.5);
        a.Melody(at, CALL_8, glock, 1, 113);
        // Bass and shaker enter in the third bar only, so the bass is given just that bar's chord
        // rather than the whole list.
        a.Bass(at + 2, 1, C("ii7"), "1 - - - - - - - 5 - - - - - - -", bass, 38, 114);
        a.Drum(at + 2, 1, SHAKE, shaker, 115);
    };
    auto turn = [&](double at)
    {
        const Chords chords = C("Vsus V");
        // The bass text is BOUNCE with an 8 in place of its > token; the rest of the bed is that
        // of the first theme, which the turn leads into.
        PlayBed(a, at, 1, chords, {pad, PICK, guitar, 50, 1.5, "1 . . 1 . . 5 . 8 . . 5 . . 8 .", bass, 38},
                100);
        // 5, 6 and 7 climb to the 1' that opens the first theme, both at bar 4 and when the loop
        // returns there.
        a.Melody(at, ". . . . . 5 6 7", marimba, 0, 104);
        a.Drum(at, 1, SHAKE16, shaker, 105);
        a.Drum(at, 1, "X . . . . . . . X . . . X . X .", kick, 106);
        a.Drum(at, 1, ". . . . X . . . . . . . X . X X", clap, 107);
        a.Sparkle(at + 0.5, glock, 62 + 26, 8, 1.0 / 16, true, 108);
    };
    // The first theme: marimba with a glockenspiel shadow over guitar and bass.
    auto themeA = [&](double at, const char* chordText, const char* melody, int fullness, uint32_t seed)
    {
        const Chords chords = C(chordText);
        PlayBed(a, at, 8, chords, {pad, PICK, guitar, 50, 1.5, BOUNCE, bass, 38}, seed);
        // The same melody text is played twice, by the marimba and by its double. Only the
        // marimba's notes are kept, since the counter-line needs a single lead to work against.
        const std::vector<Tone> tune = a.Melody(at, melody, marimba, 0, seed + 4);
        a.Melody(at, melody, glockDouble, 2, seed + 5);
        a.Drum(at, 8, KICKS, kick, seed + 6);
        a.Drum(at, 8, BACKBEAT, clap, seed + 7);
        a.Drum(at, 8, fullness > 0 ? SHAKE16 : SHAKE, shaker, seed + 8);
        if (fullness > 0)
            a.Counter(at, chords, tune, vibesCounter, 57, 74, 0.5, seed + 9);
        // Reached only by the two returns at bars 48 and 56; the opening stops at fullness 1.
        if (fullness > 1)
            a.Drum(at, 8, TAMBOURINE, tambourine, seed + 10);
    };
    // The second theme: the flute takes over, syncopated, with a marimba answer.
    auto themeB = [&](double at, const char* chordText, const char* melody, bool counter, uint32_t seed)
    {
        const Chords chords = C(chordText);
        PlayBed(a, at, 8, chords, {pad, PICK_B, harp, 50, 2.0, "1 . . 1 . . 1 . 5 . . 5 . . 8 .", bass, 38},
                seed);
        const std::vector<Tone> tune = a.Melody(at, melody, flute, 1, seed + 4);
        a.Drum(at, 8, "X . . . . . . x X . . . . . . .", kick, seed + 5);
        a.Drum(at, 8, BACKBEAT, rim, seed + 6);
        a.Drum(at, 8, SHAKE16, shaker, seed + 7);
        if (counter)
            a.Counter(at, chords, tune, marimbaCounter, 55, 72, 0.25, seed + 8);
    };
    // The breakdown: drums out, the glockenspiel plays the call over the pad.
    auto breakdown = [&](double at, uint32_t seed)
    {
        const Chords chords = C(BREAK_CHORDS);
        // The arpeggio borrows the marimba's counter part, which is free because this section has
        // no counter-line.
        PlayBed(a, at, 8, chords,
                {pad, "1 . 5 . 8 . 3' . 5' . 3' . 8 . 5 .", marimbaCounter, 50, 2.0,
                 "1 - - - - - - - - - - - 5 - - -", bass, 38},
                seed);
        a.Melody(at, BREAK, glock, 1, seed + 4);
        a.Drum(at + 4, 4, SHAKE, shaker, seed + 5);
    };
    // The build: the drums come back bar by bar and a sparkle runs up into the return.
    auto build = [&](double at, uint32_t seed)
    {
        const Chords chords = C("ii | iii | IV | V");
        PlayBed(a, at, 4, chords, {pad, PICK, guitar, 50, 1.5, BOUNCE, bass, 38}, seed);
        a.Drum(at, 4, "X . . . X . . . X . . . X . . . ", kick, seed + 4);
        // The strokes grow by four a bar: 4, 8, 12, then 16, with the last eight accented. The
        // text covers all four bars, so it must stay as long as the section.
        a.Drum(at, 4,
               "o . . . o . . . o . . . o . . . | o . o . o . o . o . o . o . o . | "
               "x . x . x . x . x x x x x x x x | x x x x x x x x X X X X X X X X",
               rim, seed + 5);
        a.Drum(at, 4, SHAKE16, shaker, seed + 6);
        a.Sparkle(at + 3, glock, 62 + 14, 12, 1.0 / 16, false, seed + 7);
    };

    PlayOpening(SHEET, intro, turn, themeA, themeB);
    breakdown(36, 400);
    // The breakdown fills bars 36 to 43 and the build 44 to 47. Two themes of eight bars and the
    // turn at 64 then bring the song to the 65 bars of GAME_PLAN; a section added or resized here
    // needs the plan changed as well.
    build(44, 450);
    themeA(48, SHEET.a1Chords, SHEET.a1, 2, 500);
    themeA(56, SHEET.a2Chords, SHEET.a2, 2, 510);
    turn(64);
}
} // namespace game

// [SECTION] Bonus: faster and sparkling, sixteenths, A major
namespace bonus
{
// The a2 text closes on two bars of I, so it can lead into the closing material as well as into
// the second theme. The b2 text ends on Vsus V, which hands over to the vi that opens the bridge.
const LeadSheet SHEET{
    .a1Chords = "I | V | vi | IV | I | V | IV | V",
    .a1 = "5 3 5 1' - 5 3 5 | 7 5 7 2' - 7 5 7 | 1' 6 1' 3' - 1' 6 1' | 6 4 6 1' - 2' 1' 6 | "
          "5 3 5 1' - 5 3 5 | 7 5 7 2' - 7 5 7 | 1' - 6 - 4' - 3' - | 2' - - - 7 - 5 -",
    .a2Chords = "I | V | vi | IV | ii | V7 | I | I",
    .a2 = "5 3 5 1' - 5 3 5 | 7 5 7 2' - 7 5 7 | 1' 6 1' 3' - 1' 6 1' | 6 4 6 1' - 2' 3' 4' | "
          "4' - 2' - 6 - 4 - | 5 - 7 - 2' - 4' - | 3' - 1' - 5 - 3 - | 1 - - - . . . .",
    .b1Chords = "IV | I/3 | ii | V | IV | I/3 | ii | V",
    .b1 = "1' - - 6 - - 4 - | 3 - - 5 - - 1' - | 2' - - 1' - - 6 - | 7 - - - 5 - - - | "
          "1' - - 6 - - 1' 2' | 3' - - 2' - - 1' - | 6 - - 4 - - 2 - | 5 - - - - - . .",
    .b2Chords = "vi | iii | IV | I | ii | iii | IV | Vsus V",
    .b2 = "6 - - 1' - - 3' - | 5 - - 7 - - 3' - | 4' - - 3' - - 1' - | 3' - - - - - . . | "
          "2' - - 1' - - 6 - | 7 - - 5 - - 3 - | 4 - 6 - 1' - 4' - | 1' - - - 7 - 2' -",
};
const char* const BREAK_CHORDS = "vi | IV | I | V | vi | IV | I | V";
const char* const BREAK = "3' - - - 1' - - - | 6 - - - 1' - 4' - | 3' - 1' - 5 - 3' - | 2' - - - 7 - - - | "
                          "3' - - - 1' - - - | 6 - - - 1' - 4' - | 5' - 3' - 1' - 3' - | 2' - - - 5' - - -";

const char* const RIPPLE = "1 3 5 8 3' 8 5 3 1 3 5 8 3' 8 5 3";
// Eight tokens to the bar with notes on the even ones only, so the guitar sounds between the beats
// while RIPPLE fills all sixteen steps.
const char* const OFFBEAT = ". 3' . 5 . 3' . 5";
const char* const DRIVE = "1 . 1 . 8 . 1 . 1 . 1 . 5 . > .";
// On the sixteen-token grid FLOOR strikes all four beats, CLAPS beats two and four, and HATS the
// midpoint between beats, tokens 3, 7, 11 and 15. HATS and FLOOR therefore never strike together.
const char* const FLOOR = "X . . . x . . . X . . . x . . .";
const char* const CLAPS = ". . . . X . . . . . . . X . . .";
const char* const HATS = ". . x . . . x . . . x . . . x .";
const char* const JINGLE = "o o x o o o x o o o x o o o X o";
const char* const SHAKE = "x o o o x o o o x o o o x o o o";

void Render(Synth& s)
{
    // The tonic is lower than in the other songs, so the limits differ: pad and harp start at the
    // tonic itself, 57, and the bass at 45, one octave below. The turn's sparkle at 57 + 36 is
    // three octaves above.
    Arranger a(s, BONUS_PLAN.bpm, 4, 57); // tonic A3
    const Part glockLead{Voice::GLOCKENSPIEL, 0.36, 0.2, 0.4};
    const Part celestaDouble{Voice::CELESTA, 0.24, -0.3, 0.35};
    const Part harp{Voice::HARP, 0.28, -0.7, 0.35};
    const Part guitar{Voice::GUITAR, 0.35, 0.7, 0.25};
    const Part bass{Voice::BASS, 0.27, 0.0, 0.05};
    const Part pad{Voice::PAD, 0.03, 0.0, 0.5};
    const Part flute{Voice::FLUTE, 0.26, 0.15, 0.3};
    const Part vibesCounter{Voice::VIBES, 0.2, -0.5, 0.35};
    const Part marimba{Voice::MARIMBA, 0.24, 0.5, 0.3};
    const Part glock{Voice::GLOCKENSPIEL, 0.16, 0.0, 0.45};
    const Part kick{Voice::KICK, 0.34, 0.0, 0.04};
    const Part clap{Voice::CLAP, 0.55, 0.15, 0.25};
    const Part hat{Voice::HAT, 0.6, -0.5, 0.1};
    const Part tambourine{Voice::TAMBOURINE, 0.56, 0.6, 0.2};
    const Part shaker{Voice::SHAKER, 0.44, -0.65, 0.15};
    const Part triangle{Voice::TRIANGLE, 0.18, 0.6, 0.45};

    auto intro = [&](double at)
    {
        const Chords chords = C("IV | I | ii");
        a.Pad(at, chords, pad, 57, 111);
        a.Arpeggio(at, 3, chords, RIPPLE, harp, 57, 112, 2.0);
        a.Melody(at, CALL_8, glockLead, 2, 113);
        // Bars of one text may differ in their number of tokens: the first has sixteen, the other
        // two a single dot, which leaves one stroke at the start of the introduction.
        a.Drum(at, 3, "X . . . . . . . . . . . . . . . | . | . ", triangle, 114, 2800);
        a.Bass(at + 2, 1, C("ii"), "1 - - - - - - - 5 - - - - - - -", bass, 45, 115);
        a.Drum(at + 2, 1, HATS, hat, 116);
    };
    auto turn = [&](double at)
    {
        const Chords chords = C("Vsus V");
        PlayBed(a, at, 1, chords, {pad, RIPPLE, harp, 57, 2.0, "1 . 1 . 8 . 1 . 1 . 1 . 5 . 8 .", bass, 45},
                100);
        // As in the menu, 2, 3 and 4 climb to the 5 that opens the first theme.
        a.Melody(at, ". . . . . 2 3 4", flute, 1, 104);
        a.Drum(at, 1, JINGLE, tambourine, 105);
        a.Drum(at, 1, "X . . . X . . . X . . . X . X .", kick, 106);
        a.Drum(at, 1, ". . . . X . . . . . . . X . X X", clap, 107);
        a.Sparkle(at + 0.5, glock, 57 + 36, 8, 1.0 / 16, true, 108);
    };
    // The first theme: glockenspiel and celesta bounce over rippling harp.
    auto themeA = [&](double at, const char* chordText, const char* melody, int fullness, uint32_t seed)
    {
        const Chords chords = C(chordText);
        // Spelled out instead of calling PlayBed, because a Bed holds one arpeggio and this theme
        // has two. The second takes seed + 3, which moves the bass to seed + 4 and the melody to
        // seed + 5.
        a.Pad(at, chords, pad, 57, seed + 1);
        a.Arpeggio(at, 8, chords, RIPPLE, harp, 57, seed + 2, 2.0);
        a.Arpeggio(at, 8, chords, OFFBEAT, guitar, 57, seed + 3, 1.0);
        a.Bass(at, 8, chords, DRIVE, bass, 45, seed + 4);
        const std::vector<Tone> tune = a.Melody(at, melody, glockLead, 2, seed + 5);
        a.Melody(at, melody, celestaDouble, 1, seed + 6);
        a.Drum(at, 8, FLOOR, kick, seed + 7);
        a.Drum(at, 8, CLAPS, clap, seed + 8);
        a.Drum(at, 8, HATS, hat, seed + 9);
        a.Drum(at, 8, JINGLE, tambourine, seed + 10);
        a.Drum(at, 8, "X . . . . . . . . . . . . . . . | .", triangle, seed + 11, 2800);
        // Fullness 1 adds the counter-line and fullness 2 the shaker as well; the drums above play
        // at every level, so this theme is already busy at its first entry.
        if (fullness > 0)
            a.Counter(at, chords, tune, vibesCounter, 57, 76, 0.5, seed + 12);
        if (fullness > 1)
            a.Drum(at, 8, SHAKE, shaker, seed + 13);
    };
    // The second theme: a singing flute, the marimba answering, lighter drums.
    auto themeB = [&](double at, const char* chordText, const char* melody, bool counter, uint32_t seed)
    {
        const Chords chords = C(chordText);
        PlayBed(a, at, 8, chords,
                {pad, "1 5 8 5 3' 5 8 5", harp, 57, 2.0, "1 . . 1 . . 5 . 8 . . 5 . . > .", bass, 45}, seed);
        const std::vector<Tone> tune = a.Melody(at, melody, flute, 1, seed + 4);
        a.Drum(at, 8, "X . . . . . . x X . . . . . . .", kick, seed + 5);
        a.Drum(at, 8, CLAPS, clap, seed + 6);
        a.Drum(at, 8, SHAKE, shaker, seed + 7);
        a.Drum(at, 8, HATS, hat, seed + 8);
        // In this song the counter-line plays whether or not the flag is set. The flag changes its
        // step from 0.5 to 0.25 and adds the glockenspiel doubling below.
        a.Counter(at, chords, tune, marimba, 57, 76, counter ? 0.25 : 0.5, seed + 9);
        if (counter)
            a.Melody(at, melody, glock, 2, seed + 10);
    };
    // The bridge: a quiet breakdown with the celesta, then a build back to the top.
    auto bridge = [&](double at, uint32_t seed)
    {
        const Chords down = C(BREAK_CHORDS);
        PlayBed(a, at, 8, down,
                {pad, "1 . 5 . 8 . 3' . 5' . 3' . 8 . 5 .", harp, 57, 3.0, "1 - - - - - - - - - - - 5 - - -",
                 bass, 45},
                seed);
        const std::vector<Tone> tune = a.Melody(at, BREAK, celestaDouble, 1, seed + 4);
        a.Counter(at, down, tune, vibesCounter, 57, 74, 1.0, seed + 5);
        a.Drum(at, 8, "X . . . . . . . . . . . . . . . | . | . | . ", triangle, seed + 6, 2800);
        // The second half starts here, so the bridge is sixteen bars long, 36 to 51, twice the
        // length of the menu's. Positions below count from this point.
        const double up = at + 8;
        const Chords rise = C("IV | V | iii | vi | ii | iii | IV | V");
        // Again without PlayBed, for the same two arpeggios as the first theme, whose bed thus
        // returns before its melody does.
        a.Pad(up, rise, pad, 57, seed + 7);
        a.Arpeggio(up, 8, rise, RIPPLE, harp, 57, seed + 8, 2.0);
        a.Arpeggio(up, 8, rise, OFFBEAT, guitar, 57, seed + 9, 1.0);
        a.Bass(up, 8, rise, DRIVE, bass, 45, seed + 10);
        a.Drum(up, 8, HATS, hat, seed + 11);
        // The build is staggered: hats from the start of this half, kick and tambourine from its
        // fifth bar, claps from its seventh. In song bars that is 44, 48 and 50.
        a.Drum(up + 4, 4, FLOOR, kick, seed + 12);
        a.Drum(up + 4, 4, JINGLE, tambourine, seed + 13);
        // Twelve strokes in the first bar and sixteen in the second, the last eight accented, so
        // the roll tightens up to the theme at bar 52.
        a.Drum(up + 6, 2, "x . x . x . x . x x x x x x x x | x x x x x x x x X X X X X X X X", clap,
               seed + 14);
        a.Sparkle(up + 7, glock, 57 + 19, 12, 1.0 / 16, false, seed + 15);
    };

    PlayOpening(SHEET, intro, turn, themeA, themeB);
    bridge(36, 400);
    themeA(52, SHEET.a1Chords, SHEET.a1, 2, 500);
    themeA(60, SHEET.a2Chords, SHEET.a2, 2, 510);
    // The b1 text, played without the flag at bar 20, now has it set, so its return is fuller than
    // its first appearance. It ends on V, and the turn at 76 holds the dominant for one more bar
    // before the loop.
    themeB(68, SHEET.b1Chords, SHEET.b1, true, 600);
    turn(76);
}
} // namespace bonus
} // namespace

// Works from the plan alone, without rendering: 159 s for the menu, about 139.3 s for the game and
// 132 s for the bonus song. It uses the same product as the cut in Render, so the two lengths
// agree.
double Songs::Seconds(Song song)
{
    const Plan& plan = PlanOf(song);
    return double(BarFrames(plan) * plan.bars) / SAMPLE_RATE;
}

void Songs::Render(Song song, Synth& synth)
{
    switch (song)
    {
    case Song::MENU:
        menu::Render(synth);
        break;
    case Song::GAME:
        game::Render(synth);
        break;
    case Song::BONUS:
        bonus::Render(synth);
        break;
    }
    const Plan& plan = PlanOf(song);
    // The steps from here on work on the whole mix, so they must follow the song's Render: notes
    // added later would miss the room and the levelling.
    synth.Reverberate(plan.wet);
    // Cuts at the exact end of the last bar, so notes still ringing there do not lengthen the file
    // and the loop keeps its beat.
    synth.Truncate(int(BarFrames(plan) * plan.bars));
    // For the menu this is 4 * 132300 = 529200 frames, 12 s in, where the first theme begins.
    synth.SetLoopStart(int(BarFrames(plan) * plan.introBars));
    // Comes last so that the level is set on the finished mix, with the room included and the part
    // beyond the cut left out.
    synth.Normalize(0.89);
}
} // namespace Rada
