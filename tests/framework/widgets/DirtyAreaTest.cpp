// Drawing only what changed: the widget manager's dirty areas. Frames drawn
// one after another onto the same back buffer must equal a full redraw (no
// stale pixels where a widget was, under a see-through widget that changed,
// or where the areas reported to the window missed a change), and a small
// change must redraw a small area. Each test runs as well with the widgets
// up to the unclipped one as the backdrop, whose picture must follow every
// change of a widget in it (moved, changed, hidden, joining or leaving it).
#include "graphics/Graphics.h"
#include "graphics/MemoryImage.h"
#include "widgets/WidgetManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

using namespace Rada;

constexpr int32_t SCREEN_W = 200;
constexpr int32_t SCREEN_H = 150;

// Draws its picture at its origin; the picture's pixels depend on their place
// and the widget's look, so a pixel drawn from a stale state shows.
class Picture : public Widget
{
public:
    Picture(int32_t theWidth, int32_t theHeight, uint32_t theSeed, uint8_t theAlpha)
    {
        mImage.Create(theWidth, theHeight);
        SetLook(theSeed, theAlpha);
        Width = theWidth;
        Height = theHeight;
        HasAlpha = theAlpha != 255;
    }
    void SetLook(uint32_t theSeed, uint8_t theAlpha)
    {
        for (int32_t y = 0; y < mImage.GetHeight(); ++y)
            for (int32_t x = 0; x < mImage.GetWidth(); ++x)
            {
                uint32_t rgb =
                    (theSeed * 2654435761u + uint32_t(x) * 7919u + uint32_t(y) * 104729u) & 0xFFFFFFu;
                // A see-through hole in every sprite: what is behind it must be right too.
                uint32_t alpha = (theAlpha != 255 && (x + y) % 5 == 0) ? 0 : theAlpha;
                mImage.SetPixel(x, y, (alpha << 24) | rgb);
            }
        mImage.BitsChanged();
    }
    void Draw(Graphics* theGraphics) override { theGraphics->DrawImage(&mImage, 0, 0); }

private:
    MemoryImage mImage;
};

// Fills far beyond its own rectangle, as an unclipped widget may.
class Spill : public Widget
{
public:
    void Draw(Graphics* theGraphics) override
    {
        theGraphics->SetColor(Color(0, 200, 0, 100));
        theGraphics->FillRect(-10, -10, Width + 20, Height + 20);
    }
};

std::string Describe(const std::vector<Rect>& theAreas)
{
    std::string text;
    for (const Rect& r : theAreas)
        text += "(" + std::to_string(r.mX) + "," + std::to_string(r.mY) + " " + std::to_string(r.mWidth) +
                "x" + std::to_string(r.mHeight) + ")";
    return text;
}

class DirtyAreas : public ::testing::TestWithParam<bool>
{
protected:
    DirtyAreas()
    {
        mManager.SetScreenSize(SCREEN_W, SCREEN_H);
        for (MemoryImage* image : {&mBackBuffer, &mWindow})
        {
            image->Create(SCREEN_W, SCREEN_H);
            image->Fill(0xFF000000u);
        }
        mPanel.MoveTo(60, 40);
        mSpill.SetBounds(150, 100, 20, 20);
        mSpill.Clip = false;
        mSpill.HasAlpha = true;
        mA.MoveTo(10, 10);
        mB.MoveTo(100, 20);
        mC.MoveTo(70, 50);
        for (Widget* widget : std::initializer_list<Widget*>{&mBackground, &mPanel, &mSpill, &mA, &mB, &mC})
            mManager.Add(widget);
        if (GetParam())
            mManager.SetBackdrop(&mSpill);
        Frame();
    }

    // Draws a frame into the back buffer and copies the areas it reports
    // into the window picture, as the platform uploads them.
    bool Frame()
    {
        Graphics graphics(&mBackBuffer);
        bool drew = mManager.Draw(&graphics);
        for (const Rect& area : mManager.DrawnAreas())
            for (int32_t y = area.mY; y < area.mY + area.mHeight; ++y)
                for (int32_t x = area.mX; x < area.mX + area.mWidth; ++x)
                    mWindow.SetPixel(x, y, mBackBuffer.GetPixel(x, y));
        return drew;
    }

    // The first pixel where theImage differs from the whole screen drawn afresh, or "".
    // Every visible widget is painted back to front by hand: the manager's
    // own drawing, and its backdrop picture, play no part.
    std::string DifferenceFromFullRedraw(const MemoryImage& theImage)
    {
        MemoryImage fresh(SCREEN_W, SCREEN_H);
        fresh.Fill(0xFF000000u);
        std::vector<Rect> areas = mManager.DrawnAreas();
        for (Widget* widget : mManager.Widgets())
        {
            if (!widget->Visible)
                continue;
            Graphics graphics(&fresh);
            if (widget->Clip)
                graphics.ClipRect(widget->GetRect());
            graphics.Translate(widget->X, widget->Y);
            widget->Draw(&graphics);
        }
        for (int32_t y = 0; y < SCREEN_H; ++y)
            for (int32_t x = 0; x < SCREEN_W; ++x)
                if (theImage.GetPixel(x, y) != fresh.GetPixel(x, y))
                    return "pixel " + std::to_string(x) + "," + std::to_string(y) + " after drawing " +
                           Describe(areas);
        return "";
    }

    WidgetManager mManager{nullptr};
    MemoryImage mBackBuffer;
    MemoryImage mWindow;
    Picture mBackground{SCREEN_W, SCREEN_H, 1, 255};
    Picture mPanel{50, 40, 2, 255};
    Spill mSpill;
    Picture mA{20, 20, 3, 160};
    Picture mB{24, 16, 4, 200};
    Picture mC{16, 16, 5, 90};
};

TEST_P(DirtyAreas, FramesDrawnInTurnEqualAFullRedraw)
{
    struct Step
    {
        const char* What;
        std::function<void()> Act;
    } steps[] = {
        {"a small step, old and new place overlapping", [&] { mA.MoveTo(13, 11); }},
        {"a jump far away", [&] { mA.MoveTo(150, 10); }},
        {"b slides under a", [&] { mB.MoveTo(140, 14); }},
        {"a and b move together",
         [&]
         {
             mA.MoveTo(144, 18);
             mB.MoveTo(135, 8);
         }},
        {"a see-through widget changes its look in place",
         [&]
         {
             mC.SetLook(9, 90);
             mC.MarkDirty();
         }},
        {"c onto the edge of the opaque panel", [&] { mC.MoveTo(100, 70); }},
        {"the opaque panel moves from under c", [&] { mPanel.MoveTo(20, 90); }},
        {"c to the front over a",
         [&]
         {
             mC.MoveTo(145, 15);
             mManager.MoveToFront(&mA);
         }},
        {"a hidden", [&] { mA.SetVisible(false); }},
        {"a shown elsewhere",
         [&]
         {
             mA.MoveTo(30, 30);
             mA.SetVisible(true);
         }},
        {"b moved by its fields alone",
         [&]
         {
             mB.X = 40;
             mB.Y = 100;
         }},
        {"c hidden by its field alone", [&] { mC.Visible = false; }},
        {"b removed", [&] { mManager.Remove(&mB); }},
        {"b added again elsewhere",
         [&]
         {
             mB.MoveTo(5, 120);
             mManager.Add(&mB);
         }},
        {"a partly off the screen", [&] { mA.MoveTo(-8, 140); }},
        {"the unclipped widget moves", [&] { mSpill.MoveTo(20, 20); }},
        {"the unclipped widget changes", [&] { mSpill.MarkDirty(); }},
        {"a resized", [&] { mA.SetBounds(50, 50, 10, 30); }},
        {"b behind the panel", [&] { mManager.MoveBehind(&mB, &mPanel); }},
        {"b changes its look behind others",
         [&]
         {
             mB.SetLook(11, 120);
             mB.MarkDirty();
         }},
        {"b moves behind others", [&] { mB.MoveTo(65, 35); }},
        {"the opaque panel changes its look",
         [&]
         {
             mPanel.SetLook(12, 255);
             mPanel.MarkDirty();
         }},
        {"b hidden behind others", [&] { mB.SetVisible(false); }},
        {"b shown and brought to the front",
         [&]
         {
             mB.SetVisible(true);
             mManager.MoveToFront(&mB);
         }},
        {"b moves in front", [&] { mB.MoveTo(75, 45); }},
        {"the panel removed", [&] { mManager.Remove(&mPanel); }},
        {"the panel added again in front", [&] { mManager.Add(&mPanel); }},
        {"nothing", [] {}},
    };
    for (const Step& step : steps)
    {
        step.Act();
        Frame();
        std::vector<Rect> areas = mManager.DrawnAreas();
        for (size_t i = 0; i < areas.size(); ++i)
            for (size_t j = i + 1; j < areas.size(); ++j)
                EXPECT_FALSE(areas[i].Intersects(areas[j])) << step.What << ": " << Describe(areas);
        EXPECT_EQ(DifferenceFromFullRedraw(mBackBuffer), "") << step.What << " (back buffer)";
        EXPECT_EQ(DifferenceFromFullRedraw(mWindow), "") << step.What << " (window)";
    }
}

TEST_P(DirtyAreas, ASmallChangeRedrawsASmallArea)
{
    struct Case
    {
        const char* What;
        std::function<void()> Act;
        std::vector<Rect> Areas;
    } cases[] = {
        {"nothing changed", [] {}, {}},
        {"a two-pixel step is one area over both places", [&] { mA.MoveTo(12, 10); }, {Rect(10, 10, 22, 20)}},
        {"a change in place", [&] { mB.MarkDirty(); }, {Rect(100, 20, 24, 16)}},
        {"two far apart changes stay apart",
         [&]
         {
             mA.MarkDirty();
             mC.MarkDirty();
         },
         {Rect(12, 10, 20, 20), Rect(70, 50, 16, 16)}},
        {"off the screen is not drawn", [&] { mA.MoveTo(-30, 10); }, {Rect(12, 10, 20, 20)}},
        {"an unclipped widget redraws everything",
         [&] { mSpill.MarkDirty(); },
         {Rect(0, 0, SCREEN_W, SCREEN_H)}},
        {"everything", [&] { mManager.MarkAllDirty(); }, {Rect(0, 0, SCREEN_W, SCREEN_H)}},
    };
    for (const Case& c : cases)
    {
        c.Act();
        EXPECT_EQ(Frame(), !c.Areas.empty()) << c.What;
        EXPECT_EQ(Describe(mManager.DrawnAreas()), Describe(c.Areas)) << c.What;
    }
}

INSTANTIATE_TEST_SUITE_P(Backdrop, DirtyAreas, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& theInfo)
                         { return theInfo.param ? "WithBackdrop" : "WithoutBackdrop"; });

} // namespace
