/*
 * Keeps a clock in ticks, Time, and has the image translate it into a cel. Update advances the
 * clock through Animate, which signals the container when the cel changes; Draw works out the cel
 * again from Time and changes none of the sprite's fields. Still images bypass the clock and use
 * ClipRect or CelNumber. A saved sprite starts empty and is filled by Serialize, which fits its
 * still cel to the restored image.
 */
#include "objects/wSprite.h"

#include "app/GameApp.h"
#include "core/cArchive.h"
#include "core/cContainer.h"
#include "graphics/AnimInfo.h"
#include "graphics/Graphics.h"
#include "graphics/Image.h"
#include "objects/ColorizeScope.h"
#include "objects/ImageAttributes.h"
#include "objects/ImageDrawing.h"
#include "vpwXMLEntity.h"
#include "widgets/WidgetManager.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace Rada
{

wSprite::wSprite(GameApp* theApp) : wAssetWidget<cAsset>(theApp)
{
    AssetId = ASSET_SPRITE;
    HasAlpha = true;
    MouseVisible = false;
}

wSprite::wSprite(GameApp* theApp, Image* theImage) : wSprite(theApp)
{
    SetImage(theImage);
    Rewind();
}

wSprite::~wSprite()
{
    if (OwnsImage)
        delete SourceImage;
}

// A null image leaves the previous clip, cel count and bounds in place. SourceImage is assigned
// first because CelWidth and CelHeight read it.
void wSprite::SetImage(Image* theImage)
{
    SourceImage = theImage;
    if (theImage == nullptr)
        return;
    ClipRect = Rect(0, 0, theImage->GetWidth(), theImage->GetHeight());
    CelCount = theImage->GetCelCount();
    SetBounds(0, 0, CelWidth(), CelHeight());
}

int32_t wSprite::CelWidth() const
{
    return SourceImage != nullptr ? SourceImage->GetCelWidth() : 0;
}

int32_t wSprite::CelHeight() const
{
    return SourceImage != nullptr ? SourceImage->GetCelHeight() : 0;
}

// Wraps in both directions, as % alone keeps a negative sign: with 5 cels, 7 gives 2 and -1 gives
// (-1 + 5) % 5 = 4.
void wSprite::SetCel(int32_t theCel)
{
    CelNumber = CelCount > 0 ? ((theCel % CelCount) + CelCount) % CelCount : 0;
    MarkDirty();
}

cFrameSignal* wSprite::AddFrameSignal(int32_t theFrame, int32_t theSignal)
{
    cFrameSignal* signal = new cFrameSignal(theFrame, theSignal);
    FrameSignals.AddTail(signal);
    return signal;
}

// The positive total time matters to the callers: Animate takes a remainder by it and Rewind
// subtracts 1 from it.
bool wSprite::IsAnimated() const
{
    const AnimInfo* anim = SourceImage != nullptr ? SourceImage->GetAnimInfo() : nullptr;
    return anim != nullptr && anim->mAnimType != AnimInfo::ANIM_NONE && anim->GetTotalTime() > 0;
}

// Leaves Playing as it is. With a total time of 10 the clock starts at 0 forward and 9 backward.
// The starting cel's signals are raised here because Animate signals only on a change.
void wSprite::Rewind()
{
    bool animated = IsAnimated();
    Time = (Direction != 1 && animated) ? SourceImage->GetAnimInfo()->GetTotalTime() - 1 : 0;
    if (animated)
    {
        FrameNumber = SourceImage->GetAnimCel(Time);
        RaiseFrameSignals();
    }
    MarkDirty();
}

void wSprite::RaiseFrameSignals()
{
    if (Container == nullptr)
        return;
    // Converted to cAsset* first, since that base's address may differ from the sprite's own; a
    // receiver must cast the number back to cAsset*.
    for (cFrameSignal* signal = FrameSignals.First(); signal != nullptr; signal = FrameSignals.Next(signal))
        if (signal->FrameNumber == FrameNumber)
            Container->OnSignal(signal->Signal, reinterpret_cast<intptr_t>(static_cast<cAsset*>(this)));
}

// [SECTION] Animation

void wSprite::Update()
{
    Widget::Update();
    if (DoRawUpdate || !IsBehindDialog())
        Animate();
}

void wSprite::Animate()
{
    if (!Playing || !IsAnimated())
        return;
    const AnimInfo* anim = SourceImage->GetAnimInfo();
    PrevFrameNumber = FrameNumber;
    int32_t step = Direction == 1 ? 1 : -1;
    Time += step;
    // With a total time of 10, forward play moves from 9 to 10, the remainder is 0, and Time
    // returns to 9 unless the animation is ping-pong. Play would then stop again on the next tick,
    // so a replay needs Rewind first.
    if (AnimType == ANIM_STOP_AFTER_CYCLE && Time % anim->GetTotalTime() == 0)
    {
        if (anim->mAnimType != AnimInfo::ANIM_PING_PONG)
            Time -= step; // the last frame stays on screen
        if (SelfDestructAtStop)
        {
            if (Manager != nullptr)
                Manager->Remove(this);
            // The lines below still use this sprite, so the deletion has to wait until the update
            // is over.
            App->SafeDeleteWidget(this);
        }
        else
            Playing = false;
    }
    FrameNumber = SourceImage->GetAnimCel(Time);
    if (FrameNumber != PrevFrameNumber)
        RaiseFrameSignals();
    MarkDirty();
}

// [SECTION] Drawing

void wSprite::Draw(Graphics* theGraphics)
{
    if (!Visible || SourceImage == nullptr)
        return;
    ColorizeScope colorize(theGraphics, *this);
    const Rect bounds(0, 0, Width, Height);
    const bool celSized = Width == CelWidth() && Height == CelHeight();
    // The order sets the priority: animation, three slices, then still image or cel. Angle takes
    // effect only for an unclipped single image at its own size.
    if (IsAnimated())
    {
        int32_t cel = SourceImage->GetAnimCel(Time);
        if (celSized)
            theGraphics->DrawImageCel(SourceImage, 0, 0, cel);
        else
            theGraphics->DrawImageCel(SourceImage, bounds, cel);
    }
    else if (ThreeSlices)
        DrawThreeSlices(theGraphics);
    else if (CelCount < 2)
    {
        const Rect whole(0, 0, SourceImage->GetWidth(), SourceImage->GetHeight());
        if (Width != ClipRect.mWidth || Height != ClipRect.mHeight)
            theGraphics->DrawImage(SourceImage, bounds, ClipRect);
        else if (ClipRect == whole)
            ImageDrawing::DrawWhole(theGraphics, SourceImage, Angle);
        else
            theGraphics->DrawImage(SourceImage, 0, 0, ClipRect);
    }
    else if (celSized)
        theGraphics->DrawImageCel(SourceImage, 0, 0, CelNumber);
    else
        theGraphics->DrawImageCel(SourceImage, bounds, CelNumber);
}

void wSprite::DrawThreeSlices(Graphics* theGraphics)
{
    const int32_t imageWidth = SourceImage->GetWidth();
    const int32_t imageHeight = SourceImage->GetHeight();
    if (Width > imageWidth)
    {
        // The sprite is wider than the image, so at least one middle slice fits. An image 30 wide
        // in a sprite 100 wide gives w = 10 and middles = 8: the first slice at 0, middles at 10
        // to 80, the last at 90.
        const int32_t w = imageWidth / 3;
        if (w <= 0)
            return;
        const int32_t middles = Width / w - 2;
        theGraphics->DrawImage(SourceImage, 0, 0, Rect(0, 0, w, imageHeight));
        for (int32_t i = 1; i <= middles; ++i)
            theGraphics->DrawImage(SourceImage, i * w, 0, Rect(w, 0, w, imageHeight));
        theGraphics->DrawImage(SourceImage, (middles + 1) * w, 0, Rect(2 * w, 0, w, imageHeight));
    }
    else if (Height > imageHeight)
    {
        const int32_t h = imageHeight / 3;
        if (h <= 0)
            return;
        const int32_t middles = Height / h - 2;
        theGraphics->DrawImage(SourceImage, 0, 0, Rect(0, 0, imageWidth, h));
        for (int32_t i = 1; i <= middles; ++i)
            theGraphics->DrawImage(SourceImage, 0, i * h, Rect(0, h, imageWidth, h));
        theGraphics->DrawImage(SourceImage, 0, (middles + 1) * h, Rect(0, 2 * h, imageWidth, h));
    }
}

// [SECTION] Saving and loading

void wSprite::Serialize(cArchive& theArchive)
{
    cAsset::Serialize(theArchive);
    // Has to come before the reading block below, which takes the cel count from the restored
    // SourceImage.
    ImageAttributes::Serialize(theArchive, App, SourceImage, ClipRect);
    theArchive.Value("Time", Time);
    theArchive.Value("AnimType", AnimType);
    theArchive.Value("Playing", Playing);
    theArchive.Value("SelfDestructAtStop", SelfDestructAtStop);
    theArchive.Value("DoRawUpdate", DoRawUpdate);
    theArchive.Value("Direction", Direction);
    // Restored so that the next Animate does not signal again for a cel already showing when
    // saved.
    theArchive.Value("FrameNumber", FrameNumber);
    theArchive.Value("PrevFrameNumber", PrevFrameNumber);
    theArchive.Value("CelCount", CelCount);
    theArchive.Value("CelNumber", CelNumber);
    theArchive.Value("Threesome", ThreeSlices);
    theArchive.Value("Angle", Angle);
    if (theArchive.Reading())
    {
        // A saved game is outside input: the cel must exist in the image.
        CelCount = SourceImage != nullptr ? SourceImage->GetCelCount() : 1;
        // In an image of 4 cels, a saved 9 becomes 3.
        CelNumber = std::clamp(CelNumber, 0, CelCount - 1);
        FrameSignals.DeleteAll();
    }
    theArchive.Signals("FrameSignals", "FrameSignal", FrameSignals);
}

void wSprite::SerializeChild(cArchive& theArchive, const char* theName, wSprite*& theSprite,
                             cContainer* theOwner, const std::function<void(wSprite*&)>& theDrop)
{
    if (theArchive.Writing())
    {
        if (theSprite != nullptr)
            theSprite->Save(theArchive.Element(), theName);
        return;
    }
    // theDrop has to dispose of the old sprite itself, because the pointer is overwritten below.
    if (theDrop)
        theDrop(theSprite);
    else if (theSprite != nullptr)
    {
        theSprite->Container = nullptr;
        delete theSprite;
        theSprite = nullptr;
    }
    theSprite = CreateSprite(theArchive.App().App, theArchive.Element()->FirstChild(theName));
    if (theSprite != nullptr)
        theSprite->Container = theOwner;
}

// The caller owns the result. A null element gives null, which SerializeChild relies on when no
// sprite was saved.
wSprite* wSprite::CreateSprite(GameApp* theApp, vpwXMLEntity* theElement)
{
    if (theElement == nullptr)
        return nullptr;
    std::unique_ptr<wSprite> sprite(new wSprite(theApp));
    sprite->Load(theElement);
    return sprite.release();
}

} // namespace Rada
