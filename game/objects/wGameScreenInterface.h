// wGameScreenInterface: what a game controller and its objects (flowers,
// trains, bees, flyers) may ask of the screen that shows them. The game
// screen, the credits dialog and the help demonstration screen implement it;
// tests implement it headless. Widgets added here belong to the screen's
// widget manager; removed ones are deleted by the application after the
// current update.
#pragma once

#include "core/cResolver.h"
#include "vpwString.h"

#include <cstdint>

namespace Rada
{

class Graphics;
class Widget;
class WidgetManager;
class cAsset;
class gWordLetter;
class wSprite;
class wTextBox;

class wGameScreenInterface
{
public:
    virtual ~wGameScreenInterface() = default;

    virtual WidgetManager* GetWidgetManager() = 0;
    virtual int32_t GetMouseX() = 0;
    virtual int32_t GetMouseY() = 0;
    virtual void PlaySound(const char* theSoundId) = 0;
    // Directly in front of the playfield layer, behind the emitter and the texts.
    virtual void AddPlayfieldWidget(Widget* theWidget) = 0;
    // Out of the widget manager (if in one) and deleted after the update.
    virtual void RemovePlayfieldWidget(Widget* theWidget) = 0;
    // As a child of the screen (saved with it); widgets also as above.
    virtual void AddPlayfieldObject(cAsset* theObject) = 0;
    virtual void RemovePlayfieldObject(cAsset* theObject) = 0;
    // Directly in front of the emitter. A widget that is an asset without a
    // container (an effect that plays once and deletes itself) belongs to the
    // screen from then on: the screen deletes it when it goes, unless it has
    // ended and deleted itself before.
    virtual void AddOverlayWidget(Widget* theWidget) = 0;
    virtual void AddOverlayObject(cAsset* theObject) = 0;
    virtual void RemoveObjectsOfKind(int32_t theKind) = 0;
    virtual wTextBox* GetLevelText() = 0;
    virtual wTextBox* GetScoreText() = 0;
    virtual wTextBox* GetTimeText() = 0;
    virtual wSprite* GetEmitter() = 0;
    virtual void PressPauseButton() = 0;

    // The track: one turn in pixels, the circle's centre (the centre of the
    // ring the screen's art draws), its radius, and the angle of distance 0.
    virtual double GetTrackLength() = 0;
    virtual void GetTrackCentre(double& theX, double& theY) = 0;
    virtual double GetTrackRadius() = 0;
    virtual double GetTrackStartAngle() = 0;

    // 0..100, or -1.0 for no lock bar.
    virtual void SetLockBarPercentage(double thePercent) = 0;
    virtual void SetLevelCompletion(double thePercent) = 0;
    virtual bool IsLevelCompletionFull() = 0;
    virtual void SetEscapeCount(int32_t theCount) = 0;
    virtual void AddEscapes(int32_t theCount, bool theWithEffect, bool theDirect) = 0;
    virtual void SetStuckViewDelay(int32_t theTicks) = 0;
    virtual void ShowFeature(const char* theFeature) = 0;

    // The bonus word.
    virtual bool HasUncollectedLetter() = 0;
    virtual void CollectLetter(gWordLetter* theLetter) = 0;
    virtual vpwString RandomLetter() = 0;
    virtual gWordLetter* FindUncollectedLetter(const vpwString& theLetter) = 0;

    // A reference to fill once every saved object is restored; the screen
    // owns the resolver until it resolves them all.
    virtual void AddPendingReference(cResolver* theResolver) = 0;
    template <class T> void CreateReference(T** thePointer, int32_t theKind, uint32_t theUniqueId)
    {
        AddPendingReference(new cResolver(thePointer, theKind, theUniqueId));
    }

    // Around the drawing of each flower (the credits dialog clips here).
    virtual void BeginPlayfieldDraw(Graphics* theGraphics) = 0;
    virtual void EndPlayfieldDraw(Graphics* theGraphics) = 0;
};

} // namespace Rada
