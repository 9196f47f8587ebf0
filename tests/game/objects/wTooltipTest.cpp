#include "objects/wTooltip.h"
#include "objects/wSprite.h"
#include "objects/wTextBox.h"
#include "support/GameTestApp.h"
#include "widgets/WidgetManager.h"

#include <gtest/gtest.h>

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
        Tooltip()->Hide();
        for (int tick = 0; tick < theTicks; ++tick)
            Tooltip()->Update();
    }

    void TearDown() override
    {
        for (auto& sprite : mOwned)
            if (sprite->Manager != nullptr)
                sprite->Manager->Remove(sprite.get());
    }

    GameTest::GameTestApp mApp;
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
    EXPECT_EQ(mApp.mWidgetManager->Widgets().back(), Tooltip()) << "moved to the front";
}

TEST_F(Tooltips, NothingOverAWidgetWithoutKey)
{
    AddSprite(100, 100, nullptr);
    RestAt(105, 105);
    EXPECT_FALSE(Tooltip()->Visible);
}

TEST_F(Tooltips, BalloonPlacement)
{
    struct Case
    {
        int32_t MouseX, MouseY;
        const char* Balloon;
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
        AddSprite(c.MouseX - 5, c.MouseY - 5, "play");
        RestAt(c.MouseX, c.MouseY);
        wTooltip* tooltip = Tooltip();
        ASSERT_TRUE(tooltip->Visible) << c.Balloon;
        EXPECT_EQ(tooltip->Balloon, mApp.Image(c.Balloon)) << c.Balloon;
        EXPECT_EQ(tooltip->Y + (c.Above ? tooltip->Height : 0), c.MouseY) << c.Balloon;
        EXPECT_EQ(tooltip->X + (c.Left ? tooltip->Width : 0), c.MouseX) << c.Balloon;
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
    EXPECT_GT(tooltip->TextBox->Width, wTooltip::TEXT_WIDTH - 6 * 8) << "the lines fill the width";
    EXPECT_EQ(tooltip->Width, tooltip->TextBox->Width + 2 * (48 / 3));
    EXPECT_EQ(tooltip->TextBox->X, 16);
}

TEST_F(Tooltips, HeldButtonHidesAndRestartsTheWait)
{
    AddSprite(400, 300, "play");
    mApp.mWidgetManager->MouseMove(405, 305);
    Tooltip()->Hide();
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
    mApp.mWidgetManager->Remove(sprite);
    mOwned.pop_back(); // deletes the sprite, which unregisters itself
    EXPECT_FALSE(Tooltip()->Visible);
    EXPECT_EQ(Tooltip()->CurrentClient, nullptr);
    EXPECT_TRUE(Tooltip()->Clients.IsEmpty());
}

TEST_F(Tooltips, RegistersOnceAndEndsWhenRemoved)
{
    wSprite* sprite = AddSprite(400, 300, "play");
    sprite->SetTooltip("play");
    EXPECT_EQ(Tooltip()->Clients.Count(), 1);
    mApp.mWidgetManager->Remove(Tooltip());
    EXPECT_FALSE(Tooltip()->Timer);
    EXPECT_TRUE(Tooltip()->Clients.IsEmpty());
    Tooltip()->Update(); // inactive from now on
    EXPECT_FALSE(Tooltip()->Visible);
}
} // namespace
