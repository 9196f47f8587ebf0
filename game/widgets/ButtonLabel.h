// ButtonLabel: the caption of the game's composite buttons, a text box over a
// shadow font whose picture is cached. A button whose caption changes grows
// to hold both its image and the caption and keeps its centre where it was.
#pragma once

#include "vpwString.h"

#include <cstdint>

namespace Rada
{

class Font;
class GameApp;
class Widget;
class wTextBox;

class ButtonLabel
{
public:
    // A text box in theFont over theShadowFont, fitted to theText.
    static wTextBox* Make(GameApp* theApp, Font* theFont, Font* theShadowFont, const vpwString& theText);
    // Sets, fits and caches the text.
    static void SetText(wTextBox* theLabel, const vpwString& theText);
    // Sets the label's text; theButton becomes max(image size, label size) in
    // each direction, its centre staying where it was.
    static void Relabel(Widget* theButton, wTextBox* theLabel, const vpwString& theText,
                        int32_t theImageWidth, int32_t theImageHeight);
    // Places theChild (a child drawn by theButton) centred in it, relative to its corner.
    static void Centre(const Widget* theButton, Widget* theChild);
};

} // namespace Rada
