/*
 * Reads the songs' text into timed chords, notes and beats. Split cuts the text into bars of
 * tokens; the readers then give each token an equal share of its bar, so positions depend on how
 * many tokens a bar holds. Melody and Pattern share the timing in Steps and supply only the
 * reading of a single token. Tokens rejected by a reader's checks end the program through Fail, so
 * callers get no error value.
 */
#include "Notation.h"
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace Rada
{
namespace
{
// Semitones above the tonic for each degree, indexed by degree less one: the fifth degree is
// MAJOR[4], or 7.
const int MAJOR[7] = {0, 2, 4, 5, 7, 9, 11};

// A mistake in a song is a mistake in this program's source: stop loudly.
[[noreturn]] void Fail(const std::string& theWhat, const std::string& theToken)
{
    std::fprintf(stderr, "assetgen: bad %s '%s' in a song\n", theWhat.c_str(), theToken.c_str());
    std::abort();
}

// "b", "#" or nothing before a number; returns the shift and moves past it.
int Accidental(const std::string& theToken, size_t& theAt)
{
    int shift = 0;
    // Several signs add up, and theAt is left on the first character after them. "bVII" gives -1
    // here, so its root becomes 11 - 1 = 10.
    while (theAt < theToken.size() && (theToken[theAt] == 'b' || theToken[theAt] == '#'))
        shift += theToken[theAt++] == '#' ? 1 : -1;
    return shift;
}

// Trailing ' and , as octaves.
int Octaves(const std::string& theToken, size_t theAt)
{
    int octaves = 0;
    for (; theAt < theToken.size(); ++theAt)
    {
        if (theToken[theAt] == '\'')
            ++octaves;
        else if (theToken[theAt] == ',')
            --octaves;
        else
            Fail("octave mark", theToken);
    }
    return octaves;
}

ChordSpan Chord(const std::string& theToken)
{
    size_t at = 0;
    const int shift = Accidental(theToken, at);
    // The order matters, as the first match wins: "vii" and "vi" come before "v", and "iii", "iv"
    // and "ii" before "i". Otherwise a short numeral would match first and leave the rest to be
    // read as a suffix.
    static const char* const NUMERALS[7] = {"vii", "iii", "vi", "iv", "ii", "v", "i"};
    static const int DEGREES[7] = {7, 3, 6, 4, 2, 5, 1};
    int degree = 0;
    bool minor = false;
    for (int i = 0; i < 7 && degree == 0; ++i)
    {
        const std::string numeral = NUMERALS[i];
        std::string found = theToken.substr(at, numeral.size());
        std::string lower;
        for (char c : found)
            lower += char(std::tolower(static_cast<unsigned char>(c)));
        if (lower == numeral)
        {
            degree = DEGREES[i];
            // The comparison ignores case; the first letter alone then decides between minor and
            // major.
            minor = std::islower(static_cast<unsigned char>(found[0])) != 0;
            at += numeral.size();
        }
    }
    if (degree == 0)
        Fail("chord", theToken);
    std::string suffix = theToken.substr(at), bass;
    // The bass is split off first, so the suffix loop never meets the slash.
    if (size_t slash = suffix.find('/'); slash != std::string::npos)
    {
        bass = suffix.substr(slash + 1);
        suffix = suffix.substr(0, slash);
    }
    const int root = MAJOR[degree - 1] + shift;
    std::vector<int> shape = {0, minor ? 3 : 4, 7};
    // Removes theWord from the front of the suffix if it is there, and tells whether it was.
    auto take = [&](const char* theWord)
    {
        const size_t length = std::string(theWord).size();
        if (suffix.compare(0, length, theWord) != 0)
            return false;
        suffix = suffix.substr(length);
        return true;
    };
    // Suffixes can be chained, and each pass either shortens the text or aborts, so the loop ends.
    // "sus2" has to be tried before "sus". "V7sus" adds 10 and then turns the third into 5, giving
    // 0, 5, 7, 10 above the root, or 7, 12, 14, 17 above the tonic. "dim" replaces the whole
    // shape, so it drops tones added before it.
    while (!suffix.empty())
    {
        if (take("maj7"))
            shape.push_back(11);
        else if (take("dim"))
            shape = {0, 3, 6};
        else if (take("sus2"))
            shape[1] = 2;
        else if (take("sus"))
            shape[1] = 5;
        else if (take("add9"))
            shape.push_back(14);
        else if (take("7"))
            shape.push_back(10);
        else if (take("6"))
            shape.push_back(9);
        else
            Fail("chord suffix", theToken);
    }
    ChordSpan chord;
    for (int interval : shape)
        chord.tones.push_back(root + interval);
    // The root is the bass unless a slash names another degree: "I/3" keeps the tones 0, 4, 7 and
    // puts 4 in the bass.
    chord.bass = root;
    if (!bass.empty())
    {
        size_t bassAt = 0;
        const int bassShift = Accidental(bass, bassAt);
        const int bassDegree = std::atoi(bass.c_str() + bassAt);
        if (bassDegree < 1 || bassDegree > 7)
            Fail("bass degree", theToken);
        chord.bass = MAJOR[bassDegree - 1] + bassShift;
    }
    return chord;
}
} // namespace

int Notation::Degree(int degree)
{
    // Degrees past 7 carry on into the next octave: 8 gives 0 + 12 = 12 and 9 gives 2 + 12 = 14.
    return MAJOR[((degree - 1) % 7 + 7) % 7] + 12 * ((degree - 1) / 7);
}

std::vector<std::vector<std::string>> Notation::Split(const std::string& text)
{
    std::vector<std::vector<std::string>> bars(1);
    std::istringstream words(text);
    std::string word;
    while (words >> word)
    {
        // The bar sign must stand between spaces, since words are split at white space alone. An
        // empty bar in the middle is kept and takes up its time; a leading sign makes an empty
        // first bar and moves everything one bar later.
        if (word == "|")
            bars.emplace_back();
        else
            bars.back().push_back(word);
    }
    // Lets a text end with a bar sign without gaining a bar, and makes an empty text count as
    // none.
    if (bars.back().empty())
        bars.pop_back();
    return bars;
}

int Notation::Bars(const std::string& text)
{
    return int(Split(text).size());
}

std::vector<ChordSpan> Notation::Chords(const std::string& text)
{
    std::vector<ChordSpan> chords;
    const auto bars = Split(text);
    for (size_t bar = 0; bar < bars.size(); ++bar)
        for (size_t i = 0; i < bars[bar].size(); ++i)
        {
            ChordSpan chord = Chord(bars[bar][i]);
            // In "I | IV V" the second bar's chords each last 0.5 and start at 1.0 and 1.5.
            chord.length = 1.0 / double(bars[bar].size());
            chord.start = double(bar) + double(i) * chord.length;
            chords.push_back(chord);
        }
    return chords;
}

std::vector<Tone> Notation::Steps(const std::string& text,
                                  const std::function<void(const std::string&, Tone&)>& note)
{
    std::vector<Tone> tones;
    // Kept outside the bar loop so that a hold can carry a note across a bar line, growing by the
    // new bar's own step. In "5 - 3 5" the first note lasts 0.5 and the next starts at 0.5.
    bool holding = false;
    const auto bars = Split(text);
    for (size_t bar = 0; bar < bars.size(); ++bar)
    {
        const double step = 1.0 / double(bars[bar].size());
        for (size_t i = 0; i < bars[bar].size(); ++i)
        {
            const std::string& token = bars[bar][i];
            if (token == "-")
            {
                // A hold after a rest, or at the very start, only passes time. The flag is set
                // only when a note is about to be added, so back() has a note to extend.
                if (holding)
                    tones.back().length += step;
                continue;
            }
            holding = token != ".";
            if (!holding)
                continue;
            Tone tone;
            tone.start = double(bar) + double(i) * step;
            tone.length = step;
            note(token, tone);
            tones.push_back(tone);
        }
    }
    return tones;
}

std::vector<Tone> Notation::Melody(const std::string& text)
{
    return Steps(text,
                 [](const std::string& token, Tone& tone)
                 {
                     size_t at = 0;
                     const int shift = Accidental(token, at);
                     if (at >= token.size() || token[at] < '1' || token[at] > '7')
                         Fail("melody note", token);
                     const int degree = token[at] - '0';
                     // "b7," gives 11 - 1 - 12 = -2, two semitones below the tonic.
                     tone.pitch = MAJOR[degree - 1] + shift + 12 * Octaves(token, at + 1);
                 });
}

std::vector<Tone> Notation::Pattern(const std::string& text)
{
    return Steps(text,
                 [](const std::string& token, Tone& tone)
                 {
                     if (token == ">")
                     {
                         // The pitch stays 0 here, because the tone aimed at depends on the next
                         // chord; whoever uses the tone has to test the flag first.
                         tone.approach = true;
                         return;
                     }
                     const int number = std::atoi(token.c_str());
                     if (number != 1 && number != 3 && number != 5 && number != 7 && number != 8)
                         Fail("pattern tone", token);
                     size_t at = token.find_first_not_of("0123456789");
                     // This holds a chord-tone number, not semitones: "5'" gives 17. It has to be
                     // matched with a chord before it can sound.
                     tone.pitch = number + 12 * (at == std::string::npos ? 0 : Octaves(token, at));
                 });
}

std::vector<Beat> Notation::Rhythm(const std::string& text)
{
    std::vector<Beat> beats;
    const auto bars = Split(text);
    for (size_t bar = 0; bar < bars.size(); ++bar)
    {
        // A bar may be written as one word ("X.x.o.x.") or as tokens.
        std::string steps;
        // Once joined, "X . x ." and "X.x." are the same, with beats at 0 and 0.5. The characters,
        // not the tokens, divide the bar.
        for (const std::string& token : bars[bar])
            steps += token;
        for (size_t i = 0; i < steps.size(); ++i)
        {
            const char c = steps[i];
            if (c == '.')
                continue;
            // Holds are not accepted here: a "-" stops the program like any other unknown sign.
            if (c != 'X' && c != 'x' && c != 'o')
                Fail("rhythm step", steps);
            beats.push_back({double(bar) + double(i) / double(steps.size()), c == 'X'   ? 1.0
                                                                             : c == 'x' ? 0.72
                                                                                        : 0.42});
        }
    }
    return beats;
}
} // namespace Rada
