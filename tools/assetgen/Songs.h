// Songs: the three music tracks of the game, written as arrangements
// (Arranger) over lead-sheet text (Notation). One family: the same
// instruments (harp, marimba, vibraphone, glockenspiel, celesta, flute, pad,
// plucked bass, light percussion), the same four-note call in every
// introduction and the same suspended turn at the end. The menu is calm
// (80 beats a minute, lilting triplets, F major), the game lively but easy
// (112, D major), the bonus levels faster and sparkling (140, A major).
//
// Each song is: an introduction that ends in the turn bar; two contrasting
// themes; a bridge or breakdown; the return of the first theme; the turn
// bar again. The file loops from the end of the introduction, so the
// introduction is heard once, and the turn bar that leads the introduction
// into the first theme leads the end back into it the same way.
#pragma once
#include "Synth.h"

namespace Rada
{
enum class Song
{
    MENU,
    GAME,
    BONUS
};

class Songs
{
public:
    // Rendered past the end by this much, so that tails are complete before
    // the song is cut at its last bar.
    static constexpr double TAIL_SECONDS = 4.0;

    static double Seconds(Song theSong);
    // Renders the song into theSynth (at least Seconds + TAIL_SECONDS long),
    // cuts it at its end and sets its loop start.
    static void Render(Song theSong, Synth& theSynth);
};
} // namespace Rada
