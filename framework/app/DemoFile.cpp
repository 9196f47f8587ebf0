/*
 * Turns demo text into entries and run events back into demo text. Parse checks the header, passes
 * the other lines one by one to ParseLine and finally sorts the entries by update; the first fault
 * stops it through Fail, which adds the line number. The shorthand events become several plain
 * entries, so a reader of Entries meets only real input events and the two markers. EVENT_NAMES
 * serves both directions: ParseLine looks events up by name and EventLine by kind, which keeps
 * recorded lines readable by Parse.
 */
#include "app/DemoFile.h"

#include "input/MouseButton.h"

#include "vpwBuffer.h"
#include "vpwErrorCodes.h"
#include "vpwFile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sstream>

namespace Rada
{

namespace
{

struct EventName
{
    const char* Name;
    InputKind Kind;
    int32_t Fields; // 0: none, 1: Code, 2: X Y, 3: X Y Code
};

// The order matters when writing: EventLine takes the first row of a kind, so a mouse move is
// written as "move" and "drag" is only ever read. A changed Fields value changes both the reading
// and the writing of that event.
const EventName EVENT_NAMES[] = {
    {"move", InputKind::MouseMove, 2},
    {"drag", InputKind::MouseMove, 2},
    {"down", InputKind::MouseDown, 3},
    {"up", InputKind::MouseUp, 3},
    {"wheel", InputKind::MouseWheel, 1},
    {"exit", InputKind::MouseExit, 0},
    {"keydown", InputKind::KeyDown, 1},
    {"keyup", InputKind::KeyUp, 1},
    {"char", InputKind::Char, 1},
    {"focus", InputKind::FocusGained, 0},
    {"blur", InputKind::FocusLost, 0},
    {"minimise", InputKind::Minimised, 1},
    {"moved", InputKind::Moved, 2},
    {"close", InputKind::Close, 0},
    {"screenmode", InputKind::ToggleScreenMode, 0},
    {"exposed", InputKind::Exposed, 0},
};

// Reads one word and accepts it only if all of it is a decimal number within the limits, so "12x"
// fails. On failure theValue keeps its old value. The 64-bit type is needed for seeds, which go up
// to 4294967295.
bool ReadNumber(std::istringstream& theStream, int64_t theLow, int64_t theHigh, int64_t& theValue)
{
    std::string word;
    if (!(theStream >> word))
        return false;
    errno = 0;
    char* end = nullptr;
    long long value = std::strtoll(word.c_str(), &end, 10);
    if (end == word.c_str() || *end != 0 || errno == ERANGE || value < theLow || value > theHigh)
        return false;
    theValue = value;
    return true;
}

bool ReadInt(std::istringstream& theStream, int32_t& theValue)
{
    int64_t value = 0;
    if (!ReadNumber(theStream, INT32_MIN, INT32_MAX, value))
        return false;
    theValue = static_cast<int32_t>(value);
    return true;
}

// The rest of the line after one separating space.
std::string Rest(std::istringstream& theStream)
{
    std::string rest;
    std::getline(theStream, rest);
    // Only one space is the separator: after "text" and two spaces, the second space belongs to
    // the text.
    if (!rest.empty() && rest[0] == ' ')
        rest.erase(0, 1);
    return rest;
}

} // namespace

// Returns false so that a caller can set the error and leave in one statement. The line number
// counts from 1 and includes blank lines and comments.
bool DemoFile::Fail(const char* theReason)
{
    mError.Format(64, "line %d: %s", mLineNumber, theReason);
    return false;
}

bool DemoFile::Parse(const char* theText)
{
    // Everything is reset first, so one object can parse several texts. After a failure, the
    // fields hold what was read before the faulty line.
    Seed = 0;
    HasSeed = false;
    Settings.clear();
    End = -1;
    Loaded = -1;
    Entries.clear();
    mError = "";
    mLineNumber = 0;
    std::istringstream lines(theText != nullptr ? theText : "");
    std::string line;
    bool sawHeader = false;
    while (std::getline(lines, line))
    {
        ++mLineNumber;
        // Line ends of any platform; a value never ends in a carriage return.
        while (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Leading blanks are allowed. A "#" starts a comment only as the first other character;
        // later in a line it is part of the content.
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#')
            continue;
        if (!sawHeader)
        {
            std::istringstream words(line);
            std::string magic;
            int32_t version = 0;
            if (!(words >> magic) || magic != "tomoma-demo" || !ReadInt(words, version))
                return Fail("the first line must be \"tomoma-demo 1\"");
            if (version != VERSION)
                return Fail("unknown demo version");
            sawHeader = true;
            continue;
        }
        if (!ParseLine(line))
            return false;
    }
    if (!sawHeader)
        return Fail("empty demo file");
    // Hand-written lines may stand in any order of update. The sort must be stable: a click's down
    // and up share one update, and the down has to stay first.
    std::stable_sort(Entries.begin(), Entries.end(),
                     [](const Entry& a, const Entry& b) { return a.Update < b.Update; });
    return true;
}

bool DemoFile::ParseLine(const std::string& theLine)
{
    std::istringstream words(theLine);
    std::string keyword;
    words >> keyword;
    if (keyword == "seed")
    {
        int64_t seed = 0;
        if (!ReadNumber(words, 0, UINT32_MAX, seed))
            return Fail("seed needs a number from 0 to 4294967295");
        Seed = static_cast<uint32_t>(seed);
        HasSeed = true;
        return true;
    }
    if (keyword == "setting")
    {
        std::string name;
        if (!(words >> name))
            return Fail("setting needs a name");
        // The value may contain spaces or be empty, and a repeated name is added again rather than
        // replaced.
        Settings.emplace_back(name, Rest(words));
        return true;
    }
    if (keyword == "end")
    {
        if (!ReadInt(words, End) || End < 0)
            return Fail("end needs an update count");
        return true;
    }
    if (keyword == "loaded")
    {
        if (!ReadInt(words, Loaded) || Loaded < 0)
            return Fail("loaded needs an update count");
        return true;
    }
    if (keyword != "at")
        return Fail("unknown keyword");

    // Filled step by step below. The shorthand events push several copies of it, all with the same
    // update.
    Entry entry;
    if (!ReadInt(words, entry.Update) || entry.Update < 0)
        return Fail("at needs an update count");
    std::string what;
    if (!(words >> what))
        return Fail("at needs an event or marker");
    if (what == "screenshot")
    {
        // The rest of the line is the name, so it may contain spaces.
        std::string file = Rest(words);
        if (file.empty())
            return Fail("screenshot needs a file name");
        entry.Kind = EntryKind::Screenshot;
        entry.File = file.c_str();
        Entries.push_back(entry);
        return true;
    }
    if (what == "quit")
    {
        entry.Kind = EntryKind::Quit;
        Entries.push_back(entry);
        return true;
    }
    // Stores one input event at this line's update; EntryKind::Event is the default kind of the
    // entry.
    auto add = [&](InputKind theKind, int32_t theX, int32_t theY, int32_t theCode)
    {
        entry.Event = InputEvent{theKind, theX, theY, theCode};
        Entries.push_back(entry);
    };
    if (what == "text")
    {
        // "at 60 text Anna" becomes four Char entries at update 60 with the codes 65, 110, 110 and
        // 97. The cast keeps bytes above 127 positive, as 128 to 255.
        for (char c : Rest(words))
            add(InputKind::Char, 0, 0, static_cast<unsigned char>(c));
        return true;
    }
    if (what == "click")
    {
        int32_t x, y;
        if (!ReadInt(words, x) || !ReadInt(words, y))
            return Fail("click needs X Y");
        add(InputKind::MouseDown, x, y, ClickCode(MouseButton::Left, 1));
        add(InputKind::MouseUp, x, y, ClickCode(MouseButton::Left, 1));
        return true;
    }
    if (what == "key")
    {
        int32_t key;
        if (!ReadInt(words, key))
            return Fail("key needs a key code");
        add(InputKind::KeyDown, 0, 0, key);
        add(InputKind::KeyUp, 0, 0, key);
        return true;
    }
    for (const EventName& name : EVENT_NAMES)
    {
        if (what != name.Name)
            continue;
        int32_t x = 0, y = 0, code = 0;
        // The order X, Y, code must match the one EventLine writes.
        if (name.Fields >= 2 && (!ReadInt(words, x) || !ReadInt(words, y)))
            return Fail("the event needs X Y");
        if ((name.Fields == 1 || name.Fields == 3) && !ReadInt(words, code))
            return Fail("the event needs a code");
        // The same range that "text" can produce, since a zero byte never occurs inside the text.
        if (name.Kind == InputKind::Char && (code < 1 || code > 255))
            return Fail("char needs a code from 1 to 255");
        add(name.Kind, x, y, code);
        return true;
    }
    return Fail("unknown event");
}

bool DemoFile::Load(const char* theFileName)
{
    vpwFile file;
    vpwBuffer buffer;
    if (file.Load(&buffer, theFileName) != ERR_OK)
    {
        mError = vpwString("can't read ") + theFileName;
        return false;
    }
    // An empty file reaches Parse as empty text and fails there for lack of a header.
    return Parse(buffer.Data() != nullptr ? buffer.Data() : "");
}

// A left press at 400, 300 after 50 updates gives "at 50 down 400 300 1". A kind that is not in
// the table gives an empty line, which Parse skips.
vpwString DemoFile::EventLine(int32_t theUpdate, const InputEvent& theEvent)
{
    vpwString line;
    for (const EventName& name : EVENT_NAMES)
    {
        if (name.Kind != theEvent.Kind)
            continue;
        switch (name.Fields)
        {
        case 0:
            line.Format(48, "at %d %s", theUpdate, name.Name);
            break;
        case 1:
            line.Format(48, "at %d %s %d", theUpdate, name.Name, theEvent.Code);
            break;
        case 2:
            line.Format(64, "at %d %s %d %d", theUpdate, name.Name, theEvent.X, theEvent.Y);
            break;
        default:
            line.Format(80, "at %d %s %d %d %d", theUpdate, name.Name, theEvent.X, theEvent.Y, theEvent.Code);
            break;
        }
        break;
    }
    return line;
}

// [SECTION] Recorder

DemoRecorder::~DemoRecorder()
{
    Close();
}

bool DemoRecorder::Open(const char* theFileName)
{
    // Ends an earlier recording first, so its file handle is not lost. Opening with "w" empties an
    // existing file.
    Close();
    mFile = std::fopen(theFileName, "w");
    if (mFile == nullptr)
        return false;
    mFileName = theFileName;
    vpwString header;
    header.Format(32, "tomoma-demo %d", DemoFile::VERSION);
    WriteLine(header);
    return true;
}

void DemoRecorder::Close()
{
    if (mFile != nullptr)
        std::fclose(mFile);
    mFile = nullptr;
}

// Does nothing while no file is open, so the Write methods can be called without asking IsOpen
// first.
void DemoRecorder::WriteLine(const vpwString& theLine)
{
    if (mFile == nullptr)
        return;
    std::fputs(theLine.Text(), mFile);
    std::fputc('\n', mFile);
    std::fflush(mFile);
}

void DemoRecorder::WriteSeed(uint32_t theSeed)
{
    vpwString line;
    line.Format(32, "seed %u", theSeed);
    WriteLine(line);
}

void DemoRecorder::WriteSetting(const char* theName, const char* theValue)
{
    // A line end inside a value would break the line structure; values are numbers and host names.
    vpwString value;
    // Each line end character becomes one space, so a carriage return with a line feed gives two.
    // theValue must not be null.
    for (const char* c = theValue; *c != 0; ++c)
        value.Append(*c == '\n' || *c == '\r' ? ' ' : *c);
    WriteLine(vpwString("setting ") + theName + " " + value);
}

void DemoRecorder::WriteEvent(int32_t theUpdate, const InputEvent& theEvent)
{
    WriteLine(DemoFile::EventLine(theUpdate, theEvent));
}

// Written at the end of Run. A recording cut short by a crash has no such line, and End then stays
// -1 when it is parsed.
void DemoRecorder::WriteEnd(int32_t theUpdate)
{
    vpwString line;
    line.Format(32, "end %d", theUpdate);
    WriteLine(line);
}

void DemoRecorder::WriteLoaded(int32_t theUpdate)
{
    vpwString line;
    line.Format(32, "loaded %d", theUpdate);
    WriteLine(line);
}

} // namespace Rada
