// DemoFile: the demo format, a small text file that records a run so that
// playback reproduces it update for update, and that doubles as the script
// of whole-program tests. This comment is the format's one description.
//
// Start the program with "-record" (or "-recnum=N" for N rotating files
// 1.dmo ... N.dmo) to record, "-play" (or "-playnum=N") to play back, and
// "-demofile=FILE" to choose the file (default "demo.dmo" in the data folder,
// where the rotating files live too). Example, hand-written:
//
//     tomoma-demo 1
//     # comments and blank lines are ignored
//     seed 12345
//     setting MusicVolume 40
//     at 0 move 400 300
//     at 50 click 400 300
//     at 60 text Anna
//     at 61 keydown 13
//     at 100 screenshot title.png
//     at 120 quit
//
// Lines, one per line, fields separated by spaces:
//   tomoma-demo 1            first line: the format and its version
//   seed N                   the random seed of the run (unsigned 32-bit)
//   setting NAME VALUE       a stored setting as the run read it (VALUE is
//                            the rest of the line); playback reads settings
//                            from these lines only, never from the user's file
//   end N                    the run lasted N updates; playback stops updating there
//   loaded N                 the loading thread's end was handled before update
//                            N + 1; playback waits for loading there (and not
//                            before), so a run replays exactly however long
//                            loading takes
//   at N WHAT                WHAT happens after N updates, before update N + 1
//                            (one update is 10 ms; several lines may share an N
//                            and happen in file order)
// Events (WHAT), as the window delivers them; positions are pixels of the
// 800 x 600 picture, keys Windows virtual-key codes (13 Return, 27 Escape,
// 37..40 arrows, 112.. F1..):
//   move X Y | down X Y CODE | up X Y CODE   CODE: 1 left, 2 left double
//                            click, -1 right, 3 middle
//   click X Y                shorthand for "down X Y 1" and "up X Y 1"
//   drag X Y                 a move with a button held (same as move)
//   wheel DELTA | exit       mouse wheel; mouse left the window
//   keydown K | keyup K      a key; "key K" is shorthand for both
//   char C                   a typed character by its code (65 is "A")
//   text WORDS               shorthand: every character of the rest of the line
//   focus | blur             the window gained or lost the keyboard focus
//   minimise 1 | minimise 0  minimised, restored
//   close | screenmode       close request; Alt+Enter
// Test markers (never recorded, written by hand):
//   screenshot FILE          draw, then write the picture as PNG to FILE
//                            (relative to the demo file's folder)
//   quit                     shut the program down normally (exit status 0)
#pragma once

#include "input/InputEvent.h"

#include "vpwString.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace Rada
{

class DemoFile
{
public:
    static constexpr int32_t VERSION = 1;

    enum class EntryKind
    {
        Event,
        Screenshot,
        Quit,
    };

    struct Entry
    {
        int32_t Update = 0;
        EntryKind Kind = EntryKind::Event;
        InputEvent Event;
        vpwString File;
    };

    // Reads a whole demo text; false with Error() ("line N: reason") at the
    // first fault. Entries come out ordered by update, file order kept within one.
    bool Parse(const char* theText);
    // Reads a file; false with Error() when it cannot be read or parsed.
    bool Load(const char* theFileName);
    const vpwString& Error() const { return mError; }

    // The "at N ..." line of one event (no line end).
    static vpwString EventLine(int32_t theUpdate, const InputEvent& theEvent);

    uint32_t Seed = 0;
    bool HasSeed = false;
    std::vector<std::pair<std::string, std::string>> Settings;
    int32_t End = -1;
    // The update at which loading finished; -1 when the demo does not say.
    int32_t Loaded = -1;
    std::vector<Entry> Entries;

private:
    bool ParseLine(const std::string& theLine);
    bool Fail(const char* theReason);

    int32_t mLineNumber = 0;
    vpwString mError;
};

// DemoRecorder: writes a demo file as the run goes, one flushed line per
// record, so that a crash leaves everything up to it on disk.
class DemoRecorder
{
public:
    DemoRecorder() = default;
    DemoRecorder(const DemoRecorder&) = delete;
    DemoRecorder& operator=(const DemoRecorder&) = delete;
    ~DemoRecorder();

    // Creates the file and writes the first line; false when it cannot.
    bool Open(const char* theFileName);
    void Close();
    bool IsOpen() const { return mFile != nullptr; }
    const vpwString& FileName() const { return mFileName; }

    void WriteSeed(uint32_t theSeed);
    void WriteSetting(const char* theName, const char* theValue);
    void WriteEvent(int32_t theUpdate, const InputEvent& theEvent);
    void WriteEnd(int32_t theUpdate);
    void WriteLoaded(int32_t theUpdate);

private:
    void WriteLine(const vpwString& theLine);

    std::FILE* mFile = nullptr;
    vpwString mFileName;
};

} // namespace Rada
