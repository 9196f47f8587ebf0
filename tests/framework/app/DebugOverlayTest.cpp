// The debug overlay: F3 shows the frames per second, F4 the mouse position,
// written in the application's overlay font on a black box at the top left;
// nothing without a font. Frames are timed with an injected clock.
#include "app/RadaAppBase.h"
#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "widgets/Widget.h"

#include "support/FakeClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace Rada;

constexpr uint32_t GREY = 0xFF808080u, BLACK = 0xFF000000u;

// Every character 2 wide, height 4; remembers the texts it is asked to draw.
class RecordingFont : public Font
{
public:
    RecordingFont()
    {
        mAscent = 3;
        mHeight = 4;
    }
    int32_t CharWidth(uint8_t) override { return 2; }
    void DrawString(Graphics*, int32_t, int32_t, std::string_view theText, const Color&, const Rect&) override
    {
        mTexts.emplace_back(theText);
    }
    Font* Duplicate() const override { return new RecordingFont(*this); }
    std::vector<std::string> mTexts;
};

struct OverlayApp : public RadaAppBase
{
    explicit OverlayApp(FakeClock* theClock)
    {
        SetClock(theClock);
        mLoadingFinishedHandled = true;
        mScreenImage = MemoryImage(40, 20);
        mScreenImage.Fill(GREY);
    }
    void Key(int32_t theKey, bool theDown)
    {
        HandleEvent(InputEvent{theDown ? InputKind::KeyDown : InputKind::KeyUp, 0, 0, theKey});
    }
    void Press(int32_t theKey)
    {
        Key(theKey, true);
        Key(theKey, false);
    }
    void DebugKeysOn()
    {
        Key(KEY_CONTROL, true);
        Key(KEY_SHIFT, true);
        Press('D');
        Key(KEY_SHIFT, false);
        Key(KEY_CONTROL, false);
    }
};

constexpr int32_t F3 = KEY_F1 + 2, F4 = KEY_F1 + 3;

TEST(DebugOverlay, ShowsFramesPerSecondOrTheMousePosition)
{
    struct Case
    {
        const char* What;
        std::vector<int32_t> Keys;
        const char* Text; // null: no overlay
    } cases[] = {
        {"F3 shows the frames per second", {F3}, "FPS: 10"},
        {"F4 turns it on in its last mode", {F4}, "FPS: 10"},
        {"F4 switches an open overlay to the mouse", {F3, F4}, "12,7"},
        {"F4 on an open overlay switches it", {F4, F4}, "12,7"},
        {"F4 switches back", {F3, F4, F4}, "FPS: 10"},
        {"hidden and shown again, it keeps its mode", {F3, F4, F3, F3}, "12,7"},
        {"F3 again hides it", {F3, F3}, nullptr},
        {"off by default", {}, nullptr},
    };
    for (const Case& c : cases)
    {
        FakeClock clock;
        OverlayApp app(&clock);
        RecordingFont font;
        app.mOverlayFont = &font;
        app.DebugKeysOn();
        app.HandleEvent(InputEvent{InputKind::MouseMove, 12, 7, 0});
        for (int32_t key : c.Keys)
            app.Press(key);
        // Eleven frames 100 ms apart: ten frames in the last second.
        for (int32_t frame = 0; frame <= 10; ++frame)
        {
            font.mTexts.clear();
            app.Draw();
            clock.mNow += 100;
        }
        if (c.Text == nullptr)
        {
            EXPECT_TRUE(font.mTexts.empty()) << c.What;
            EXPECT_EQ(app.mScreenImage.GetPixel(0, 0), GREY) << c.What;
            continue;
        }
        ASSERT_EQ(font.mTexts, std::vector<std::string>{c.Text}) << c.What;
        // The box: the text's width plus a margin of 2 on each side.
        int32_t boxWidth = 2 * static_cast<int32_t>(std::string(c.Text).size()) + 4;
        EXPECT_EQ(app.mScreenImage.GetPixel(boxWidth - 1, 7), BLACK) << c.What;
        EXPECT_EQ(app.mScreenImage.GetPixel(boxWidth, 7), GREY) << c.What;
        EXPECT_EQ(app.mScreenImage.GetPixel(0, 8), GREY) << c.What;
    }
}

TEST(DebugOverlay, NothingWithoutAFont)
{
    FakeClock clock;
    OverlayApp app(&clock);
    app.DebugKeysOn();
    app.Press(F3);
    app.Draw();
    EXPECT_EQ(app.mScreenImage.GetPixel(0, 0), GREY);
}

} // namespace
