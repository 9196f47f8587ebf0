// RadaAppBase, demo recording and playback: choosing the demo file at
// start-up, feeding recorded input to the widgets update by update, the
// playback keys, and the screenshots a demo asks for.
#include "app/RadaAppBase.h"

#include "image/PngWriter.h"
#include "widgets/WidgetManager.h"

#include "vpwErrorCodes.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace Rada
{

vpwString RadaAppBase::DemoFileName(int32_t theNumber) const
{
    vpwString name;
    name.Format(32, "%d.dmo", theNumber);
    return mDataFolder + "/" + name;
}

// A file named on the command line wins over a number, and a number over demo.dmo. Play is tested
// first, so with both switches given nothing is recorded. Returns true when neither is given, and
// false when the file can't be loaded or opened.
bool RadaAppBase::OpenDemo()
{
    const CommandLine& line = mCommandLine;
    vpwString file = line.DemoFile.IsEmpty() ? mDataFolder + "/demo.dmo" : ResolveAgainstStart(line.DemoFile);
    if (line.Play)
    {
        if (line.PlayNumber > 0 && line.DemoFile.IsEmpty())
            file = DemoFileName(line.PlayNumber);
        if (!mDemo.Load(file.Text()))
        {
            MessageBox((vpwString("Demo file ") + file + ": " + mDemo.Error()).Text(), mProductName.Text(),
                       MB_OK | MB_ICONERROR);
            return false;
        }
        // The demo's own folder is passed on, so relative screenshot names resolve beside the demo
        // file.
        StartPlayback(std::move(mDemo), std::filesystem::path(file.Text()).parent_path().string().c_str());
        return true;
    }
    if (line.Record)
    {
        if (line.RecordFiles > 0 && line.DemoFile.IsEmpty())
        {
            // Rotate: the first number without a file, else the oldest file.
            std::error_code error;
            // With RecordFiles at 3 and files 1 and 2 present, 3 is chosen; with all three
            // present, the one written longest ago. A file whose time can't be read is passed
            // over, and 1 stands if none can be.
            int32_t chosen = 1;
            std::filesystem::file_time_type oldest = std::filesystem::file_time_type::max();
            for (int32_t number = 1; number <= line.RecordFiles; ++number)
            {
                std::filesystem::path path(DemoFileName(number).Text());
                if (!std::filesystem::exists(path, error))
                {
                    chosen = number;
                    break;
                }
                auto time = std::filesystem::last_write_time(path, error);
                if (!error && time < oldest)
                {
                    oldest = time;
                    chosen = number;
                }
            }
            file = DemoFileName(chosen);
        }
        if (!mRecorder.Open(file.Text()))
        {
            MessageBox((vpwString("Can't write the demo file ") + file).Text(), mProductName.Text(),
                       MB_OK | MB_ICONERROR);
            return false;
        }
    }
    return true;
}

// Returns true for a playback key even when it changes nothing, such as "N" while not paused or a
// jump to an update already passed.
bool RadaAppBase::PlaybackKey(char theChar)
{
    switch (theChar)
    {
    case '+':
        mSpeedFactor *= 1.5;
        break;
    case '-':
        // The inverse of the 1.5 step, so "+" followed by "-" comes back to the former speed.
        mSpeedFactor *= 2.0 / 3.0;
        break;
    case '=':
        mSpeedFactor = 1.0;
        break;
    case 'p':
    case 'P':
        mPlaybackPaused = !mPlaybackPaused;
        // Without the restart, the time spent paused could be made up by a burst of updates.
        RestartUpdateClock();
        break;
    case 'n':
    case 'N':
        if (mPlaybackPaused)
            FastForwardTo(mUpdateCount + 1);
        break;
    case 'm':
    case 'M':
        // Markers at or before the current update are skipped because FastForwardTo would not move
        // for them. The first match is the nearest one as long as the entries are in ascending
        // order of Update.
        for (size_t i = mDemoNext; i < mDemo.Entries.size(); ++i)
            if (mDemo.Entries[i].Kind == DemoFile::EntryKind::Screenshot &&
                mDemo.Entries[i].Update > mUpdateCount)
            {
                FastForwardTo(mDemo.Entries[i].Update);
                break;
            }
        break;
    default:
        if (theChar >= '1' && theChar <= '9')
        {
            // Without a recorded end the last entry stands for it.
            int32_t end = mDemo.End >= 0          ? mDemo.End
                          : mDemo.Entries.empty() ? 0
                                                  : mDemo.Entries.back().Update;
            // At 10 ms an update one step is 1000 updates, so with the end at 6000 "3" jumps to
            // update 3000. The lower bound of 1 prevents a division by zero.
            FastForwardTo(end - (theChar - '0') * (PLAYBACK_JUMP_MS / std::max(1, mUpdateIntervalMs)));
            break;
        }
        return false;
    }
    return true;
}

// mUpdateCount is not reset: the entries are matched against it as it stands.
void RadaAppBase::StartPlayback(DemoFile theDemo, const vpwString& theFolder)
{
    mDemo = std::move(theDemo);
    mDemoNext = 0;
    mDemoFolder = theFolder;
    mPlayback = true;
}

void RadaAppBase::FastForwardTo(int32_t theUpdate)
{
    if (theUpdate <= mUpdateCount)
        return;
    // UpdateStep may refuse to run, for instance at the demo's end, and the loop must then stop or
    // it would spin forever.
    while (mUpdateCount < theUpdate && !mShuttingDown && UpdateStep())
    {
    }
    // Show where playback stands; the loop goes on from now, not catching up.
    mDrawPending = true;
    Draw();
    RestartUpdateClock();
}

// Runs the entries that are due, in file order. At update 120, entries for 118 and 120 run and one
// for 125 waits. The test looks at the next entry alone, so one with a later update holds back
// those behind it.
void RadaAppBase::RunDemoEntries()
{
    while (mDemoNext < mDemo.Entries.size() && mDemo.Entries[mDemoNext].Update <= mUpdateCount &&
           !mShuttingDown)
    {
        // mDemoNext moves on before the entry is handled, so a nested call during the handling
        // continues with the following entry. The reference needs mDemo.Entries to stay unchanged
        // until the switch is done.
        const DemoFile::Entry& entry = mDemo.Entries[mDemoNext++];
        switch (entry.Kind)
        {
        case DemoFile::EntryKind::Event:
            DispatchInput(entry.Event);
            break;
        case DemoFile::EntryKind::Screenshot:
        {
            std::filesystem::path path(entry.File.Text());
            if (path.is_relative())
                path = std::filesystem::path(mDemoFolder.Text()) / path;
            // Draw what the updates so far produced, then keep it.
            mDrawPending = true;
            Draw();
            // A failed write is reported on stderr and playback goes on.
            if (WriteScreenshot(path.string().c_str()) != ERR_OK)
                std::fprintf(stderr, "Demo: can't write screenshot %s\n", path.string().c_str());
            break;
        }
        case DemoFile::EntryKind::Quit:
            Shutdown();
            break;
        }
    }
}

// Saves the back buffer as it stands without drawing first; a caller that needs the latest state
// calls Draw before, as RunDemoEntries does.
int32_t RadaAppBase::WriteScreenshot(const char* theFileName)
{
    std::filesystem::path path(theFileName);
    std::error_code error;
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), error);
    return PngWriter::Write(theFileName, mScreenImage.GetBits(), mScreenImage.GetWidth(),
                            mScreenImage.GetHeight());
}

} // namespace Rada
