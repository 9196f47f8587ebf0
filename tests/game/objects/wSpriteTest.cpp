/*
 * Runs sprites, movers, backgrounds, blockers and text boxes without a window. Each test builds
 * its widgets on the images and fonts of its own GameTestApp, drives them by calling Update or
 * Draw by hand, and reads the outcome from fields, recorded signals or single pixels. Picture
 * turns a drawing into source columns, RecordingContainer keeps what children report upwards, and
 * CountedSprite shows when an object is really destroyed. Widgets on the stack that are added to
 * the widget manager are removed again before their test ends, since the manager would otherwise
 * keep pointers to dead objects.
 */
#include "objects/wSprite.h"
#include "core/SignalIds.h"
#include "core/cContainer.h"
#include "core/cThrobFunction.h"
#include "graphics/MemoryImage.h"
#include "objects/cMover.h"
#include "objects/wBackground.h"
#include "objects/wBlocker.h"
#include "objects/wDummy.h"
#include "objects/wTextBox.h"
#include "support/GameTestApp.h"
#include "vpwXMLDocument.h"
#include "widgets/Dialog.h"
#include "widgets/WidgetManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

using namespace Rada;

namespace
{
// Draws a widget into a fresh 200 x 100 picture and tells which source column
// (the test images colour each pixel by its column) landed where.
class Picture
{
public:
    Picture() : mImage(200, 100), mGraphics(&mImage) {}
    void Draw(Widget& theWidget) { theWidget.Draw(&mGraphics); }
    // Pixels lie row by row, 200 to a row, and nothing checks the range: x must stay below 200 and
    // y below 100. A pixel that nothing was drawn on reads 0.
    uint32_t At(int32_t theX, int32_t theY) const { return mImage.GetBits()[theY * 200 + theX]; }
    // The column sits in the lowest byte of the pixel. An untouched pixel gives 0 just as column 0
    // does, so tests that ask whether anything was drawn use At instead.
    int32_t SourceColumn(int32_t theX, int32_t theY) const
    {
        return static_cast<int32_t>(At(theX, theY) & 0xFF);
    }
    Graphics& Gfx() { return mGraphics; }

private:
    // Must stay declared before mGraphics, which is built on its address: members are constructed
    // in the order of declaration and destroyed in reverse.
    MemoryImage mImage;
    Graphics mGraphics;
};

// Keeps the numbers of the signals in the order they arrive and drops their argument. Tests clear
// the list after the set-up, so that what adding a child may send is not counted.
class RecordingContainer : public cContainer
{
public:
    using cContainer::cContainer;
    int32_t OnSignal(int32_t theSignal, intptr_t) override
    {
        Signals.push_back(theSignal);
        return 0;
    }
    std::vector<int32_t> Signals;
};

// The test framework makes a new fixture for each test, so no widget or deferred deletion carries
// over. The app also outlives the widgets declared inside a test body.
class Sprites : public ::testing::Test
{
protected:
    GameTest::GameTestApp mApp;
};

TEST_F(Sprites, BuiltFromAnImageItIsOneCelAtTheOrigin)
{
    wSprite sprite(&mApp, mApp.Image("IMAGE_CELS"));
    EXPECT_EQ(sprite.Width, 10);
    EXPECT_EQ(sprite.Height, 10);
    EXPECT_EQ(sprite.X, 0);
    EXPECT_EQ(sprite.CelCount, 4);
    EXPECT_TRUE(sprite.HasAlpha);
    EXPECT_FALSE(sprite.MouseVisible);
    // A number past the four cels is brought into range: 7 becomes 3, the last one, whose source
    // columns begin at 3 x 10 = 30.
    sprite.SetCel(7);
    EXPECT_EQ(sprite.CelNumber, 3);
    Picture picture;
    picture.Draw(sprite);
    EXPECT_EQ(picture.SourceColumn(0, 0), 30) << "cel 3 starts at column 30";
}

TEST_F(Sprites, OneCycleAnimationStopsOnItsLastFrame)
{
    struct Case
    {
        const char* Image;
        int32_t TimeAfterStop;
    };
    // Both animations last 10 ticks; a ping-pong one ends back on its first frame.
    const Case cases[] = {{"IMAGE_ANIM", 9}, {"IMAGE_PINGPONG", 10}};
    for (const Case& c : cases)
    {
        wSprite sprite(&mApp, mApp.Image(c.Image));
        sprite.Play();
        // Ten updates use up the ten ticks exactly, so the stop has to come within the last of
        // them and not one update later.
        for (int tick = 0; tick < 10; ++tick)
            sprite.Update();
        EXPECT_FALSE(sprite.IsPlaying()) << c.Image;
        EXPECT_EQ(sprite.Time, c.TimeAfterStop) << c.Image;
        sprite.Update();
        EXPECT_EQ(sprite.Time, c.TimeAfterStop) << "a stopped sprite stands still";
    }
}

TEST_F(Sprites, OtherAnimTypesCycleAndBackwardStartsAtTheEnd)
{
    wSprite sprite(&mApp, mApp.Image("IMAGE_ANIM"));
    // Replaces the type a new sprite starts with, which the test above shows stopping after one
    // cycle.
    sprite.AnimType = 0;
    sprite.Play();
    for (int tick = 0; tick < 25; ++tick)
        sprite.Update();
    EXPECT_TRUE(sprite.IsPlaying());
    // 25 ticks are two and a half cycles. The expected frame comes from the image itself, so the
    // check holds whether or not the sprite wraps its Time.
    EXPECT_EQ(sprite.FrameNumber, mApp.Image("IMAGE_ANIM")->GetAnimCel(25));

    wSprite backward(&mApp, mApp.Image("IMAGE_ANIM"));
    backward.SetDirection(-1);
    // With the direction already at -1, the start is time 9, the last of the ticks 0 to 9, instead
    // of 0.
    backward.Rewind();
    EXPECT_EQ(backward.Time, 9);
}

TEST_F(Sprites, FrameSignalsGoToTheContainerOnNewFrames)
{
    RecordingContainer container(&mApp);
    wSprite* sprite = new wSprite(&mApp, mApp.Image("IMAGE_ANIM"));
    container.AddChildAsset(sprite);
    sprite->AddFrameSignal(3, 500);
    sprite->AddFrameSignal(9, 501);
    container.Signals.clear();
    sprite->Play();
    // Two updates more than the animation lasts: they find the sprite resting on its last frame,
    // where a signal sent per tick instead of per new frame would repeat 501.
    for (int tick = 0; tick < 12; ++tick)
        sprite->Update();
    std::vector<int32_t> frameSignals;
    // The container also hears the sprite's other signals. The filter relies on those having
    // numbers below 500.
    for (int32_t signal : container.Signals)
        if (signal >= 500)
            frameSignals.push_back(signal);
    EXPECT_EQ(frameSignals, (std::vector<int32_t>{500, 501})) << "each once, though the last frame stays";
}

TEST_F(Sprites, FrozenBehindADialogUnlessRaw)
{
    wSprite sprite(&mApp, mApp.Image("IMAGE_ANIM"));
    Dialog dialog(nullptr, nullptr, 1, true, "", "", "", 0, nullptr);
    mApp.mWidgetManager->Add(&sprite);
    mApp.mWidgetManager->Add(&dialog);
    ASSERT_TRUE(sprite.IsBehindDialog());
    sprite.Play();
    // Behind the dialog an update leaves Time at 0 although the sprite is playing; DoRawUpdate
    // below lets the same call through.
    sprite.Update();
    EXPECT_EQ(sprite.Time, 0);
    sprite.DoRawUpdate = true;
    sprite.Update();
    EXPECT_EQ(sprite.Time, 1);
    mApp.mWidgetManager->Remove(&dialog);
    mApp.mWidgetManager->Remove(&sprite);
}

TEST_F(Sprites, ThreeSlicesRepeatTheMiddleColumn)
{
    wSprite sprite(&mApp, mApp.Image("IMAGE_PLAIN")); // 30 pixels wide: slices of 10
    sprite.ThreeSlices = true;
    // 100 pixels are a left slice of 10, eight middle slices and a right slice of 10. A stretched
    // middle would show rising columns at the sampled places instead of column 10 each time.
    sprite.SetBounds(0, 0, 100, 12);
    Picture picture;
    picture.Draw(sprite);
    std::vector<int32_t> starts;
    for (int32_t x = 0; x < 100; x += 10)
        starts.push_back(picture.SourceColumn(x, 0));
    EXPECT_EQ(starts, (std::vector<int32_t>{0, 10, 10, 10, 10, 10, 10, 10, 10, 20}));
    EXPECT_EQ(picture.SourceColumn(99, 0), 29);
}

TEST_F(Sprites, ClipRectAndStretching)
{
    wSprite sprite(&mApp, mApp.Image("IMAGE_PLAIN"));
    sprite.ClipRect = Rect(5, 0, 10, 12);
    sprite.SetBounds(0, 0, 10, 12);
    Picture part;
    part.Draw(sprite);
    // The clip rectangle selects columns 5 to 14 of the source; it does not shift the drawing, so
    // column 5 lands at x = 0.
    EXPECT_EQ(part.SourceColumn(0, 0), 5);
    EXPECT_EQ(part.At(10, 0), 0u) << "only the clipped part";

    sprite.SetBounds(0, 0, 20, 12); // the clipped part stretched to twice its width
    Picture stretched;
    // SourceColumn can only read pixels copied whole from the source, not mixed from neighbours.
    // Target pixel 19 comes from 5 + 19 x 10 / 20 = 14, rounded down.
    stretched.Gfx().SetFastStretch(true);
    stretched.Draw(sprite);
    EXPECT_EQ(stretched.SourceColumn(19, 0), 14);
}

TEST_F(Sprites, MovingAndChangingTellTheContainer)
{
    RecordingContainer container(&mApp);
    wSprite* sprite = new wSprite(&mApp, mApp.Image("IMAGE_PLAIN"));
    container.AddChildAsset(sprite);
    container.Signals.clear();
    sprite->MoveTo(5, 6);
    // Stops the test here if nothing was sent, as back() on an empty vector is undefined. A move
    // may send several signals; only the last is checked.
    ASSERT_FALSE(container.Signals.empty());
    EXPECT_EQ(container.Signals.back(), SIGNAL_ASSET_MOVED);
    container.Signals.clear();
    sprite->MarkDirty();
    EXPECT_EQ(container.Signals, (std::vector<int32_t>{SIGNAL_ASSET_CHANGED}));
}

// [SECTION] Movers

TEST_F(Sprites, MoverLiftsItsChildrenByTheThrob)
{
    cMover mover(&mApp, nullptr);
    wSprite* child = new wSprite(&mApp, mApp.Image("IMAGE_PLAIN"));
    child->MoveTo(3, 50);
    mover.AddChildAsset(child);
    mover.SetYFunction(new cThrobFunction(&mApp, false, 5, 1.0), -40.0);
    std::vector<int32_t> tops;
    // Each picture is taken before the update, so the first shows time 0. The throb runs 0, 0.5,
    // 1, 0.5, 0, and times -40 that lifts the child from 50 to 30, 10, 30 and 50.
    for (int tick = 0; tick < 5; ++tick)
    {
        Picture picture;
        picture.Draw(mover);
        int32_t top = -1;
        // Finds the topmost drawn row and leaves -1 if there is none. Column 3 is the child's left
        // edge, where the source column is 0, so the whole pixel is tested.
        for (int32_t y = 0; y < 100 && top < 0; ++y)
            if (picture.At(3, y) != 0)
                top = y;
        tops.push_back(top);
        mover.Update();
    }
    EXPECT_EQ(tops, (std::vector<int32_t>{50, 30, 10, 30, 50}));
}

TEST_F(Sprites, MoverMultipliesItsColourIntoEachChild)
{
    cMover mover(&mApp, nullptr);
    mover.ColorizeColor = Color(128, 128, 128, 255);
    wSprite* child = new wSprite(&mApp, mApp.Image("IMAGE_PLAIN"));
    child->ColorizeColor = Color(255, 128, 0, 255);
    mover.AddChildAsset(child);

    // A child that records the colour it was drawn with.
    Picture picture;
    Color seen;
    class Probe : public wSprite
    {
    public:
        Probe(GameApp* theApp, Image* theImage, Color* theSeen) : wSprite(theApp, theImage), mSeen(theSeen) {}
        // Paints nothing and notes the colour at the moment of drawing, the only time the mover's
        // product can be seen.
        void Draw(Graphics*) override { *mSeen = ColorizeColor; }
        Color* mSeen;
    };
    Probe* probe = new Probe(&mApp, mApp.Image("IMAGE_PLAIN"), &seen);
    probe->ColorizeColor = Color(255, 128, 0, 255);
    mover.AddChildAsset(probe);
    picture.Draw(mover);
    // Channel by channel, product over 255: 128 x 255 gives 128, 128 x 128 gives 64, and 0 stays
    // 0.
    EXPECT_EQ(seen, Color(128, 64, 0, 255));
    // Without the restoring, each redraw would multiply again and the child would darken from
    // frame to frame.
    EXPECT_EQ(probe->ColorizeColor, Color(255, 128, 0, 255)) << "restored after drawing";
}

TEST_F(Sprites, MoverRedrawsWhenAChildChanges)
{
    cMover mover(&mApp, nullptr);
    wSprite* child = new wSprite(&mApp, mApp.Image("IMAGE_PLAIN"));
    mover.AddChildAsset(child);
    // Cleared after the child is added, since the set-up may have set it already and the check
    // below would then prove nothing.
    mover.Dirty = false;
    child->MarkDirty();
    EXPECT_TRUE(mover.Dirty);
}

// [SECTION] Text boxes

TEST_F(Sprites, TextBoxFitsItsTextWithPadding)
{
    Font* font = mApp.FontById("FONT_DEFAULT12");
    Font* shadow = mApp.FontById("FONT_SHADOW");
    wTextBox shadowed(&mApp, font, shadow);
    shadowed.SetText("a");
    shadowed.FitToText();
    EXPECT_EQ(shadowed.Width, 7 + 10) << "the shadow font's width plus 4 + 6";
    EXPECT_EQ(shadowed.Height, shadow->GetHeight() + 10);

    wTextBox plain(&mApp, font, nullptr);
    // The limit must be set before FitToText, which wraps by it. The words have 3, 4 and 3
    // letters, and no two of them fit into five characters.
    plain.SetMaximumWidth(30); // five characters a line
    plain.SetText("abc defg hij");
    plain.FitToText();
    EXPECT_LE(plain.Width, 30);
    // A box without a shadow font gets no extra height for padding, so whole lines are all there
    // is.
    EXPECT_EQ(plain.Height % font->GetLineSpacing(), 0);
    EXPECT_GT(plain.Height, font->GetLineSpacing()) << "wrapped onto several lines";
}

TEST_F(Sprites, TextBoxCacheLastsUntilTheTextChanges)
{
    wTextBox box(&mApp, mApp.FontById("FONT_DEFAULT12"), nullptr);
    box.SetText("hello");
    box.FitToText();
    box.BuildCache();
    ASSERT_TRUE(box.CacheImage);
    EXPECT_EQ(box.CacheImage->GetWidth(), box.Width);
    // The text stays the same here: a new justification moves the letters too, so the stored
    // picture would be stale.
    box.SetJustification(Justify::Centre);
    EXPECT_FALSE(box.CacheImage);

    wTextBox empty(&mApp, mApp.FontById("FONT_DEFAULT12"), nullptr);
    empty.BuildCache();
    EXPECT_FALSE(empty.CacheImage) << "nothing to cache in an empty box";
}

TEST_F(Sprites, CachedTextBoxDrawsAsTheTextItself)
{
    struct Case
    {
        const char* mName;
        Color mColor;
        bool mShadow;
    } cases[] = {
        {"white", Color(255, 255, 255, 255), false},
        {"tinted, half transparent", Color(200, 100, 50, 128), false},
        {"with shadow", Color(255, 255, 255, 255), true},
    };
    for (const Case& c : cases)
    {
        wTextBox box(&mApp, mApp.FontById("FONT_DEFAULT12"),
                     c.mShadow ? mApp.FontById("FONT_SHADOW") : nullptr);
        box.SetText("Hello");
        box.FitToText();
        box.ColorizeColor = c.mColor;
        MemoryImage direct(box.Width, box.Height), cached(box.Width, box.Height);
        // An opaque ground with three different channel values, the same under both drawings, so
        // that a mistake in blending or in the order of channels shows up.
        direct.Fill(0xFF336699u);
        cached.Fill(0xFF336699u);
        Graphics directGraphics(&direct), cachedGraphics(&cached);
        box.Draw(&directGraphics);
        // Built only after the first Draw, which has to take the path without a cache for the
        // comparison to mean anything.
        box.BuildCache();
        box.Draw(&cachedGraphics);
        int32_t differing = 0;
        for (int32_t i = 0; i < box.Width * box.Height; ++i)
            differing += direct.GetBits()[i] != cached.GetBits()[i];
        EXPECT_EQ(differing, 0) << c.mName;
    }
}

TEST_F(Sprites, ShadowStaysUnderEveryLineWhateverTheShadowFontsHeight)
{
    // The shadow font is 12 high, the text's font 10: stepping each by its
    // own height would leave the shadow 2 rows further down on every line.
    struct Case
    {
        const char* mText;
        int32_t mLines;
    } cases[] = {{"aaaa", 1}, {"aaaa bbbb cccc", 3}};
    int32_t shadowRows[2] = {0, 0};
    for (const Case& c : cases)
    {
        wTextBox box(&mApp, mApp.FontById("FONT_DEFAULT12"), mApp.FontById("FONT_SHADOW"));
        box.SetMaximumWidth(40 + 10); // one word a line in either font
        box.SetText(c.mText);
        box.FitToText();
        MemoryImage image(box.Width, box.Height);
        // Neither white nor black, so the ground is counted neither as text nor as shadow below.
        image.Fill(0xFF336699u);
        Graphics graphics(&image);
        box.Draw(&graphics);
        // Down the first letter's column: rows of text and rows where only the shadow shows.
        int32_t text = 0, shadow = 0;
        for (int32_t y = 0; y < box.Height; ++y)
        {
            // One pixel into the first letter, past the left padding. White counts as text, and
            // black as shadow that no letter covers.
            const uint32_t pixel = image.GetBits()[y * box.Width + box.Padding.mLeft + 1];
            text += pixel == 0xFFFFFFFFu;
            shadow += pixel == 0xFF000000u;
        }
        EXPECT_EQ(text, 10 * c.mLines) << c.mText;
        // The loop variable is a reference into the array, so the difference of the addresses is
        // the index of the case.
        shadowRows[&c - cases] = shadow;
    }
    EXPECT_GT(shadowRows[0], 0) << "the shadow shows below a line";
    // The shadow of the first two lines must vanish under the line that follows, leaving only the
    // last line's, as with a single line. A shadow that drifted would add black rows.
    EXPECT_EQ(shadowRows[1], shadowRows[0]) << "each line covers the shadow of the one above it exactly";
}

TEST_F(Sprites, TextBoxSavesItsTextEscaped)
{
    wTextBox box(&mApp, mApp.FontById("FONT_DEFAULT12"), mApp.FontById("FONT_SHADOW"));
    // Both & and < have a meaning of their own in XML and must come back from saving and loading
    // as plain characters.
    box.SetText("Anna & Bo <3");
    box.ShadowColor = Color(1, 2, 3, 4);
    vpwXMLDocument document;
    document.Root()->Name = "Root";
    box.SaveAs(document.Root());
    // CreateTextBox hands over a raw pointer that the caller has to delete.
    std::unique_ptr<wTextBox> loaded(wTextBox::CreateTextBox(&mApp, document.Root()->FirstChild("TextBox")));
    EXPECT_STREQ(loaded->Text.Text(), "Anna & Bo <3");
    EXPECT_EQ(loaded->Font, box.Font);
    EXPECT_EQ(loaded->ShadowFont, box.ShadowFont);
    EXPECT_EQ(loaded->ShadowColor, Color(1, 2, 3, 4));
    EXPECT_EQ(loaded->Padding.mRight, 6);

    wTextBox noShadow(&mApp, mApp.FontById("FONT_DEFAULT12"), nullptr);
    // The root already holds the first box, so the entity SaveAs returns is examined; FirstChild
    // would find the wrong one. Without a shadow font the attribute is left out altogether.
    vpwXMLEntity* saved = noShadow.SaveAs(document.Root());
    EXPECT_EQ(saved->Attributes.Find("ShadowFontId"), nullptr);
}

TEST_F(Sprites, BackgroundClipsToTheImage)
{
    wBackground background(&mApp, mApp.Image("IMAGE_PLAIN"));
    EXPECT_EQ(background.Width, 30);
    background.SetClipRect(20, 5, 50, 50);
    // The image is 30 x 12, so from (20, 5) only 30 - 20 = 10 columns and 12 - 5 = 7 rows are
    // left.
    EXPECT_EQ(background.ClipRect, Rect(20, 5, 10, 7));
    // Starts to the right of the image: nothing overlaps, and the result is an empty rectangle,
    // not one of negative width.
    background.SetClipRect(40, 0, 5, 5);
    EXPECT_EQ(background.ClipRect, Rect());

    background.SetClipRect(3, 4, 5, 6);
    vpwXMLDocument document;
    document.Root()->Name = "Root";
    background.SaveAs(document.Root());
    std::unique_ptr<wBackground> loaded(wBackground::CreateBackground(&mApp, document.Root()->FirstChild()));
    EXPECT_EQ(loaded->SourceImage, mApp.Image("IMAGE_PLAIN"));
    EXPECT_EQ(loaded->ClipRect, Rect(3, 4, 5, 6));
}
} // namespace

namespace
{
// Counts its deletion, to see when deferred deletion happens.
class CountedSprite : public wSprite
{
public:
    // The counter belongs to the test and must outlive the sprite, whose destructor still writes
    // to it.
    CountedSprite(GameApp* theApp, Image* theImage, int* theDeleted)
        : wSprite(theApp, theImage), mDeleted(theDeleted)
    {
    }
    ~CountedSprite() override { ++*mDeleted; }
    int* mDeleted;
};

TEST_F(Sprites, SelfDestructingSpriteLeavesAfterOneCycle)
{
    int deleted = 0;
    CountedSprite* sprite = new CountedSprite(&mApp, mApp.Image("IMAGE_ANIM"), &deleted);
    sprite->SelfDestructAtStop = true;
    mApp.mWidgetManager->Add(sprite);
    sprite->Play();
    // In the tenth update the sprite takes itself out of the manager. Deleting it there as well
    // would destroy an object whose Update is still running, so that waits for
    // ProcessDeferredDeletions.
    for (int tick = 0; tick < 10; ++tick)
        sprite->Update();
    EXPECT_FALSE(mApp.mWidgetManager->Contains(sprite));
    EXPECT_EQ(deleted, 0) << "deleted only after the current update";
    // From here on the pointer is dead; whatever asks about the sprite has to come before.
    mApp.ProcessDeferredDeletions();
    EXPECT_EQ(deleted, 1);
}

TEST_F(Sprites, BlockerTakesTheHoverFromWhatLiesUnder)
{
    wSprite under(&mApp, mApp.Image("IMAGE_PLAIN"));
    // A sprite made from an image ignores the mouse at first, so without this it would never be
    // hovered.
    under.MouseVisible = true;
    under.MoveTo(100, 100);
    mApp.mWidgetManager->Add(&under);
    mApp.mWidgetManager->MouseMove(105, 105);
    ASSERT_EQ(mApp.mWidgetManager->OverWidget(), &under);
    wBlocker blocker(&mApp);
    EXPECT_EQ(blocker.Width, 800);
    mApp.mWidgetManager->Add(&blocker);
    // No mouse move comes in between: the manager works out the hover again from the last position
    // when a widget is added, and likewise when one is removed.
    EXPECT_EQ(mApp.mWidgetManager->OverWidget(), &blocker);
    mApp.mWidgetManager->Remove(&blocker);
    EXPECT_EQ(mApp.mWidgetManager->OverWidget(), &under) << "regains the hover at once";
    mApp.mWidgetManager->Remove(&under);

    wDummy dummy(&mApp);
    EXPECT_FALSE(dummy.Visible);
    EXPECT_EQ(dummy.Width, 1);
}

TEST_F(Sprites, RotatedSpriteIsNotCutToItsRectangle)
{
    wSprite sprite(&mApp, mApp.Image("IMAGE_PLAIN")); // 30 x 12
    sprite.Angle = 1.5707963; // a quarter turn: 12 wide and 30 tall about the same centre
    // The sprite's own rectangle covers rows 50 to 61. The rows probed below, 44 and 68, lie
    // outside it but within the 15 pixels that the turned image reaches from its centre.
    sprite.MoveTo(50, 50);
    MemoryImage screen(200, 100);
    Graphics graphics(&screen);
    mApp.mWidgetManager->Add(&sprite);
    mApp.mWidgetManager->MarkAllDirty();
    // Drawn through the manager and not by the sprite's own Draw, so that any clipping the manager
    // applies is part of what is tested.
    mApp.mWidgetManager->Draw(&graphics);
    mApp.mWidgetManager->Remove(&sprite);
    // The centre is at (65, 56); the turned image reaches 15 pixels above and below it.
    EXPECT_NE(screen.GetBits()[(56 - 12) * 200 + 65], 0u) << "drawn above the sprite's own rectangle";
    EXPECT_NE(screen.GetBits()[(56 + 12) * 200 + 65], 0u) << "and below it";
}
} // namespace
