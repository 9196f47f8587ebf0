// The bookkeeping every screen that shows a game shares, seen through the
// headless screen: what it lets go of it forgets, and what it removes or
// owns goes with it.
#include "core/AssetIds.h"
#include "objects/gWordLetter.h"
#include "objects/wSprite.h"
#include "support/GameTestKit.h"

#include <gtest/gtest.h>

using namespace GameTest;

namespace
{
// An object that says when it is deleted.
class Tracked : public cContainer
{
public:
    Tracked(GameApp* theApp, bool* theGone) : cContainer(theApp), mGone(theGone) {}
    ~Tracked() override { *mGone = true; }

private:
    bool* mGone;
};

class TrackedSprite : public wSprite
{
public:
    TrackedSprite(GameApp* theApp, bool* theGone) : wSprite(theApp), mGone(theGone) {}
    ~TrackedSprite() override { *mGone = true; }

private:
    bool* mGone;
};
} // namespace

TEST(PlayfieldHost, LettersRemovedByKindAreForgotten)
{
    // A letter that left the screen but stayed in its word would be asked for
    // again after it was deleted.
    Rig rig(gBoard::GAME_ACTION, R"(<level nr="1" letterBonus="1"/>)");
    ASSERT_EQ(rig.mScreen->mWordLetters.size(), 6u);
    rig.mScreen->RemoveObjectsOfKind(ASSET_WORD_LETTER);
    rig.Tick();
    EXPECT_TRUE(rig.mScreen->mWordLetters.empty());
    EXPECT_FALSE(rig.mScreen->HasUncollectedLetter());
    EXPECT_EQ(rig.mScreen->FindUncollectedLetter("T"), nullptr);
}

TEST(PlayfieldHost, RemovedAndOwnedObjectsAreDeleted)
{
    struct Case
    {
        const char* mName;
        // Whether the object is a widget (a sprite) or a plain object.
        bool mWidget;
        // Hands the object to the rig's screen and has it let go.
        void (*mStep)(Rig& theRig, cAsset* theObject);
    } cases[] = {
        {"an object that is no widget, removed", false,
         [](Rig& theRig, cAsset* theObject)
         {
             theRig.mScreen->AddPlayfieldObject(theObject);
             theRig.mScreen->RemovePlayfieldObject(theObject);
         }},
        {"a widget object, removed", true,
         [](Rig& theRig, cAsset* theObject)
         {
             theRig.mScreen->AddPlayfieldObject(theObject);
             theRig.mScreen->RemovePlayfieldObject(theObject);
         }},
        {"an effect nobody owns, when the screen goes", true,
         [](Rig& theRig, cAsset* theObject)
         {
             theRig.mScreen->AddOverlayWidget(dynamic_cast<Widget*>(theObject));
             theRig.mScreen.reset();
         }},
    };
    for (const Case& c : cases)
    {
        Rig rig(gBoard::GAME_CLASSIC, R"(<level nr="1"/>)");
        bool gone = false;
        cAsset* object = c.mWidget ? static_cast<cAsset*>(new TrackedSprite(&rig.mApp, &gone))
                                   : static_cast<cAsset*>(new Tracked(&rig.mApp, &gone));
        c.mStep(rig, object);
        rig.mApp.ProcessDeferredDeletions();
        EXPECT_TRUE(gone) << c.mName;
    }
}
