// Notation: the small text forms the songs are written in, so a tune reads
// like a lead sheet. Bars are separated by '|'; within a bar the tokens
// divide it evenly (8 tokens are eighths in 4/4, 12 are triplet eighths).
// Positions come back in bars from the start of the text, pitches in
// semitones above the key's tonic.
//
//   Chords   "I | vi | IV V | V7sus"  roman numerals (upper case major,
//            lower case minor, b/# before), suffixes 7, maj7, 6, sus, sus2,
//            add9, dim, and /N for the N-th degree of the key in the bass.
//   Melody   "5 - 3 5 | 1' - - ."     scale degrees 1..7 (b/# before,
//            ' up or , down an octave after), '-' holds, '.' rests.
//   Pattern  "1 5 8 5"                chord tones for arpeggios and bass:
//            1 root (or the bass note), 3, 5, 7 (the octave when the chord
//            has no seventh), 8 the octave; ' adds an octave; '>' steps into
//            the next chord's bass; '-' holds, '.' rests.
//   Rhythm   "X . x . o . x ."        X accent, x normal, o ghost, '.' rest.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace Rada
{
struct ChordSpan
{
    double start = 0, length = 1; // bars
    std::vector<int> tones;       // root first, then third, fifth (and more), rising
    int bass = 0;                 // the lowest note's pitch class
};

struct Tone
{
    double start = 0, length = 0; // bars
    int pitch = 0;
    bool approach = false; // pattern '>': a step into the next chord
};

struct Beat
{
    double start = 0; // bars
    double level = 1;
};

class Notation
{
public:
    static std::vector<ChordSpan> Chords(const std::string& theText);
    static std::vector<Tone> Melody(const std::string& theText);
    // Pattern tones carry the chord-tone number (1, 3, 5, 7, 8, +12 per ').
    static std::vector<Tone> Pattern(const std::string& theText);
    static std::vector<Beat> Rhythm(const std::string& theText);
    // Number of bars the text spans.
    static int Bars(const std::string& theText);
    // The scale degree (1..7) as semitones above the tonic.
    static int Degree(int theDegree);

private:
    // Each bar's tokens, in order.
    static std::vector<std::vector<std::string>> Split(const std::string& theText);
    // The notes of a line in which "-" holds the previous note a step longer
    // and "." rests; theNote gives each other token its pitch (start and
    // length are already set).
    static std::vector<Tone> Steps(const std::string& theText,
                                   const std::function<void(const std::string&, Tone&)>& theNote);
};
} // namespace Rada
