// gPlayfieldHost: the bookkeeping every screen that shows a game shares: the
// game's objects as children of the screen, widgets handed to the widget
// manager and taken out again, effects that play once and belong to the
// screen until they end, and sounds named by their string ids. A host says
// where widgets go (AddPlayfieldWidget, PlaceOverlayWidget) and how a sound
// is played; the rest is here, so that the game screen, the credits dialog
// and the headless screens keep their objects the same way.
//
//     class wMyScreen : public wScreen, public gPlayfieldHost
//     {
//         wMyScreen(GameApp* a) : wScreen(a), gPlayfieldHost(a, this) {}
//         void AddPlayfieldWidget(Widget* w) override;  // where flowers go
//     };
//     ...and the host calls DeleteEffects() when it goes.
#pragma once

#include "objects/wGameScreenInterface.h"
#include "tList.h"

#include <cstdint>

namespace Rada
{

class GameApp;
class cContainer;

class gPlayfieldHost : public wGameScreenInterface
{
public:
    // theChildren: the host itself as the container that owns the game's objects.
    gPlayfieldHost(GameApp* theApp, cContainer* theChildren);

    // A known sound id (a "SOUND_..." string) plays through PlaySoundResource;
    // other ids are ignored.
    void PlaySound(const char* theSoundId) override;
    // Out of its widget manager (if in one) and deleted after the update.
    void RemovePlayfieldWidget(Widget* theWidget) override;
    void AddPlayfieldObject(cAsset* theObject) override;
    // A widget is removed as above; any other object is deleted at once.
    void RemovePlayfieldObject(cAsset* theObject) override;
    // An asset nobody owns is kept among the effects, then placed.
    void AddOverlayWidget(Widget* theWidget) override;
    void AddOverlayObject(cAsset* theObject) override;
    void RemoveObjectsOfKind(int32_t theKind) override;

protected:
    // Where an overlay widget goes; by default where playfield widgets go.
    virtual void PlaceOverlayWidget(Widget* theWidget) { AddPlayfieldWidget(theWidget); }
    // Plays a sound resource; by default the resource's sound, whatever the theme.
    virtual void PlaySoundResource(int32_t theResourceId);
    // Told of each object before RemovePlayfieldObject lets it go, so that
    // the host forgets any pointer it keeps to it.
    virtual void ForgetPlayfieldObject(cAsset*) {}
    // Effects still playing go now; those that ended wait for the
    // application's deferred deletion and only leave the list.
    void DeleteEffects();

    GameApp* const mHostApp;

private:
    cContainer* const mChildren;
    // Effects still playing; one that ends deletes itself and leaves the list.
    tList<cAsset> mEffects;
};

} // namespace Rada
