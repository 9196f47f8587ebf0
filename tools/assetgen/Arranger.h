// Arranger: turns a song's sections into notes in a Synth. It keeps the
// timeline (every bar is a whole number of frames, so a section placed twice
// renders the same samples both times) and plays the parts of an
// arrangement: sustained chords with smooth voice leading, arpeggios and bass
// lines from chord-tone patterns, a written melody, a counter-line made
// against the melody from the chords' guide tones, drum rhythms and bell
// sparkles.
//
// Every role takes the bar where it starts and material counted from there;
// the small variations of timing and touch that keep it from sounding
// mechanical come from the seed and those local positions only. So the same
// call at two places in a song sounds the same, which is what lets the last
// bar of a loop be the very bar that ends the introduction.
#pragma once
#include "Instrument.h"
#include "Notation.h"
#include "Synth.h"
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Rada
{
struct Part
{
    Voice voice;
    double level = 0.3;
    double pan = 0;    // -1 left ... 1 right
    double send = 0.2; // share sent to the room
};

class Arranger
{
public:
    // theTonic: MIDI note of the key's tonic that written pitches count from.
    Arranger(Synth& theSynth, double theBpm, int theBeatsPerBar, int theTonic);

    long FrameOf(double theBar) const;
    double BarSeconds() const { return double(mBarFrames) / SAMPLE_RATE; }
    int Tonic() const { return mTonic; }

    // One note; theLength in bars, theMidi the absolute pitch.
    void Note(const Part& thePart, double theBar, double theLength, int theMidi, double theVelocity,
              uint32_t theSeed);

    // The chords held as a pad of four voices between theLow and theLow + 19
    // that move as little as they can; notes that stay are held over.
    void Pad(double theBar, const std::vector<ChordSpan>& theChords, const Part& thePart, int theLow,
             uint32_t theSeed);
    // thePattern (see Notation) repeated over theBars, on each moment's chord,
    // the chord's root placed at or above theLow. theRing stretches each note
    // beyond its step (plucked and struck voices ring on).
    void Arpeggio(double theBar, int theBars, const std::vector<ChordSpan>& theChords,
                  const std::string& thePattern, const Part& thePart, int theLow, uint32_t theSeed,
                  double theRing = 1.0);
    // A bass line: the pattern on the chord's bass note placed at or above theLow.
    void Bass(double theBar, int theBars, const std::vector<ChordSpan>& theChords,
              const std::string& thePattern, const Part& thePart, int theLow, uint32_t theSeed);
    // A written melody; theOctave shifts it from the tonic's octave. Returns
    // its notes (absolute pitches) for a counter-line to answer.
    std::vector<Tone> Melody(double theBar, const std::string& theText, const Part& thePart, int theOctave,
                             uint32_t theSeed, double theLegato = 0.92);
    // A second voice between theLow and theHigh: a guide tone of each chord
    // every theStep bars, moving by small steps, kept under the melody and
    // off its pitch, and quiet while the melody moves fast.
    void Counter(double theBar, const std::vector<ChordSpan>& theChords, const std::vector<Tone>& theMelody,
                 const Part& thePart, int theLow, int theHigh, double theStep, uint32_t theSeed);
    // theRhythm repeated over theBars; theFreq tunes the pitched percussion.
    void Drum(double theBar, int theBars, const std::string& theRhythm, const Part& thePart, uint32_t theSeed,
              double theFreq = 440);
    // A quick run of theCount bell notes on the key's pentatonic scale, up or
    // down from theTop (MIDI), one every theStep bars.
    void Sparkle(double theBar, const Part& thePart, int theTop, int theCount, double theStep, bool theDown,
                 uint32_t theSeed);

private:
    // Walks thePattern repeated over theBars: each step with its index in the
    // pattern, its place in bars from the start, and the chord sounding there.
    void ForEachStep(int theBars, const std::vector<ChordSpan>& theChords, const std::string& thePattern,
                     const std::function<void(const Tone&, size_t, double, const ChordSpan&)>& thePlay) const;
    const ChordSpan& ChordAt(const std::vector<ChordSpan>& theChords, double theBar) const;
    // Small, repeatable deviations: -1..1 from the seed and a local position.
    static double Jitter(uint32_t theSeed, double thePosition, uint32_t theSalt);

    Synth& mSynth;
    long mBarFrames;
    int mTonic;
    std::vector<float> mVoice;
};
} // namespace Rada
