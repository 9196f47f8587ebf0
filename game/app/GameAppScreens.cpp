// GameApp, screens, dialogs and the action queue: the seven screen slots, the
// screen changes queued as actions, the dialogs the application opens, and
// loading and unloading resource groups by name.
#include "app/GameApp.h"

#include "app/Res.h"
#include "app/cBlockAction.h"
#include "app/cFadeAction.h"
#include "app/cGameControl.h"
#include "app/cNewScreenAction.h"
#include "app/cPauseAction.h"
#include "app/cThemeAction.h"
#include "app/wScreenInterface.h"
#include "core/DialogIds.h"
#include "core/cSignalAction.h"
#include "core/cTooltipRegistry.h"
#include "resources/ResourceManager.h"
#include "widgets/Dialog.h"
#include "widgets/WidgetManager.h"

namespace Rada
{

// The order of the names follows the slot numbers, and both lists must hold exactly as many
// entries as their count constants. A shorter list would leave null pointers at its end, which the
// loops below then read through.
void GameApp::FillSlots()
{
    // Only winter has names of its own here. Any other value of mPlayerTheme, THEME_BONUS
    // included, takes the summer names, unlike in ThemeGroups.
    const char* themedMenu = mPlayerTheme == THEME_WINTER ? "WinterMenuScreen" : "SummerMenuScreen";
    const char* themedGame = mPlayerTheme == THEME_WINTER ? "WinterGameScreen" : "SummerGameScreen";
    const char* groups[SCREEN_SLOT_COUNT] = {
        "TitleScreen", "MenuScreen", "GameScreen", "HelpScreen", themedMenu, themedGame, ""};
    for (int32_t slot = 0; slot < SCREEN_SLOT_COUNT; ++slot)
    {
        mScreenSlots[slot].mGroup = groups[slot];
        // A slot counts as having a binder when its group name has at least one character.
        mScreenSlots[slot].mHasBinder = groups[slot][0] != 0;
    }
    mDialogGroups[0].mGroup = "Dialogs";
    mDialogGroups[1].mGroup = mPlayerTheme == THEME_WINTER ? "WinterDialogs" : "SummerDialogs";
    const char* words[CHEAT_WORD_COUNT] = {"zelkap", "tramsol", "quiblet", "nodrik",
                                           "yompel", "clunavo", "hexfig"};
    for (int32_t i = 0; i < CHEAT_WORD_COUNT; ++i)
        mCheatWords[i] = words[i];
}

// A theme brings its dialog group together with its screen groups. Bonus lists no menu group, so
// its result has two names where the others have three, and callers must not rely on a fixed
// length or position. An unknown theme number gives the summer groups.
std::vector<std::string> GameApp::ThemeGroups(int32_t theTheme)
{
    switch (theTheme)
    {
    case THEME_WINTER:
        return {"WinterDialogs", "WinterMenuScreen", "WinterGameScreen"};
    case THEME_BONUS:
        return {"BonusDialogs", "BonusGameScreen"};
    default:
        return {"SummerDialogs", "SummerMenuScreen", "SummerGameScreen"};
    }
}

// [SECTION] Screens

wScreenInterface* GameApp::CurrentScreen() const
{
    // mCurrentScreen is -1 while no screen is up, so the range test turns that into null instead
    // of an index before the array. The result is also null when the slot is chosen but holds no
    // screen.
    return mCurrentScreen >= 0 && mCurrentScreen < SCREEN_SLOT_COUNT ? mScreenSlots[mCurrentScreen].mScreen
                                                                     : nullptr;
}

wGameScreenControl* GameApp::CurrentGameScreen() const
{
    // Only SCREEN_GAME is asked for a game control. In every other slot, SCREEN_BONUS_GAME
    // included, the result is null, so callers have to test it.
    wScreenInterface* screen = mCurrentScreen == SCREEN_GAME ? CurrentScreen() : nullptr;
    return screen != nullptr ? screen->GameScreenControl() : nullptr;
}

// When a bonus game is to be played, its name and parent are set before the screen is made, so
// that the screen finds the game ready. Other cases go straight to MakeScreen.
wScreenInterface* GameApp::CreateScreen(int32_t theSlot)
{
    if (theSlot == SCREEN_GAME || theSlot == SCREEN_BONUS_GAME)
    {
        // The game of the mode, or the bonus game standing in for it.
        VPW_ASSERT(mGameMode >= MODE_CLASSIC && mGameMode <= MODE_PUZZLE);
        cGameControl* bonus = mGames[MODE_BONUS];
        // The bonus game is prepared for the bonus slot outright, and for SCREEN_GAME only when
        // the player's flag says a bonus level was under way. For example, SCREEN_GAME in
        // MODE_CLASSIC with InClassicBonusLevel true names it ClassicBonus and makes the classic
        // game its parent. Puzzle mode never gets here.
        if (bonus != nullptr && mGameMode != MODE_PUZZLE &&
            (theSlot == SCREEN_BONUS_GAME ||
             ReadBool(mCurrentPlayer,
                      mGameMode == MODE_CLASSIC ? "InClassicBonusLevel" : "InActionBonusLevel")))
        {
            bonus->SetGameName(mGameMode == MODE_CLASSIC ? "ClassicBonus" : "ActionBonus");
            bonus->SetParentGame(mGames[mGameMode]);
        }
    }
    return cCreators::MakeScreen(this, theSlot);
}

// Dialogs go first, while the screen still exists, because RemoveDialog may have to uncover it.
// Without a current screen nothing happens, and the dialogs stay open too.
void GameApp::RemoveCurrentScreen()
{
    if (mCurrentScreen == -1)
        return;
    // The ids are collected before any removal, since taking a dialog out of mDialogs inside the
    // loop would invalidate the iterator. Dialogs numbered DIALOG_SCREEN_LIMIT or above outlive
    // the screen.
    std::vector<int32_t> dialogs;
    for (const auto& [id, dialog] : mDialogs)
        if (id < DIALOG_SCREEN_LIMIT)
            dialogs.push_back(id);
    for (int32_t id : dialogs)
        RemoveDialog(id);
    if (wScreenInterface* screen = CurrentScreen())
    {
        Widget* widget = screen->ScreenWidget();
        // The widget leaves the manager before it is handed over for deletion, and the slot is
        // then cleared so that CurrentScreen cannot return a stale pointer.
        mWidgetManager->Remove(widget);
        SafeDeleteWidget(widget);
        mScreenSlots[mCurrentScreen].mScreen = nullptr;
    }
    // This comes last because the slot index is still needed above.
    mCurrentScreen = -1;
}

// Nothing changes during this call; it only queues the steps. The theme action stands ahead of the
// new screen action so that the screen is built with the theme's resources, and the two fades
// enclose both.
void GameApp::ChangeScreen(int32_t theSlot, int32_t theTheme)
{
    QueueAction(new cFadeAction(this, true, Config().mScreenFadeTime));
    // The comparison uses the theme loaded at the time of queueing, not the one loaded when the
    // actions run.
    if (theTheme != mLoadedTheme)
        QueueAction(new cThemeAction(this, theTheme));
    QueueAction(new cNewScreenAction(this, theSlot));
    QueueAction(new cFadeAction(this, false, Config().mScreenFadeTime));
}

bool GameApp::IsBusy(Widget* theWidget)
{
    // Any waiting action makes the whole application busy, whatever widget is asked about. With an
    // empty queue the screen decides, except that the title screen, or having no screen, never
    // counts as busy.
    if (!mActions.IsEmpty())
        return true;
    wScreenInterface* screen = CurrentScreen();
    if (screen == nullptr || mCurrentScreen == SCREEN_TITLE)
        return false;
    return screen->IsCovered(theWidget);
}

// [SECTION] Dialogs

void GameApp::ShowDialog(Dialog* theDialog)
{
    // OpenDialog passes on whatever MakeDialog returns, so null is accepted here and leaves
    // everything as it was.
    if (theDialog == nullptr)
        return;
    // A balloon left over the dialog would speak of something it covers.
    if (Tooltip() != nullptr)
        Tooltip()->Hide();
    AddDialog(theDialog->DialogId, theDialog);
    mWidgetManager->MoveToFront(theDialog);
    if (wScreenInterface* screen = CurrentScreen())
        screen->SetCovered(true);
}

// The returned pointer is for further setup by the caller; it is null when no dialog was made.
Dialog* GameApp::OpenDialog(DialogKind theKind, const cDialogRequest& theRequest)
{
    Dialog* dialog = cCreators::MakeDialog(this, theKind, theRequest);
    ShowDialog(dialog);
    return dialog;
}

void GameApp::ShowMessageBox(int32_t theDialogId, const vpwString& theHeader, const vpwString& theMessage,
                             const vpwString& theText1, int32_t theSignal1, const vpwString& theText2,
                             int32_t theSignal2)
{
    cDialogRequest request;
    request.mDialogId = theDialogId;
    request.mHeader = theHeader;
    request.mMessage = theMessage;
    request.mButtons[0].mText = theText1;
    request.mButtons[0].mSignal = theSignal1;
    request.mButtons[1].mText = theText2;
    request.mButtons[1].mSignal = theSignal2;
    // The application itself is the listener, so the two signals have to be ones that GameApp
    // handles.
    request.mListener = this;
    OpenDialog(DIALOG_MESSAGE_BOX, request);
}

void GameApp::RemoveDialog(int32_t theId)
{
    // The balloon may speak of the dialog's control; the wait starts anew for what lies beneath.
    if (mDialogs.count(theId) == 1 && Tooltip() != nullptr)
        Tooltip()->Hide();
    // The last dialog going uncovers the screen.
    if (CurrentScreen() != nullptr && mDialogs.size() == 1 && mDialogs.count(theId) == 1)
        CurrentScreen()->SetCovered(false);
    // The base call comes last because the tests above count the dialog while it is still in
    // mDialogs. An id that is not open passes both tests by and reaches the base class unchanged.
    RadaAppBase::RemoveDialog(theId);
}

// [SECTION] The action queue

void GameApp::QueueAction(cAction* theAction)
{
    // Actions join at the tail, so they keep the order of the calls; ChangeScreen depends on this.
    // The callers here pass a newly allocated action and keep no pointer to it.
    mActions.AddTail(theAction);
}

void GameApp::QueueBlock(bool theBlock)
{
    QueueAction(new cBlockAction(this, theBlock));
}

void GameApp::QueuePause(bool thePause)
{
    QueueAction(new cPauseAction(this, thePause));
}

void GameApp::QueueSignal(int32_t theSignal, intptr_t theData)
{
    QueueAction(new cSignalAction(this, theSignal, theData, this));
}

// [SECTION] Resource groups

bool GameApp::BindGroup(const char* theGroup)
{
    // The group must already be loaded in the manager. False means an unknown group name or a
    // resource the manager does not hold.
    return ExtractResourcesByName(mResourceManager.get(), theGroup);
}

void GameApp::UnloadGroup(const char* theGroup)
{
    // The handles are cleared before the resources are deleted, so no handle points at a deleted
    // image even for a moment.
    ReleaseResourcesByName(theGroup);
    mResourceManager->DeleteResources(theGroup);
}

} // namespace Rada
