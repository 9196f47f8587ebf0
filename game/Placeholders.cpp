/*
 * Fills the two game screen slots with a blank widget the size of the client area, which reports
 * its slot number when made. It remembers the covered and blocked flags it is given and answers
 * from them; start, theme and window button calls do nothing.
 */
#include "Placeholders.h"

#include "app/GameApp.h"
#include "app/cCreators.h"
#include "app/wScreenInterface.h"
#include "widgets/Widget.h"

#include <cstdio>

namespace Rada
{

namespace
{

// A screen that draws nothing: the game screen until the real one replaces it.
class PlaceholderScreen : public Widget, public wScreenInterface
{
public:
    PlaceholderScreen(GameApp* theApp, int32_t theSlot)
    {
        SetBounds(0, 0, theApp->mClientWidth, theApp->mClientHeight);
        std::fprintf(stderr, "tomoma: placeholder screen %d\n", theSlot);
    }

    Widget* ScreenWidget() override { return this; }
    void Start() override {}
    void SetCovered(bool theCovered) override { mCovered = theCovered; }
    bool IsCovered(Widget*) override { return mCovered; }
    void SetBlocked(bool theBlocked) override { mBlocked = theBlocked; }
    bool IsBlocked() const override { return mBlocked; }
    void SetWindowButtons(bool) override {}
    void SetTheme(int32_t) override {}

private:
    bool mCovered = false;
    bool mBlocked = false;
};

} // namespace

void RegisterPlaceholders()
{
    // Each creator captures slot by value, so it still has its own number when it runs after this
    // loop has ended.
    for (int32_t slot : {GameApp::SCREEN_GAME, GameApp::SCREEN_BONUS_GAME})
        cCreators::SetScreen(slot, [slot](GameApp* theApp) { return new PlaceholderScreen(theApp, slot); });
}

} // namespace Rada
