#include "Placeholders.h"

#include "app/GameApp.h"
#include "app/cCreators.h"
#include "app/wScreenInterface.h"
#include "core/cSignalAction.h"
#include "widgets/Widget.h"

#include <cstdio>

namespace Rada
{

namespace
{

// A screen that draws nothing: the title, menu or game screen until the real
// one replaces it. The title goes on to the menu once loading has finished
// and a player exists.
class PlaceholderScreen : public Widget, public wScreenInterface
{
public:
    PlaceholderScreen(GameApp* theApp, int32_t theSlot) : mApp(theApp), mSlot(theSlot)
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
    void LoadingFinished() override
    {
        if (mSlot == GameApp::SCREEN_TITLE && !mApp->mNoPlayerFile)
            mApp->ChangeScreen(GameApp::SCREEN_MENU, mApp->mPlayerTheme);
    }

private:
    GameApp* mApp;
    int32_t mSlot;
    bool mCovered = false;
    bool mBlocked = false;
};

} // namespace

void RegisterPlaceholders()
{
    for (int32_t slot :
         {GameApp::SCREEN_TITLE, GameApp::SCREEN_MENU, GameApp::SCREEN_GAME, GameApp::SCREEN_BONUS_GAME})
        cCreators::SetScreen(slot, [slot](GameApp* theApp) { return new PlaceholderScreen(theApp, slot); });
    // A message box answers at once with its first button, as a headless one does.
    cCreators::SetDialog(DIALOG_MESSAGE_BOX,
                         [](GameApp* theApp, const cDialogRequest& theRequest) -> Dialog*
                         {
                             std::fprintf(stderr, "tomoma: placeholder message box %d: %s: %s\n",
                                          theRequest.mDialogId, theRequest.mHeader.Text(),
                                          theRequest.mMessage.Text());
                             if (theRequest.mButtons[0].mSignal != 0 && theRequest.mListener != nullptr)
                                 theApp->QueueAction(new cSignalAction(theApp, theRequest.mButtons[0].mSignal,
                                                                       0, theRequest.mListener));
                             return nullptr;
                         });
}

} // namespace Rada
