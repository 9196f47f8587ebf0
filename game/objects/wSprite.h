// wSprite: shows an image: the whole image or a clipped part (optionally
// rotated), one cel of a cel sheet, a timed animation, or a three-slice image
// stretched to the sprite's width or height. An animation advances one tick
// per update (frozen while a dialog lies in front unless DoRawUpdate), can
// stop or destroy itself after one cycle, and raises frame signals to the
// sprite's container.
#pragma once

#include "core/cAsset.h"
#include "core/cFrameSignal.h"
#include "graphics/Rect.h"
#include "objects/wAssetWidget.h"
#include "tList.h"

#include <functional>

namespace Rada
{

class Image;
class cContainer;

class wSprite : public wAssetWidget<cAsset>
{
public:
    // How a playing animation ends.
    enum
    {
        ANIM_STOP_AFTER_CYCLE = 1,
    };

    // An empty sprite, to be filled by Serialize.
    explicit wSprite(GameApp* theApp);
    // Sized to one cel of theImage at (0, 0), then rewound.
    wSprite(GameApp* theApp, Image* theImage);
    ~wSprite() override;

    void Play() { Playing = true; }
    void Stop() { Playing = false; }
    bool IsPlaying() const { return Playing; }
    // 1 plays forward, anything else backward.
    void SetDirection(int32_t theDirection) { Direction = theDirection; }
    void SetCel(int32_t theCel);
    int32_t CelWidth() const;
    int32_t CelHeight() const;
    cFrameSignal* AddFrameSignal(int32_t theFrame, int32_t theSignal);
    // Back to the animation's start (its end when playing backward).
    void Rewind();

    void Update() override;
    void Draw(Graphics* theGraphics) override;
    void Serialize(cArchive& theArchive) override;

    static wSprite* CreateSprite(GameApp* theApp, vpwXMLEntity* theElement);
    // An optional sprite of theOwner in the child element theName: written
    // when there is one; reading drops theSprite (with theDrop, else by
    // deleting it) and puts the saved one in its place, null when none was saved.
    static void SerializeChild(cArchive& theArchive, const char* theName, wSprite*& theSprite,
                               cContainer* theOwner, const std::function<void(wSprite*&)>& theDrop = nullptr);

    Image* SourceImage = nullptr;
    Rect ClipRect;
    int32_t Time = 0;
    int32_t AnimType = ANIM_STOP_AFTER_CYCLE;
    bool Playing = false;
    bool SelfDestructAtStop = false;
    bool OwnsImage = false;
    // Animates on while a dialog lies in front.
    bool DoRawUpdate = false;
    int32_t Direction = 1;
    int32_t FrameNumber = -1;
    int32_t PrevFrameNumber = -1;
    int32_t CelCount = 1;
    int32_t CelNumber = 0;
    // Drawn as three slices, the middle one repeated (saved as "Threesome").
    bool ThreeSlices = false;
    double Angle = 0.0;
    tList<cFrameSignal> FrameSignals;

private:
    void SetImage(Image* theImage);
    bool IsAnimated() const;
    void Animate();
    void RaiseFrameSignals();
    void DrawThreeSlices(Graphics* theGraphics);
};

} // namespace Rada
