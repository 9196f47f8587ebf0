// RadaAppBase, debug keys and overlay: Ctrl+Shift+D switches the debug keys
// on; they time updates and draws, show frames per second or the mouse
// position, switch 3D mode, write screenshots and the image list.
#include "app/RadaAppBase.h"

#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "platform/UserFolders.h"
#include "widgets/WidgetManager.h"

#include <filesystem>
#include <fstream>

namespace Rada
{

// The Ctrl+Shift+D test stands before the mDebugKeys test, otherwise the keys could not be
// switched on. While they are off, other keys return false.
bool RadaAppBase::DebugKey(int32_t theKey)
{
    bool control = mWidgetManager->IsKeyDown(KEY_CONTROL), shift = mWidgetManager->IsKeyDown(KEY_SHIFT);
    if (theKey == 'D' && control && shift)
    {
        mDebugKeys = !mDebugKeys;
        return true;
    }
    if (!mDebugKeys)
        return false;
    switch (theKey)
    {
    case KEY_F2:
        if (!mPerfTiming)
        {
            mPerfTiming = true;
            mPerfStart = Now();
            mPerfUpdates = mPerfDraws = 0;
        }
        else
        {
            mPerfTiming = false;
            vpwString results;
            // The elapsed time is taken before the message box opens, so reading the results
            // doesn't count. The unsigned difference stays right when the clock wraps: from
            // 4294967290 to 10 gives 16 ms.
            results.Format(160, "Time: %u ms\r\nUpdates: %d\r\nDraws: %d", Now() - mPerfStart, mPerfUpdates,
                           mPerfDraws);
            MessageBox(results.Text(), "Perf Results", MB_OK);
        }
        return true;
    case KEY_F3:
        mOverlay = !mOverlay;
        // The widgets must paint again so that the area under the overlay box is restored when it
        // goes off.
        mWidgetManager->MarkAllDirty();
        mFullRedraw = true;
        return true;
    case KEY_F4:
        // With the overlay on, F4 swaps between frame rate and mouse position. With it off, F4
        // brings it back with the content it had last.
        mOverlayShowsMouse = mOverlay ? !mOverlayShowsMouse : mOverlayShowsMouse;
        mOverlay = true;
        mFullRedraw = true;
        return true;
    case KEY_F8:
    {
        SetScreenMode(mWindowed, !mHardware3D);
        vpwString text;
        // mHardware3D is read again after SetScreenMode, so the text reports the mode now set, not
        // the one asked for.
        text.Format(32, "3D-Mode: %s", mHardware3D ? "ON" : "OFF");
        MessageBox(text.Text(), "Mode Switch", MB_OK);
        return true;
    }
    case KEY_F9:
    {
        vpwString text;
        // Four bytes a pixel: a 640 by 480 buffer gives 1200 KB.
        text.Format(96, "Back buffer: %d KB",
                    static_cast<int32_t>(mScreenImage.GetWidth() * mScreenImage.GetHeight() * 4 / 1024));
        MessageBox(text.Text(), "Memory Usage", MB_OK);
        return true;
    }
    case KEY_F10:
    {
        vpwString folder = mDataFolder + "/_screenshots";
        UserFolders::MakeFolders(folder.Text());
        std::error_code error;
        int32_t number = 0;
        vpwString name;
        // Takes the lowest free number: with 0.png and 2.png present it writes 1.png. If the check
        // itself fails, exists returns false and the loop ends.
        do
        {
            name.Format(32, "/%d.png", number++);
        } while (std::filesystem::exists((folder + name).Text(), error));
        WriteScreenshot((folder + name).Text());
        return true;
    }
    case KEY_F11:
    {
        vpwString folder = mDataFolder + "/_dump";
        UserFolders::MakeFolders(folder.Text());
        std::string html = "<html><body><table>\n";
        WriteImageList(html);
        html += "</table></body></html>\n";
        std::ofstream((folder + "/imagelist.html").Text(), std::ios::binary) << html;
        return true;
    }
    case 'R':
        if (!shift)
            return false;
        ReloadTunables();
        return true;
    default:
        return false;
    }
}

// The first call just sets the start time, as no interval lies before it. After that the figure
// changes once at least 1000 ms have passed, scaled to the real time: 61 frames in 1016 ms give
// 61000 / 1016 = 60.
void RadaAppBase::CountFrame(uint32_t theNow)
{
    if (!mFpsStarted)
    {
        mFpsStarted = true;
        mFpsStart = theNow;
        return;
    }
    ++mFpsFrames;
    uint32_t elapsed = theNow - mFpsStart;
    if (elapsed >= 1000)
    {
        mFps = static_cast<int32_t>(mFpsFrames * 1000 / elapsed);
        mFpsFrames = 0;
        mFpsStart = theNow;
    }
}

void RadaAppBase::DrawOverlay(Graphics& theGraphics)
{
    if (mOverlayFont == nullptr)
        return;
    vpwString text;
    if (mOverlayShowsMouse)
        text.Format(32, "%d,%d", mWidgetManager->MouseX(), mWidgetManager->MouseY());
    else
        text.Format(32, "FPS: %d", mFps);
    Graphics g(theGraphics);
    g.SetFont(mOverlayFont);
    g.SetColor(Color(0, 0, 0));
    // The box is drawn before the text, which it would otherwise cover. It adds the margin on both
    // sides: text 50 wide gets a box 54 wide.
    g.FillRect(0, 0, g.StringWidth(text.Text()) + 2 * OVERLAY_MARGIN,
               mOverlayFont->GetHeight() + 2 * OVERLAY_MARGIN);
    g.SetColor(Color(255, 255, 255));
    // The y passed is the baseline, hence the ascent added to the top margin.
    g.WriteString(text, OVERLAY_MARGIN, OVERLAY_MARGIN + mOverlayFont->GetAscent());
}

} // namespace Rada
