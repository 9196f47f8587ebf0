/*
 * Checks when the tooltip appears, where it lies and when it goes away, using a fake game
 * application whose updates are stepped by hand. Tests of behaviour share a fixture: its sprites
 * register a text key, the pointer is rested over them, and a counted number of updates runs the
 * wait out. The tooltip has to be set in the application before a sprite gets its key, because the
 * sprites register with it. The last test needs no fixture; it draws balloon and text with the
 * generated art and compares them pixel by pixel.
 */
#include "objects/wTooltip.h"
#include "graphics/Font.h"
#include "objects/wSprite.h"
#include "objects/wTextBox.h"
#include "support/GameTestApp.h"
#include "support/PictureApp.h"
#include "vpwXMLEntity.h"
#include "widgets/WidgetManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

using namespace Rada;

namespace
{
// A fixture with the tooltip in the widget manager, a registered sprite at
// theX, theY and strings.xml holding its text.
class Tooltips : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mApp.mStrings.Parse(
            "<?xml?><Strings><Tooltips>"
            "<tooltip name=\"play\">Start a new game</tooltip>"
            "<tooltip name=\"long\">one two three four five six seven eight nine ten eleven twelve "
            "thirteen fourteen fifteen sixteen seventeen eighteen nineteen twenty</tooltip>"
            "</Tooltips></Strings>");
        mApp.SetTooltipWidget(new wTooltip(&mApp));
        mApp.mWidgetManager->Add(Tooltip());
    }

    // The application holds the tooltip as the registry core objects see.
    wTooltip* Tooltip() { return static_cast<wTooltip*>(mApp.Tooltip()); }

    // A null theKey leaves the sprite in the widget manager but without a tooltip. The returned
    // pointer is borrowed and stays valid until its entry leaves mOwned.
    wSprite* AddSprite(int32_t theX, int32_t theY, const char* theKey)
    {
        wSprite* sprite = new wSprite(&mApp, mApp.Image("IMAGE_PLAIN"));
        sprite->MouseVisible = true;
        sprite->MoveTo(theX, theY);
        mApp.mWidgetManager->Add(sprite);
        if (theKey != nullptr)
            sprite->SetTooltip(theKey);
        mOwned.emplace_back(sprite);
        return sprite;
    }

    // Rests the pointer at theX, theY and lets theTicks updates pass.
    void RestAt(int32_t theX, int32_t theY, int theTicks = wTooltip::WAIT_UPDATES)
    {
        mApp.mWidgetManager->MouseMove(theX, theY);
        // Hiding after the move starts the wait afresh with the pointer already in place, so
        // theTicks counts from zero. It also clears a tooltip left showing by an earlier call.
        Tooltip()->Hide();
        for (int tick = 0; tick < theTicks; ++tick)
            Tooltip()->Update();
    }

    // The manager holds plain pointers, so each sprite is taken out before mOwned deletes it.
    // Sprites a test has already removed have no Manager and are skipped.
    void TearDown() override
    {
        for (auto& sprite : mOwned)
            if (sprite->Manager != nullptr)
                sprite->Manager->Remove(sprite.get());
    }

    GameTest::GameTestApp mApp;
    // Declared after mApp and therefore destroyed before it: a dying sprite unregisters from the
    // tooltip, which it reaches through the application.
    std::vector<std::unique_ptr<wSprite>> mOwned;
};

TEST_F(Tooltips, ShowsTheTextAfterTheWaitOverARegisteredWidget)
{
    AddSprite(400, 300, "play");
    // The wait is a timer of 100 steps: it reaches its last step on the 99th update.
    RestAt(405, 305, wTooltip::WAIT_UPDATES - 2);
    EXPECT_FALSE(Tooltip()->Visible) << "not before the timer's end";
    Tooltip()->Update();
    EXPECT_TRUE(Tooltip()->Visible);
    EXPECT_STREQ(Tooltip()->TextBox->Text.Text(), "Start a new game");
    // The back of the list is the front of the screen. The sprite was added after the tooltip, so
    // the tooltip can only be last here if showing it moved it.
    EXPECT_EQ(mApp.mWidgetManager->Widgets().back(), Tooltip()) << "moved to the front";
}

TEST_F(Tooltips, NothingOverAWidgetWithoutKey)
{
    AddSprite(100, 100, nullptr);
    // The full wait is one update more than a registered widget needs, so a hidden tooltip here is
    // not just a late one.
    RestAt(105, 105);
    EXPECT_FALSE(Tooltip()->Visible);
}

TEST_F(Tooltips, BalloonPlacement)
{
    struct Case
    {
        int32_t MouseX, MouseY;
        const char* Balloon;
        // Above means the balloon's bottom edge is at the pointer, Left that its right edge is;
        // otherwise the top or left edge is.
        bool Above, Left;
    };
    const Case cases[] = {
        {405, 305, "IMAGE_TOOLTIP_LB", true, false}, // middle: above and right
        {5, 5, "IMAGE_TOOLTIP_LT", false, false},    // top-left corner: below and right
        {795, 5, "IMAGE_TOOLTIP_RT", false, true},   // top-right corner: below and left
        {795, 595, "IMAGE_TOOLTIP_RB", true, true},  // bottom-right corner: above and left
    };
    for (const Case& c : cases)
    {
        // The sprite's corner lies 5 pixels up and left of the pointer, which puts the pointer
        // inside it: 5, 5 gives a sprite at 0, 0.
        AddSprite(c.MouseX - 5, c.MouseY - 5, "play");
        RestAt(c.MouseX, c.MouseY);
        wTooltip* tooltip = Tooltip();
        ASSERT_TRUE(tooltip->Visible) << c.Balloon;
        EXPECT_EQ(tooltip->Balloon, mApp.Image(c.Balloon)) << c.Balloon;
        // For the pointer at 405, 305 the balloon is above, so Y + Height must be 305; at 5, 5 it
        // is below and Y itself must be 5.
        EXPECT_EQ(tooltip->Y + (c.Above ? tooltip->Height : 0), c.MouseY) << c.Balloon;
        EXPECT_EQ(tooltip->X + (c.Left ? tooltip->Width : 0), c.MouseX) << c.Balloon;
        // Only the manager lets go of the sprite; mOwned keeps it alive until the fixture ends.
        mApp.mWidgetManager->Remove(mOwned.back().get());
    }
}

TEST_F(Tooltips, LongTextWrapsAtThreeHundredPixels)
{
    AddSprite(400, 300, "long");
    RestAt(405, 305);
    wTooltip* tooltip = Tooltip();
    ASSERT_TRUE(tooltip->Visible);
    EXPECT_LE(tooltip->TextBox->Width, wTooltip::TEXT_WIDTH);
    // With a text width of 300 the box must be wider than 252, so wrapping far too early fails as
    // well.
    EXPECT_GT(tooltip->TextBox->Width, wTooltip::TEXT_WIDTH - 6 * 8) << "the lines fill the width";
    // A margin of 48 / 3 = 16 pixels on each side: a text box 280 wide makes a tooltip 312 wide.
    EXPECT_EQ(tooltip->Width, tooltip->TextBox->Width + 2 * (48 / 3));
    EXPECT_EQ(tooltip->TextBox->X, 16);
}

TEST_F(Tooltips, HeldButtonHidesAndRestartsTheWait)
{
    AddSprite(400, 300, "play");
    mApp.mWidgetManager->MouseMove(405, 305);
    Tooltip()->Hide();
    // RestAt cannot be used here, as the button has to go down between the start of the wait and
    // the updates. It stays down through all of them.
    mApp.mWidgetManager->MouseDown(405, 305, 1);
    for (int tick = 0; tick < wTooltip::WAIT_UPDATES; ++tick)
        Tooltip()->Update();
    EXPECT_FALSE(Tooltip()->Visible);
    EXPECT_TRUE(Tooltip()->Timer->IsPlaying()) << "waiting again";
    mApp.mWidgetManager->MouseUp(405, 305, 1);
}

TEST_F(Tooltips, DestroyingTheShownAssetHidesTheTooltip)
{
    wSprite* sprite = AddSprite(400, 300, "play");
    RestAt(405, 305);
    ASSERT_TRUE(Tooltip()->Visible);
    // The sprite leaves the manager before it is deleted, or the manager would keep a dangling
    // pointer.
    mApp.mWidgetManager->Remove(sprite);
    mOwned.pop_back(); // deletes the sprite, which unregisters itself
    EXPECT_FALSE(Tooltip()->Visible);
    EXPECT_EQ(Tooltip()->CurrentClient, nullptr);
    EXPECT_TRUE(Tooltip()->Clients.IsEmpty());
}

TEST_F(Tooltips, RegistersOnceAndEndsWhenRemoved)
{
    wSprite* sprite = AddSprite(400, 300, "play");
    // AddSprite has already registered the sprite, so this second call must not add another entry.
    sprite->SetTooltip("play");
    EXPECT_EQ(Tooltip()->Clients.Count(), 1);
    // Removal ends the tooltip's work but does not delete it, which is why it can still be queried
    // below. The client list empties although the sprite is still alive.
    mApp.mWidgetManager->Remove(Tooltip());
    EXPECT_FALSE(Tooltip()->Timer);
    EXPECT_TRUE(Tooltip()->Clients.IsEmpty());
    Tooltip()->Update(); // inactive from now on
    EXPECT_FALSE(Tooltip()->Visible);
}

// Every tooltip text of strings.xml, in the generated art and font of both
// themes and in each of the four balloons: the box of every line of text
// (from its leftmost to its rightmost ink, its top to its bottom ink) lies on
// plain balloon body, never on the outline, the tail or outside the balloon.
TEST(TooltipBalloon, EveryTextLiesOnTheBodyOfEveryBalloon)
{
    if (!std::filesystem::exists(GameTest::BuiltProperties() + "resources.xml"))
        GTEST_SKIP() << "no generated art in this build";
    // Body: opaque and light; the outline is a dark brown, outside is see-through.
    auto isBody = [](uint32_t thePixel)
    {
        // The pixel is alpha, red, green, blue from the high byte down: 0xFFF5E6C0 gives 255, 245,
        // 230 and 192, which passes as body.
        const uint32_t alpha = thePixel >> 24, red = (thePixel >> 16) & 0xFF, green = (thePixel >> 8) & 0xFF,
                       blue = thePixel & 0xFF;
        return alpha == 255 && red >= 0xF0 && green >= 0xE0 && blue >= 0xB8;
    };
    // Near each corner of the screen and in its middle: each of the four balloons.
    const struct
    {
        int32_t X, Y;
        const char* Balloon;
    } places[] = {{400, 300, "IMAGE_TOOLTIP_LB"},
                  {5, 5, "IMAGE_TOOLTIP_LT"},
                  {795, 5, "IMAGE_TOOLTIP_RT"},
                  {795, 595, "IMAGE_TOOLTIP_RB"}};
    for (int32_t theme : {THEME_SUMMER, THEME_WINTER})
    {
        GameTest::PictureApp app(theme);
        app.SetTooltipWidget(new wTooltip(&app));
        wTooltip* tooltip = static_cast<wTooltip*>(app.Tooltip());
        app.mWidgetManager->Add(tooltip);
        auto target = std::make_unique<wSprite>(&app, app.GetImageResource("IMAGE_TOOLTIP_LT"));
        target->MouseVisible = true;
        // The target covers the whole screen, so the pointer is over it at each of the four
        // places.
        target->SetBounds(0, 0, 800, 600);
        app.mWidgetManager->Add(target.get());

        const vpwXMLEntity* texts = app.mStrings.Root()->FirstChild("Tooltips");
        ASSERT_NE(texts, nullptr);
        int32_t keys = 0;
        for (const vpwXMLEntity* entry = texts->FirstChild("tooltip"); entry != nullptr;
             entry = texts->NextChild(entry, "tooltip"))
        {
            const vpwXMLAttribute* key = entry->Attributes.Find("name");
            ASSERT_NE(key, nullptr);
            ++keys;
            target->SetTooltip(key->Value.Text());
            for (const auto& place : places)
            {
                const std::string what =
                    std::string(key->Value.Text()) + " theme " + std::to_string(theme) + " " + place.Balloon;
                app.mWidgetManager->MouseMove(place.X, place.Y);
                tooltip->Hide();
                for (int32_t tick = 0; tick < wTooltip::WAIT_UPDATES; ++tick)
                    tooltip->Update();
                ASSERT_TRUE(tooltip->Visible) << what;
                ASSERT_EQ(tooltip->Balloon, app.GetImageResource(place.Balloon)) << what;
                EXPECT_TRUE(tooltip->X >= 0 && tooltip->Y >= 0 && tooltip->X + tooltip->Width <= 800 &&
                            tooltip->Y + tooltip->Height <= 600)
                    << what << ": on the screen";

                MemoryImage balloon(tooltip->Width, tooltip->Height);
                // Both images start fully transparent, so what lies outside the balloon fails
                // isBody, and in the text image a non-zero alpha marks ink.
                balloon.Fill(0);
                Graphics balloonGraphics(&balloon);
                tooltip->DrawBalloon(&balloonGraphics);
                MemoryImage text(tooltip->Width, tooltip->Height);
                text.Fill(0);
                Graphics textGraphics(&text);
                tooltip->TextBox->DrawAsWidget(&textGraphics);

                // Lines are a line spacing apart from the text box's top.
                const int32_t spacing = tooltip->TextBox->Font->GetLineSpacing();
                int32_t lines = 0;
                for (int32_t top = tooltip->TextBox->Y; top < tooltip->Height; top += spacing)
                {
                    // The limits start inside out, so the first ink pixel sets all four. If right
                    // is still -1 after the scan, the band holds no ink, as below the last line,
                    // and is skipped.
                    int32_t left = tooltip->Width, right = -1, upper = tooltip->Height, lower = -1;
                    for (int32_t y = top; y < std::min(top + spacing, tooltip->Height); ++y)
                        for (int32_t x = 0; x < tooltip->Width; ++x)
                            if ((text.GetBits()[y * tooltip->Width + x] >> 24) != 0)
                            {
                                left = std::min(left, x);
                                right = std::max(right, x);
                                upper = std::min(upper, y);
                                lower = std::max(lower, y);
                            }
                    if (right < 0)
                        continue;
                    ++lines;
                    int32_t offBody = 0;
                    // The whole box is tested, gaps between letters included, not only the pixels
                    // with ink.
                    for (int32_t y = upper; y <= lower; ++y)
                        for (int32_t x = left; x <= right; ++x)
                            offBody += isBody(balloon.GetBits()[y * tooltip->Width + x]) ? 0 : 1;
                    EXPECT_EQ(offBody, 0)
                        << what << ": line at " << top << " spans " << left << ".." << right << " x " << upper
                        << ".." << lower << " of a balloon of " << tooltip->Width << " x " << tooltip->Height;
                }
                // Without this, a text that drew nothing would pass, since no box would have been
                // checked.
                EXPECT_GE(lines, 1) << what;
            }
        }
        // Guards against an empty list of tooltips, with which the loop would check nothing.
        EXPECT_GT(keys, 0);
        // The target is unlinked and deleted while the tooltip and the application still exist,
        // because its destruction unregisters it. The application itself ends with this pass of
        // the loop.
        app.mWidgetManager->Remove(target.get());
        target.reset();
        app.mWidgetManager->Remove(tooltip);
    }
}
} // namespace
