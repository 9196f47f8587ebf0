/*
 * Runs a small game on a help page between activation and deactivation. The constructor checks the
 * element early; SetActive then starts the board if the page's host is in a widget manager, and
 * Stop takes it down on leaving, detaching, failure or destruction. Start and Stop keep a strict
 * order, because the playfield and the cursor hold plain pointers to the game.
 */
#include "help/hGameScreen.h"

#include "app/GameApp.h"
#include "app/ProgramFolders.h"
#include "help/hCursor.h"
#include "help/hDemoPlayfield.h"
#include "help/hHelpContainer.h"
#include "help/hPage.h"
#include "objects/gHelpGame.h"
#include "vpwError.h"
#include "vpwXMLEntity.h"
#include "widgets/Widget.h"
#include "widgets/WidgetManager.h"

namespace Rada
{

hGameScreen::hGameScreen(GameApp* theApp, vpwXMLEntity* theElement)
    : hObject(theApp), mElement(theElement), mScript(theElement->FirstChild("cursor"))
{
    Width = RequestedWidth = WIDTH;
    Height = RequestedHeight = HEIGHT;
    theElement->GetAttribute("function", mFunction);
    // The result is dropped; the call is here for its check of the name.
    gHelpGame::KindOf(mFunction);
    vpwXMLEntity* xObject = mScript;
    VPW_ASSERT(xObject);
    hCursor::CheckScript(mScript);
}

hGameScreen::~hGameScreen()
{
    Stop();
}

int32_t hGameScreen::ScreenX()
{
    return GetPage()->ScreenX() + X;
}

int32_t hGameScreen::ScreenY()
{
    return GetPage()->ScreenY() + Y;
}

void hGameScreen::SetActive(bool theActive)
{
    hObject::SetActive(theActive);
    if (!theActive)
    {
        Stop();
        return;
    }
    auto* host = dynamic_cast<Widget*>(GetPage()->Host);
    // A board that is already running is left alone, so a repeated activation does not restart it.
    if (mGame == nullptr && host != nullptr && host->Manager != nullptr)
    {
        try
        {
            // A throw can leave a game without a playfield or cursor; Stop copes because it tests
            // each part for null.
            Start(host->Manager);
        }
        catch (const vpwError& theError)
        {
            // Without its levels the board stays empty; the page still reads.
            Stop();
            if (vpwXMLEntity* xNote = App->LogEvent("HelpUnreadable"))
                xNote->SetAttribute("Reason", theError.Message);
        }
    }
}

void hGameScreen::DetachPageWidgets(WidgetManager* theManager)
{
    Stop();
    hObject::DetachPageWidgets(theManager);
}

void hGameScreen::Start(WidgetManager* theManager)
{
    // The application reads the help levels while loading; a dialog opened
    // without them (as in tests) reads its own copy.
    vpwXMLDocument* levels = &App->mHelpLevels;
    if (levels->Root() == nullptr || levels->Root()->FirstChild("level") == nullptr)
    {
        // The copy stays in mLevels, so later activations do not read the document again.
        if (mLevels.Root() == nullptr || mLevels.Root()->FirstChild("level") == nullptr)
            GameApp::LoadDocument(mLevels, PropertiesFolder + "helplevels.xml");
        levels = &mLevels;
    }
    mGame = std::make_unique<gHelpGame>(App, levels, mFunction);
    // The playfield attaches itself to the game as its screen and so must exist before Reset. The
    // cursor comes last and gets the game once it has been reset.
    mPlayfield = std::make_unique<hDemoPlayfield>(App, mGame.get(), theManager, this);
    mGame->Reset();
    mCursor = new hCursor(App, mGame.get(), mScript);
    theManager->Add(mCursor);
}

void hGameScreen::Stop()
{
    if (mCursor != nullptr)
    {
        // The cursor leaves the manager before it is handed over for deletion. Clearing the
        // pointer lets the playfield's mouse queries fall back to 0 during the rest of the
        // teardown.
        if (mCursor->Manager != nullptr)
            mCursor->Manager->Remove(mCursor);
        App->SafeDeleteWidget(mCursor);
        mCursor = nullptr;
    }
    // The board is cleared while its playfield still exists, and the playfield goes before the
    // game it points to.
    if (mGame != nullptr)
        mGame->ClearBoard();
    mPlayfield.reset();
    mGame.reset();
}

} // namespace Rada
