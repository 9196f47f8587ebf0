// hGameScreen: a live board on a help page (a "special" element of the help
// screen): a small help game whose row of flowers is chosen by the element's
// "function", and a cursor that plays the element's "cursor" script over it
// for as long as the page is shown. The board is made when its page becomes
// current and given up when the page is left, so it starts afresh each time.
// The track's centre lies CENTRE_DX right of and CENTRE_DY below the board's
// top-left corner, which puts the bottom of the ring inside the board.
//
// Rule: the page's host must be a widget in a widget manager when the page
// becomes current; the flowers and the cursor join that manager.
#pragma once

#include "help/hObject.h"
#include "vpwXMLDocument.h"

#include <memory>

namespace Rada
{

class gHelpGame;
class hCursor;
class hDemoPlayfield;

class hGameScreen : public hObject
{
public:
    static constexpr int32_t WIDTH = 300;
    static constexpr int32_t HEIGHT = 150;
    static constexpr int32_t CENTRE_DX = 150;
    static constexpr int32_t CENTRE_DY = -106;

    // Checks the element now: an unknown "function", a missing "cursor" or an
    // unknown script step fails its assertion, so that the page is refused.
    hGameScreen(GameApp* theApp, vpwXMLEntity* theElement);
    ~hGameScreen() override;

    void SetActive(bool theActive) override;
    void DetachPageWidgets(WidgetManager* theManager) override;

    // The board's top-left corner on screen.
    int32_t ScreenX();
    int32_t ScreenY();
    gHelpGame* Game() const { return mGame.get(); }
    hCursor* Cursor() const { return mCursor; }

private:
    void Start(WidgetManager* theManager);
    void Stop();

    vpwXMLEntity* mElement;
    vpwXMLEntity* mScript;
    vpwString mFunction;
    vpwXMLDocument mLevels;
    std::unique_ptr<gHelpGame> mGame;
    std::unique_ptr<hDemoPlayfield> mPlayfield;
    hCursor* mCursor = nullptr;
};

} // namespace Rada
