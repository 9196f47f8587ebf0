/*
 * Keeps one shared set of creator functions, filled by the setters and read by the makers. A
 * setter replaces what was registered before under the same key. The makers look up without
 * changing the tables and pass their arguments straight on to the function found. No lock guards
 * the tables and games are made on the loading thread, so registration has to be over before
 * loading starts.
 */
#include "app/cCreators.h"

#include "vpwError.h"
#include "vpwXMLEntity.h"

#include <map>
#include <string>

namespace Rada
{

namespace
{
struct Tables
{
    std::map<int32_t, cCreators::ScreenCreator> mScreens;
    cCreators::DialogCreator mDialogs[DIALOG_KIND_COUNT];
    cCreators::GameCreator mGame;
    std::map<std::string, cCreators::ActionCreator> mActions;
    std::function<void(GameApp*)> mLoadingFinished;
};

// The tables are built on the first call, so a setter works even if it runs during static
// initialisation.
Tables& TheTables()
{
    static Tables tables;
    return tables;
}
} // namespace

void cCreators::SetScreen(int32_t theSlot, ScreenCreator theCreator)
{
    TheTables().mScreens[theSlot] = std::move(theCreator);
}

void cCreators::SetDialog(DialogKind theKind, DialogCreator theCreator)
{
    // The kind indexes a plain array, so DIALOG_KIND_COUNT itself is already out of range.
    VPW_ASSERT(theKind >= 0 && theKind < DIALOG_KIND_COUNT);
    TheTables().mDialogs[theKind] = std::move(theCreator);
}

void cCreators::SetGame(GameCreator theCreator)
{
    TheTables().mGame = std::move(theCreator);
}

void cCreators::SetAction(const char* theType, ActionCreator theCreator)
{
    TheTables().mActions[theType] = std::move(theCreator);
}

void cCreators::SetLoadingFinished(std::function<void(GameApp* theApp)> theHook)
{
    TheTables().mLoadingFinished = std::move(theHook);
}

void cCreators::LoadingFinished(GameApp* theApp)
{
    if (TheTables().mLoadingFinished)
        TheTables().mLoadingFinished(theApp);
}

wScreenInterface* cCreators::MakeScreen(GameApp* theApp, int32_t theSlot)
{
    auto found = TheTables().mScreens.find(theSlot);
    // Looks up with find, as operator[] would add an empty entry for an unknown slot. The second
    // test covers a slot registered with an empty function, which would throw when called.
    return found != TheTables().mScreens.end() && found->second ? found->second(theApp) : nullptr;
}

Dialog* cCreators::MakeDialog(GameApp* theApp, DialogKind theKind, const cDialogRequest& theRequest)
{
    VPW_ASSERT(theKind >= 0 && theKind < DIALOG_KIND_COUNT);
    const DialogCreator& creator = TheTables().mDialogs[theKind];
    return creator ? creator(theApp, theRequest) : nullptr;
}

cGameControl* cCreators::MakeGame(GameApp* theApp, int32_t theMode, vpwXMLDocument* theLevels)
{
    return TheTables().mGame ? TheTables().mGame(theApp, theMode, theLevels) : nullptr;
}

cAction* cCreators::MakeAction(GameApp* theApp, void* theOwner, vpwXMLEntity* theElement)
{
    const vpwXMLAttribute* type = theElement != nullptr ? theElement->Attributes.Find("ActionType") : nullptr;
    // A null element and a missing attribute both end up as "not found", so the one assertion
    // below covers them together with unknown types.
    auto found = type != nullptr ? TheTables().mActions.find(type->Value.Text()) : TheTables().mActions.end();
    VPW_ASSERT_TEXT(found != TheTables().mActions.end() && found->second, "false");
    return found->second(theApp, theOwner, theElement);
}

} // namespace Rada
