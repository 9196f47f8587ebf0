// cCreators: how the application makes what lives in the layers above it:
// screens by slot, dialogs by kind, game controllers by mode, and the saved
// game actions by type. The one registration beside main.cpp fills these
// tables before the application is made; the application asks them by
// number and never names a screen, dialog or controller class.
//
//     cCreators::SetScreen(GameApp::SCREEN_MENU, [](GameApp* a) { return new wMenuScreen(a); });
//     cCreators::SetDialog(DIALOG_SETTINGS, [](GameApp* a, const cDialogRequest& r) { ... });
//
// Rule: register before constructing the application; a missing creator
// makes nothing (null), and the caller copes.
#pragma once

#include "vpwString.h"

#include <cstdint>
#include <functional>

class vpwXMLDocument;
class vpwXMLEntity;

namespace Rada
{

class GameApp;
class Dialog;
class cAction;
class cGameControl;
class cSignalListener;
class wScreenInterface;

// The dialogs the application opens itself.
enum DialogKind : int32_t
{
    DIALOG_MESSAGE_BOX,
    DIALOG_SETTINGS,
    DIALOG_HIGHSCORES,
    DIALOG_CHANGE_PLAYER,
    DIALOG_HELP,
    DIALOG_LEVEL_CHOICE,
    DIALOG_CLASSIC_GAME_COMPLETE,
    DIALOG_FEATURE,
    DIALOG_KIND_COUNT
};

// Everything a dialog the application opens may need; each kind reads its part.
struct cDialogRequest
{
    struct Button
    {
        vpwString mText;
        int32_t mSignal = 0;
        vpwString mTooltip;
    };
    // Message box: its dialog id, texts and up to three buttons.
    int32_t mDialogId = 0;
    vpwString mHeader;
    vpwString mMessage;
    Button mButtons[3];
    // Who hears the buttons' signals (the application unless set).
    cSignalListener* mListener = nullptr;
    // Settings: accept and discard; level choice: accept and cancel; help: close.
    int32_t mAcceptSignal = 0;
    int32_t mDiscardSignal = 0;
    // Help: the section and the first page; feature introduction: the feature's name in mSection.
    vpwString mSection;
    int32_t mPage = 1;
    // Level choice: current and highest level, header and body keys.
    int32_t mCurrentLevel = 1;
    int32_t mHighestLevel = 1;
    vpwString mHeaderKey;
    vpwString mBodyKey;
    // Classic game complete: how the score placed (0 not listed, 1 top ten, 2 best).
    int32_t mHighscoreType = 0;
};

class cCreators
{
public:
    using ScreenCreator = std::function<wScreenInterface*(GameApp* theApp)>;
    using DialogCreator = std::function<Dialog*(GameApp* theApp, const cDialogRequest& theRequest)>;
    // Makes the controller of mode 1 classic, 2 action, 3 puzzle or 4 bonus
    // level on theLevels (which outlive it). Runs on the loading thread.
    using GameCreator =
        std::function<cGameControl*(GameApp* theApp, int32_t theMode, vpwXMLDocument* theLevels)>;
    // Makes a saved game action of theElement's "ActionType" for theOwner.
    using ActionCreator = std::function<cAction*(GameApp* theApp, void* theOwner, vpwXMLEntity* theElement)>;

    static void SetScreen(int32_t theSlot, ScreenCreator theCreator);
    static void SetDialog(DialogKind theKind, DialogCreator theCreator);
    static void SetGame(GameCreator theCreator);
    static void SetAction(const char* theType, ActionCreator theCreator);
    // Runs on the main thread when loading has finished (the tooltip is made here).
    static void SetLoadingFinished(std::function<void(GameApp* theApp)> theHook);

    static wScreenInterface* MakeScreen(GameApp* theApp, int32_t theSlot);
    static Dialog* MakeDialog(GameApp* theApp, DialogKind theKind, const cDialogRequest& theRequest);
    static cGameControl* MakeGame(GameApp* theApp, int32_t theMode, vpwXMLDocument* theLevels);
    // The action factory: reads "ActionType"; an unknown type (or none) is an
    // assertion failure ("false").
    static cAction* MakeAction(GameApp* theApp, void* theOwner, vpwXMLEntity* theElement);
    static void LoadingFinished(GameApp* theApp);
};

} // namespace Rada
