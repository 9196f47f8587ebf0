/*
 * Runs one SDL window and turns SDL's events into the program's own. Init starts SDL's video and
 * event services, CreateMainWindow then makes a hidden window and sets up the picture on it, and
 * ShowMainWindow brings it up. Present and the mouse mapping both go through the same
 * WindowPicture, so positions match what is shown. PollEvent translates SDL events into a queue
 * and hands them out one at a time; events that may have spoiled the window's contents also mark
 * the picture stale.
 */
#include "platform/SdlPlatform.h"

#include "input/KeyCode.h"
#include "input/MouseButton.h"
#include "platform/TextEncoding.h"
#include "platform/WindowPicture.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace Rada
{

// Keeps the SDL types out of the header. Window and Picture belong together: DestroyMainWindow
// takes both down, and Picture is set up on Window.
struct SdlPlatform::State
{
    bool Initialised = false;
    SDL_Window* Window = nullptr;
    WindowPicture Picture;
    // Changed only after SDL accepted the new mode; PollEvent uses it to decide whether a window
    // move is reported.
    bool FullScreen = false;
    // Indexed by the value of CursorKind. An entry is null before Init or when SDL could not make
    // that cursor, so users check for null.
    SDL_Cursor* Cursors[4] = {};
    CursorKind Cursor = CURSOR_POINTER;
};

SdlPlatform::SdlPlatform() : mState(std::make_unique<State>()) {}

SdlPlatform::~SdlPlatform()
{
    // The window and cursors must go while the video service still runs, so the service is shut
    // down last.
    DestroyMainWindow();
    for (SDL_Cursor*& cursor : mState->Cursors)
        if (cursor != nullptr)
            SDL_FreeCursor(cursor);
    // SDL counts the starts of a subsystem. Init starts it at most once successfully, and this one
    // quit balances that.
    if (mState->Initialised)
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlPlatform::Init(vpwString& theError)
{
    // A repeated call must not start the subsystems again, or the single quit in the destructor
    // would leave them running.
    if (mState->Initialised)
        return true;
    // SIGINT and SIGTERM are the program's own (TerminationSignals), not a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Without acceleration the picture goes into the window's own pixels;
    // left to itself, SDL would put those pixels on an OpenGL texture and
    // load a GL driver (often itself a software rasteriser) to show them.
    // The accelerated renderer does not use the window's pixels and keeps GL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The signal hint has to be set before this call, because SDL installs its handlers while the
    // event service starts.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    {
        theError = SDL_GetError();
        return false;
    }
    mState->Initialised = true;
    // The idle pause exists so that the desktop's screen saver can start.
    SDL_EnableScreenSaver();
    // The order matters: SetCursorKind uses the CursorKind value as the index, so entry 0 is shown
    // for kind 0, and so on.
    const SDL_SystemCursor kinds[4] = {SDL_SYSTEM_CURSOR_ARROW, SDL_SYSTEM_CURSOR_HAND,
                                       SDL_SYSTEM_CURSOR_SIZEALL, SDL_SYSTEM_CURSOR_IBEAM};
    // A cursor that cannot be made does not fail Init; its null entry makes SetCursorKind leave
    // the current cursor alone.
    for (int i = 0; i < 4; ++i)
        mState->Cursors[i] = SDL_CreateSystemCursor(kinds[i]);
    return true;
}

bool SdlPlatform::IsHeadless() const
{
    // The driver name is null while no video service runs, so the answer is true before Init as
    // well.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver == nullptr || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0;
}

// [SECTION] Window

bool SdlPlatform::CreateMainWindow(const WindowSpec& theSpec, vpwString& theError)
{
    DestroyMainWindow();
    int32_t x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    SDL_Rect area;
    // In full screen, or when the work area is unknown, the position stays centred in both
    // directions.
    if (theSpec.Windowed && SDL_GetDisplayUsableBounds(0, &area) == 0)
    {
        // PreferredX alone selects the default place; PreferredY is then not looked at.
        if (theSpec.PreferredX == -1)
        {
            // Example: for a work area of 1920 x 1040 at 0, 0 and a window of 800 x 600, x is 1120
            // / 2 = 560 and y is 440 * 0.382, cut to 168. The maximum with 0 keeps the top edge of
            // a window taller than the area at the area's top.
            x = area.x + (area.w - theSpec.Width) / 2;
            y = area.y + static_cast<int32_t>(std::max(0, area.h - theSpec.Height) * 0.382);
        }
        else
        {
            // Keep at least 4 pixels of the window inside the work area on every side.
            x = std::clamp(theSpec.PreferredX, area.x + 4 - theSpec.Width, area.x + area.w - 4);
            // Example: with a work area 1040 high starting at 0 and a window 600 high, y is held
            // between -596 and 1036.
            y = std::clamp(theSpec.PreferredY, area.y + 4 - theSpec.Height, area.y + area.h - 4);
        }
    }
    // Hidden until ShowMainWindow, so that the picture can be set up before anything appears.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN;
    if (!theSpec.Windowed)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    std::string title = ToUtf8(theSpec.Title.Text());
    mState->Window = SDL_CreateWindow(title.c_str(), x, y, theSpec.Width, theSpec.Height, flags);
    if (mState->Window == nullptr)
    {
        theError = SDL_GetError();
        return false;
    }
    if (!mState->Picture.Create(mState->Window, theSpec.Width, theSpec.Height, theSpec.Accelerated,
                                theSpec.WaitForVSync, theError))
    {
        // Removes the window too, so that HasWindow never answers true for a window without a
        // working picture.
        DestroyMainWindow();
        return false;
    }
    mState->FullScreen = !theSpec.Windowed;
    // Asks SDL for text input events, from which PollEvent makes the Char events of printable
    // characters.
    SDL_StartTextInput();
    return true;
}

void SdlPlatform::DestroyMainWindow()
{
    // The picture goes first, as it was created on the window. This also runs when nothing was
    // created yet (CreateMainWindow starts with it), so Destroy must accept an unused picture.
    mState->Picture.Destroy();
    if (mState->Window != nullptr)
        SDL_DestroyWindow(mState->Window);
    mState->Window = nullptr;
}

bool SdlPlatform::HasWindow() const
{
    return mState->Window != nullptr;
}

void SdlPlatform::ShowMainWindow()
{
    if (mState->Window == nullptr)
        return;
    SDL_ShowWindow(mState->Window);
    SDL_RaiseWindow(mState->Window);
    mState->Picture.MarkStale();
}

void SdlPlatform::HideMainWindow()
{
    if (mState->Window != nullptr)
        SDL_HideWindow(mState->Window);
}

void SdlPlatform::MinimizeMainWindow()
{
    if (mState->Window != nullptr)
        SDL_MinimizeWindow(mState->Window);
}

bool SdlPlatform::SetFullScreen(bool theFullScreen)
{
    if (mState->Window == nullptr)
        return false;
    // On failure FullScreen keeps its old value and so still describes the window.
    if (SDL_SetWindowFullscreen(mState->Window, theFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        return false;
    mState->FullScreen = theFullScreen;
    mState->Picture.MarkStale();
    return true;
}

void SdlPlatform::GetWindowPosition(int32_t& theX, int32_t& theY)
{
    // Without a window the caller's values stay untouched.
    if (mState->Window != nullptr)
        SDL_GetWindowPosition(mState->Window, &theX, &theY);
}

bool SdlPlatform::GetDesktopSize(int32_t& theWidth, int32_t& theHeight)
{
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0)
        return false;
    theWidth = mode.w;
    theHeight = mode.h;
    return true;
}

int32_t SdlPlatform::RefreshRate()
{
    SDL_DisplayMode mode;
    int32_t rate = SDL_GetDesktopDisplayMode(0, &mode) == 0 ? mode.refresh_rate : 0;
    // An unknown rate counts as 0 and comes out as 60, and 144 comes out as 100, so callers get a
    // value from 60 to 100 and never 0.
    return std::clamp(rate, 60, 100);
}

bool SdlPlatform::Present(const uint32_t* thePixels, int32_t theWidth, int32_t theHeight,
                          const std::vector<Rect>& theAreas)
{
    return mState->Picture.Present(thePixels, theWidth, theHeight, theAreas);
}

bool SdlPlatform::ReadShownPicture(std::vector<uint32_t>& thePixels)
{
    return mState->Picture.Read(thePixels);
}

// [SECTION] Events

int32_t SdlPlatform::VirtualKey(int32_t theSdlKey)
{
    // SDL names letter keys by their lower-case character, virtual-key codes by the upper-case
    // one: SDLK_c gives 'A' + 2 = 'C', with or without Shift.
    if (theSdlKey >= SDLK_a && theSdlKey <= SDLK_z)
        return 'A' + (theSdlKey - SDLK_a);
    if (theSdlKey >= SDLK_0 && theSdlKey <= SDLK_9)
        return theSdlKey;
    if (theSdlKey >= SDLK_F1 && theSdlKey <= SDLK_F12)
        return KEY_F1 + (theSdlKey - SDLK_F1);
    // SDL numbers the keypad 1 to 9 and then 0, so keypad 0 cannot join this range and has its own
    // case below.
    if (theSdlKey >= SDLK_KP_1 && theSdlKey <= SDLK_KP_9)
        return KEY_NUMPAD0 + 1 + (theSdlKey - SDLK_KP_1);
    switch (theSdlKey)
    {
    case SDLK_BACKSPACE:
        return KEY_BACK;
    case SDLK_TAB:
        return KEY_TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return KEY_RETURN;
    // Left and right modifier keys share one code; receivers cannot tell them apart.
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return KEY_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return KEY_CONTROL;
    case SDLK_LALT:
    case SDLK_RALT:
        return KEY_MENU;
    case SDLK_PAUSE:
        return KEY_PAUSE;
    case SDLK_ESCAPE:
        return KEY_ESCAPE;
    case SDLK_SPACE:
        return KEY_SPACE;
    case SDLK_PAGEUP:
        return KEY_PRIOR;
    case SDLK_PAGEDOWN:
        return KEY_NEXT;
    case SDLK_END:
        return KEY_END;
    case SDLK_HOME:
        return KEY_HOME;
    case SDLK_LEFT:
        return KEY_LEFT;
    case SDLK_UP:
        return KEY_UP;
    case SDLK_RIGHT:
        return KEY_RIGHT;
    case SDLK_DOWN:
        return KEY_DOWN;
    case SDLK_INSERT:
        return KEY_INSERT;
    case SDLK_DELETE:
        return KEY_DELETE;
    case SDLK_KP_0:
        return KEY_NUMPAD0;
    case SDLK_KP_MULTIPLY:
        return KEY_MULTIPLY;
    case SDLK_KP_PLUS:
        return KEY_ADD;
    case SDLK_KP_MINUS:
        return KEY_SUBTRACT;
    case SDLK_KP_PERIOD:
        return KEY_DECIMAL;
    case SDLK_KP_DIVIDE:
        return KEY_DIVIDE;
    default:
        // Punctuation keys, among others, end here. PollEvent sends no KeyDown or KeyUp for them,
        // but their characters still arrive as text input.
        return 0;
    }
}

namespace
{

// The click code of a button press (MouseButton.h).
int32_t ClickCode(const SDL_MouseButtonEvent& theButton)
{
    // A third click counts as a new single click, as on the desktop we copy.
    int32_t count = theButton.clicks % 2 == 0 ? 2 : 1;
    // SDL's clicks of 1, 2, 3, 4 have become counts of 1, 2, 1, 2. The two-argument ClickCode
    // below is the one from MouseButton.h, not this function.
    switch (theButton.button)
    {
    case SDL_BUTTON_LEFT:
        return ClickCode(MouseButton::Left, count);
    case SDL_BUTTON_RIGHT:
        return ClickCode(MouseButton::Right, count);
    case SDL_BUTTON_MIDDLE:
        return ClickCode(MouseButton::Middle, count);
    // Further buttons, such as those on the side of a mouse, give 0, which PollEvent takes as
    // "ignore".
    default:
        return 0;
    }
}

} // namespace

bool SdlPlatform::PollEvent(InputEvent& theEvent)
{
    SDL_Event event;
    // One SDL event can yield no, one or several input events. SDL is asked again only when the
    // queue is empty, so the events of one key press come out in order over several calls, and SDL
    // events without a translation are skipped without ending the poll.
    while (mPending.empty() && SDL_PollEvent(&event))
    {
        switch (event.type)
        {
        case SDL_QUIT:
            mPending.push_back({InputKind::Close});
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event)
            {
            // For the last window SDL normally follows this with SDL_QUIT, so one click on the
            // close button can arrive as two Close events.
            case SDL_WINDOWEVENT_CLOSE:
                mPending.push_back({InputKind::Close});
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                mPending.push_back({InputKind::FocusGained});
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                mPending.push_back({InputKind::FocusLost});
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                mPending.push_back({InputKind::Minimised, 0, 0, 1});
                break;
            // SDL also sends this when a maximised window returns to its normal size, so a
            // Minimised event with 0 can come without an earlier one with 1.
            case SDL_WINDOWEVENT_RESTORED:
                mState->Picture.MarkStale();
                mPending.push_back({InputKind::Minimised, 0, 0, 0});
                break;
            case SDL_WINDOWEVENT_LEAVE:
                mPending.push_back({InputKind::MouseExit});
                break;
            case SDL_WINDOWEVENT_MOVED:
                // Full-screen moves are dropped, so receivers see only positions of the window as
                // a window.
                if (!mState->FullScreen)
                    mPending.push_back({InputKind::Moved, event.window.data1, event.window.data2});
                break;
            case SDL_WINDOWEVENT_EXPOSED:
            // The Exposed event tells the application to present again, as the old contents may be
            // gone or have the wrong size.
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                mState->Picture.MarkStale();
                mPending.push_back({InputKind::Exposed});
                break;
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED:
                mState->Picture.MarkStale();
                break;
            default:
                break;
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // SDL reports here that the renderer's texture contents, or the whole device, were
            // lost, so the picture has to be sent afresh.
            mState->Picture.TexturesLost();
            mPending.push_back({InputKind::Exposed});
            break;
        case SDL_MOUSEMOTION:
        {
            // Example: an 800 x 600 picture in a 1600 x 1200 window is scaled by 2, so window
            // position 400, 300 becomes picture pixel 200, 150.
            const Point at = mState->Picture.Placement().ToPicture(event.motion.x, event.motion.y);
            mPending.push_back({InputKind::MouseMove, at.mX, at.mY});
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (int32_t code = ClickCode(event.button); code != 0)
            {
                const Point at = mState->Picture.Placement().ToPicture(event.button.x, event.button.y);
                mPending.push_back(
                    {event.type == SDL_MOUSEBUTTONDOWN ? InputKind::MouseDown : InputKind::MouseUp, at.mX,
                     at.mY, code});
            }
            break;
        case SDL_MOUSEWHEEL:
            // Each wheel step counts 120, so a y of -2 gives -240. Sideways movement is not used.
            mPending.push_back({InputKind::MouseWheel, 0, 0, event.wheel.y * 120});
            break;
        case SDL_KEYDOWN:
        {
            SDL_Keycode key = event.key.keysym.sym;
            Uint16 mod = event.key.keysym.mod;
            // Alt+Enter becomes a mode switch and sends no KeyDown or Char. Repeats are swallowed
            // as well; otherwise holding the keys would keep switching back and forth.
            if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (mod & KMOD_ALT) != 0)
            {
                if (!event.key.repeat)
                    mPending.push_back({InputKind::ToggleScreenMode});
                break;
            }
            // KeyDown is queued before its Char. Example: Ctrl+C gives KeyDown 67, then Char 67 -
            // 65 + 1 = 3; Enter gives KeyDown 13, then Char 13. Repeats of a held key pass through
            // as further pairs.
            int32_t vk = VirtualKey(key);
            if (vk != 0)
                mPending.push_back({InputKind::KeyDown, 0, 0, vk});
            // Keys that type a control character, as the desktop we copy reports them.
            if ((mod & KMOD_CTRL) != 0 && vk >= 'A' && vk <= 'Z')
                mPending.push_back({InputKind::Char, 0, 0, vk - 'A' + 1});
            else if (vk == 8 || vk == 9 || vk == 13 || vk == 27)
                mPending.push_back({InputKind::Char, 0, 0, vk});
            break;
        }
        case SDL_KEYUP:
            if (int32_t vk = VirtualKey(event.key.keysym.sym); vk != 0)
                mPending.push_back({InputKind::KeyUp, 0, 0, vk});
            break;
        case SDL_TEXTINPUT:
            // One SDL event may carry several characters, and each becomes its own Char. The cast
            // keeps bytes above 127 positive: 0xE9 arrives as 233, not as -23 where char is
            // signed.
            for (char c : TypedFromUtf8(event.text.text))
                mPending.push_back({InputKind::Char, 0, 0, static_cast<unsigned char>(c)});
            break;
        default:
            break;
        }
    }
    if (mPending.empty())
        return false;
    theEvent = mPending.front();
    mPending.pop_front();
    return true;
}

// [SECTION] Desktop services

int32_t SdlPlatform::ShowMessageBox(const char* theText, const char* theCaption, MessageIcon theIcon,
                                    const std::vector<const char*>& theButtons, int32_t theDefault)
{
    // Usable even before Init, for instance to report that Init failed.
    if (!mState->Initialised || IsHeadless())
    {
        std::fprintf(stderr, "%s: %s\n", theCaption != nullptr ? theCaption : "",
                     theText != nullptr ? theText : "");
        return theDefault;
    }
    std::string text = ToUtf8(theText), caption = ToUtf8(theCaption);
    std::vector<std::string> labels;
    for (const char* label : theButtons)
        labels.push_back(ToUtf8(label));
    // The buttons point into the strings of labels, so labels must be complete before the first
    // pointer is taken and must outlive the SDL call. Adding a label later could move the strings
    // and leave the pointers dangling.
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (size_t i = 0; i < labels.size(); ++i)
    {
        Uint32 flags = static_cast<int32_t>(i) == theDefault ? SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT : 0;
        // The button's id is its index in theButtons, which is why chosen can be returned as it
        // is.
        buttons.push_back({flags, static_cast<int>(i), labels[i].c_str()});
    }
    Uint32 flags = theIcon == MessageIcon::Error     ? SDL_MESSAGEBOX_ERROR
                   : theIcon == MessageIcon::Warning ? SDL_MESSAGEBOX_WARNING
                                                     : SDL_MESSAGEBOX_INFORMATION;
    SDL_MessageBoxData data{
        flags,          mState->Window, caption.c_str(), text.c_str(), static_cast<int>(buttons.size()),
        buttons.data(), nullptr};
    int chosen = -1;
    // SDL leaves -1 when the box was closed without a button. That counts like a failed box: the
    // text goes to standard error and the default is the answer.
    if (SDL_ShowMessageBox(&data, &chosen) != 0 || chosen < 0)
    {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
        return theDefault;
    }
    return chosen;
}

void SdlPlatform::SetCursorKind(CursorKind theKind)
{
    // Kinds outside 0 to 3 use the nearest entry, so the array is never read out of bounds.
    int32_t index = std::clamp(static_cast<int32_t>(theKind), 0, 3);
    mState->Cursor = theKind;
    if (mState->Cursors[index] != nullptr)
        SDL_SetCursor(mState->Cursors[index]);
}

void SdlPlatform::ShowSystemCursor(bool theShow)
{
    SDL_ShowCursor(theShow ? SDL_ENABLE : SDL_DISABLE);
}

vpwString SdlPlatform::GetClipboardText()
{
    char* text = SDL_GetClipboardText();
    if (text == nullptr)
        return vpwString();
    // SDL hands over ownership of the text, so it is converted first and then given back through
    // SDL_free.
    vpwString result(FromUtf8(text).c_str());
    SDL_free(text);
    return result;
}

void SdlPlatform::SetClipboardText(const vpwString& theText)
{
    // The converted string is a temporary that lives until the end of this statement, which is
    // long enough for the call.
    SDL_SetClipboardText(ToUtf8(theText.Text()).c_str());
}

} // namespace Rada
