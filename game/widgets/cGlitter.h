// cGlitter: the sparkle of a control while the mouse is over it. A looping
// timer of 15 to 30 updates runs while the pointer is inside; each time it
// comes round, one glitter sprite (the theme's IMAGE_SUMMER_GLITTER, playing
// once, then deleting itself) appears centred on a random point of the
// control's glitter area, as a child asset of the control and in front of
// everything in the widget manager.
//
//     cGlitter mGlitter{app};
//     HandleMouseEnter: mGlitter.MouseEnter();   HandleMouseLeave: mGlitter.MouseLeave();
//     Update: mGlitter.Update(this, this, GlitterArea());
//
// Rule: the owner removes its children from the manager when it leaves it
// (cContainer::DetachWidgets), so no glitter outlives its control on screen.
#pragma once

#include "core/cTimerFunction.h"
#include "graphics/Rect.h"
#include "tPtr.h"

namespace Rada
{

class GameApp;
class Widget;
class cContainer;
class wSprite;

class cGlitter
{
public:
    static constexpr int32_t MIN_WAIT = 15;
    static constexpr int32_t MAX_WAIT = 30;

    explicit cGlitter(GameApp* theApp);

    void MouseEnter() { Timer->Play(); }
    void MouseLeave() { Timer->Stop(); }
    // Advances the timer; when theOwner is under the mouse and the timer is at
    // its end, adds one glitter sprite to theContainer, centred on a random
    // point of theArea (inclusive bounds, relative to theOwner's position).
    // Returns the new sprite, or null.
    wSprite* Update(Widget* theOwner, cContainer* theContainer, const Rect& theArea);

    GameApp* App;
    tPtr<cTimerFunction> Timer;
};

} // namespace Rada
