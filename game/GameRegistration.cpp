// The asset classes of the game by type number (from core/AssetTypes.def):
// which ones the factory can re-create from a saved element, and which ones
// saved references may name; and the creators of what the application makes
// by number (screens, dialogs, game controllers, the tooltip). A new saveable
// class adds its line to AssetTypes.def; a new screen, dialog or controller
// adds its line here.
#include "GameRegistration.h"

#include "app/GameApp.h"
#include "app/cCreators.h"
#include "core/cAssetFactory.h"
#include "dialogs/wChangePlayerDialog.h"
#include "dialogs/wClassicGameCompleteDialog.h"
#include "dialogs/wFeatureDialog.h"
#include "dialogs/wHelpDialog.h"
#include "dialogs/wHighscoresDialog.h"
#include "dialogs/wLevelChoiceDialog.h"
#include "dialogs/wMessageBox.h"
#include "dialogs/wSettingsDialog.h"
#include "objects/cMover.h"
#include "objects/gBall.h"
#include "objects/gBee.h"
#include "objects/gBonusFlyer.h"
#include "objects/gBonusGame.h"
#include "objects/gGame.h"
#include "objects/gKeyFlyer.h"
#include "objects/gLaserBolt.h"
#include "objects/gLetterFlyer.h"
#include "objects/gPuzzleGame.h"
#include "objects/gScoreFlyer.h"
#include "objects/gWordLetter.h"
#include "objects/wSprite.h"
#include "objects/wTextBox.h"
#include "objects/wTooltip.h"
#include "screens/wGameScreen.h"
#include "screens/wMenuScreen.h"
#include "screens/wTitleScreen.h"
#include "widgets/WidgetManager.h"
#include "widgets/wDialogButton.h"

namespace Rada
{

namespace
{
// What the factory knows of an asset type (the last column of AssetTypes.def).
struct NOT_REGISTERED
{
};
struct REFERRED_TO
{
};
struct MADE_BY_APP
{
};
struct MADE_FOR_GAME
{
};

template <class T> void RegisterAsset(int32_t, NOT_REGISTERED) {}
template <class T> void RegisterAsset(int32_t theAssetId, REFERRED_TO)
{
    cAssetFactory::Register(theAssetId, nullptr, &cAssetFactory::CastTo<T>);
}
template <class T> void RegisterAsset(int32_t theAssetId, MADE_BY_APP)
{
    cAssetFactory::Register(
        theAssetId, [](GameApp* theApp, gGame*) -> cAsset* { return new T(theApp); },
        &cAssetFactory::CastTo<T>);
}
template <class T> void RegisterAsset(int32_t theAssetId, MADE_FOR_GAME)
{
    cAssetFactory::Register(
        theAssetId, [](GameApp* theApp, gGame* theGame) -> cAsset* { return new T(theApp, theGame); },
        &cAssetFactory::CastTo<T>);
}

// The message boxes the application asks for, with their buttons' tooltips.
Dialog* MakeMessageBox(GameApp* theApp, const cDialogRequest& theRequest)
{
    const cDialogRequest::Button* buttons = theRequest.mButtons;
    auto* box = new wMessageBox(theApp, theRequest.mDialogId, theRequest.mHeader, theRequest.mMessage,
                                theRequest.mListener, buttons[0].mText, buttons[0].mSignal, buttons[1].mText,
                                buttons[1].mSignal, buttons[2].mText, buttons[2].mSignal);
    for (int32_t i = 0; i < wMessageBox::MAX_BUTTONS; ++i)
        if (box->Button(i) != nullptr && !buttons[i].mTooltip.IsEmpty())
            box->Button(i)->SetTooltip(buttons[i].mTooltip.Text());
    return box;
}
// The game screen of the mode being played: the bonus-level game when a bonus
// level is asked for or the player was in one, else the mode's own game.
wScreenInterface* MakeGameScreen(GameApp* theApp, bool theBonusLevel)
{
    int32_t mode = theApp->mGameMode;
    gGame* game = dynamic_cast<gGame*>(theApp->Game(mode));
    gGame* bonus = dynamic_cast<gGame*>(theApp->Game(GameApp::MODE_BONUS));
    if (bonus != nullptr && game != nullptr && mode != cPlayerData::MODE_PUZZLE &&
        (theBonusLevel || cPlayerData::ReadBool(theApp->mCurrentPlayer, mode == cPlayerData::MODE_CLASSIC
                                                                            ? "InClassicBonusLevel"
                                                                            : "InActionBonusLevel")))
        game = bonus;
    return game != nullptr ? new wGameScreen(theApp, game) : nullptr;
}
} // namespace

void RegisterGameClasses()
{
    // Every saveable type the factory knows, from the one table of types.
#define ASSET_TYPE(ID, NUMBER, ELEMENT, CLASS, FACTORY) RegisterAsset<CLASS>(ASSET_##ID, FACTORY{});
#include "core/AssetTypes.def"
#undef ASSET_TYPE

    // The four game controllers, made on the loading thread.
    cCreators::SetGame(
        [](GameApp* theApp, int32_t theMode, vpwXMLDocument* theLevels) -> cGameControl*
        {
            switch (theMode)
            {
            case gBoard::GAME_PUZZLE:
                return new gPuzzleGame(theApp, theLevels);
            case gBoard::GAME_BONUS:
                return new gBonusGame(theApp, theLevels);
            case gBoard::GAME_CLASSIC:
            case gBoard::GAME_ACTION:
                return new gGame(theApp, theMode, theLevels);
            default:
                return nullptr;
            }
        });

    // The tooltip is made once the resources it draws with are loaded.
    cCreators::SetLoadingFinished(
        [](GameApp* theApp)
        {
            auto* tooltip = new wTooltip(theApp);
            theApp->SetTooltipWidget(tooltip);
            theApp->mWidgetManager->Add(tooltip);
        });
    cCreators::SetDialog(
        DIALOG_SETTINGS,
        [](GameApp* theApp, const cDialogRequest& theRequest) -> Dialog*
        { return new wSettingsDialog(theApp, theRequest.mAcceptSignal, theRequest.mDiscardSignal); });
    cCreators::SetDialog(DIALOG_HIGHSCORES,
                         [](GameApp* theApp, const cDialogRequest&) -> Dialog*
                         { return new wHighscoresDialog(theApp); });
    cCreators::SetDialog(DIALOG_CHANGE_PLAYER,
                         [](GameApp* theApp, const cDialogRequest&) -> Dialog*
                         { return new wChangePlayerDialog(theApp); });
    cCreators::SetDialog(DIALOG_HELP,
                         [](GameApp* theApp, const cDialogRequest& theRequest) -> Dialog*
                         {
                             return new wHelpDialog(theApp, theRequest.mSection, theRequest.mPage,
                                                    theRequest.mAcceptSignal, theRequest.mListener);
                         });
    cCreators::SetDialog(DIALOG_FEATURE,
                         [](GameApp* theApp, const cDialogRequest& theRequest) -> Dialog*
                         {
                             cFeatureInfo* feature = theApp->FindFeature(theRequest.mSection.Text());
                             return feature != nullptr ? new wFeatureDialog(theApp, feature) : nullptr;
                         });
    cCreators::SetDialog(
        DIALOG_CLASSIC_GAME_COMPLETE,
        [](GameApp* theApp, const cDialogRequest& theRequest) -> Dialog*
        { return new wClassicGameCompleteDialog(theApp, theRequest.mHighscoreType, theRequest.mListener); });
    cCreators::SetDialog(DIALOG_LEVEL_CHOICE,
                         [](GameApp* theApp, const cDialogRequest& theRequest) -> Dialog*
                         {
                             return new wLevelChoiceDialog(
                                 theApp, theRequest.mCurrentLevel, theRequest.mHighestLevel,
                                 theRequest.mHeaderKey.Text(), theRequest.mBodyKey.Text(),
                                 theRequest.mAcceptSignal, theRequest.mDiscardSignal, theRequest.mListener);
                         });
    cCreators::SetScreen(GameApp::SCREEN_TITLE, [](GameApp* theApp) { return new wTitleScreen(theApp); });
    cCreators::SetScreen(GameApp::SCREEN_MENU, [](GameApp* theApp) { return new wMenuScreen(theApp); });
    cCreators::SetDialog(DIALOG_MESSAGE_BOX, &MakeMessageBox);
    cCreators::SetScreen(GameApp::SCREEN_GAME, [](GameApp* theApp) { return MakeGameScreen(theApp, false); });
    cCreators::SetScreen(GameApp::SCREEN_BONUS_GAME,
                         [](GameApp* theApp) { return MakeGameScreen(theApp, true); });
}

} // namespace Rada
