// Graphics: the software renderer. A Graphics draws into one MemoryImage
// (normally the back buffer the platform presents) with a state of its own:
// translation, clip rectangle, colour, font, draw mode, colorizing and two
// quality flags. Blending follows PixelBlend.h (straight alpha).
//
//     Graphics g(&aBackBuffer);
//     g.Translate(aWidget.mX, aWidget.mY);
//     g.SetColorizeImages(true);
//     g.SetColor(Color(255, 128, 0));
//     g.DrawImageCel(anImage, 10, 10, 3);
//
// A copy takes the whole state, so a child can be drawn with its own
// translation and clip. Rules for callers: the destination image outlives
// the Graphics and is not resized while drawn into; drawing never fails
// visibly (out-of-range cels and source rectangles draw nothing).
#pragma once

#include "graphics/Color.h"
#include "graphics/Justify.h"
#include "graphics/Rect.h"

#include <cstdint>
#include <string_view>

class vpwString;

namespace Rada
{

class Font;
class Image;
class MemoryImage;

class Graphics
{
public:
    enum DrawMode : int32_t
    {
        DRAWMODE_NORMAL = 0,
        DRAWMODE_ADDITIVE = 1
    };

    explicit Graphics(MemoryImage* theDestination);
    Graphics(const Graphics& theOther) = default;
    // theState's state, drawing into theDestination instead (clipped to it).
    Graphics(const Graphics& theState, MemoryImage* theDestination);
    Graphics& operator=(const Graphics& theOther) = default;

    MemoryImage* GetDestination() const { return mDestination; }

    void SetColor(const Color& theColor) { mColor = theColor; }
    const Color& GetColor() const { return mColor; }
    void SetFont(Font* theFont) { mFont = theFont; }
    Font* GetFont() const { return mFont; }
    void SetColorizeImages(bool theColorize) { mColorizeImages = theColorize; }
    bool GetColorizeImages() const { return mColorizeImages; }
    void SetDrawMode(int32_t theMode) { mDrawMode = theMode; }
    int32_t GetDrawMode() const { return mDrawMode; }
    // Stretched images use bilinear filtering when linear blending is on and
    // fast stretching is off, nearest pixels otherwise.
    void SetFastStretch(bool theFast) { mFastStretch = theFast; }
    bool GetFastStretch() const { return mFastStretch; }
    void SetLinearBlend(bool theLinear) { mLinearBlend = theLinear; }
    bool GetLinearBlend() const { return mLinearBlend; }
    void SetWriteColoredString(bool theColored) { mWriteColoredString = theColored; }

    void Translate(double theX, double theY);
    double GetTranslateX() const { return mTransX; }
    double GetTranslateY() const { return mTransY; }

    // The clip rectangle, in destination coordinates; setting it keeps only
    // its part inside the destination.
    void SetClipRect(const Rect& theRect);
    const Rect& GetClipRect() const { return mClipRect; }
    // Narrows the clip to theRect given in translated coordinates.
    void ClipRect(const Rect& theRect);

    // [SECTION] Images
    void DrawImage(const Image* theImage, int32_t theX, int32_t theY);
    void DrawImage(const Image* theImage, int32_t theX, int32_t theY, const Rect& theSrcRect);
    void DrawImage(const Image* theImage, int32_t theX, int32_t theY, int32_t theWidth, int32_t theHeight);
    void DrawImage(const Image* theImage, const Rect& theDestRect, const Rect& theSrcRect);
    void DrawImage(const Image* theImage, const Rect& theDestRect);
    void DrawImageCel(const Image* theImage, int32_t theX, int32_t theY, int32_t theCel);
    void DrawImageCel(const Image* theImage, int32_t theX, int32_t theY, int32_t theColumn, int32_t theRow);
    void DrawImageCel(const Image* theImage, const Rect& theDestRect, int32_t theCel);
    void DrawImageAnim(const Image* theImage, int32_t theX, int32_t theY, int32_t theTime);
    // Rotates by theAngle radians (counter-clockwise on screen) about the centre
    // of the source rectangle (the whole image without one), whose unrotated
    // top-left corner would lie at theX, theY. Bilinear, with smooth edges.
    void DrawImageRotated(const Image* theImage, int32_t theX, int32_t theY, double theAngle,
                          const Rect* theSrcRect = nullptr);

    // [SECTION] Shapes, in the current colour and draw mode
    void FillRect(const Rect& theRect);
    void FillRect(int32_t theX, int32_t theY, int32_t theWidth, int32_t theHeight);
    void DrawRect(const Rect& theRect);
    void DrawLine(int32_t theStartX, int32_t theStartY, int32_t theEndX, int32_t theEndY);
    // Sets the pixels of theRect (translated, clipped) to the colour without blending.
    void ClearRect(const Rect& theRect);

    // [SECTION] Text, in the current font and colour
    // Writes one line at baseline theY: centred in theWidth, right-aligned in
    // it, or from theX. "^RRGGBB^" colour
    // codes change red, green and blue for the rest of the line, "^^" writes
    // one "^". Returns the drawn width (codes take none).
    int32_t WriteString(std::string_view theText, int32_t theX, int32_t theY, int32_t theWidth = -1,
                        Justify theJustification = Justify::Left);
    int32_t WriteString(const vpwString& theText, int32_t theX, int32_t theY, int32_t theWidth = -1,
                        Justify theJustification = Justify::Left);
    int32_t WriteString(const char* theText, int32_t theX, int32_t theY, int32_t theWidth = -1,
                        Justify theJustification = Justify::Left)
    {
        return WriteString(std::string_view(theText), theX, theY, theWidth, theJustification);
    }
    void DrawString(std::string_view theText, int32_t theX, int32_t theY)
    {
        WriteString(theText, theX, theY);
    }
    // Width of theText as WriteString would draw it.
    int32_t StringWidth(std::string_view theText) const;
    // Word-wraps theText into theRect; a line spacing of -1 means the font's.
    // Returns the text's height; theMaxWidth (when given) gets the widest line.
    int32_t WriteWordWrapped(const Rect& theRect, std::string_view theText, int32_t theLineSpacing = -1,
                             Justify theJustification = Justify::Left, int32_t* theMaxWidth = nullptr);
    int32_t WriteWordWrapped(const Rect& theRect, const vpwString& theText, int32_t theLineSpacing = -1,
                             Justify theJustification = Justify::Left, int32_t* theMaxWidth = nullptr);
    int32_t WriteWordWrapped(const Rect& theRect, const char* theText, int32_t theLineSpacing = -1,
                             Justify theJustification = Justify::Left, int32_t* theMaxWidth = nullptr)
    {
        return WriteWordWrapped(theRect, std::string_view(theText), theLineSpacing, theJustification,
                                theMaxWidth);
    }
    int32_t GetWordWrappedHeight(int32_t theWidth, std::string_view theText, int32_t theLineSpacing = -1,
                                 int32_t* theMaxWidth = nullptr);

private:
    int32_t OffsetX() const;
    int32_t OffsetY() const;
    // The one path of every image draw: theSrcRect of theImage into theDestRect
    // (destination coordinates, translation applied), stretched when the sizes differ.
    void Blit(const Image* theImage, const Rect& theDestRect, const Rect& theSrcRect);
    // Blends one row of source pixels onto theDest with the current mode and colorizing.
    void BlendRow(uint32_t* theDest, const uint32_t* theSource, int32_t theCount, bool theColorize) const;
    // Writes theText without justification from pen theX, following colour codes;
    // theColor is the colour in force and is changed by codes.
    int32_t WriteCodedLine(std::string_view theText, int32_t theX, int32_t theY, Color& theColor,
                           bool theDraw);
    int32_t WordWrap(const Rect& theRect, std::string_view theText, int32_t theLineSpacing,
                     Justify theJustification, int32_t* theMaxWidth, bool theDraw);

    MemoryImage* mDestination;
    double mTransX = 0.0;
    double mTransY = 0.0;
    Rect mClipRect;
    Color mColor;
    Font* mFont = nullptr;
    int32_t mDrawMode = DRAWMODE_NORMAL;
    bool mColorizeImages = false;
    bool mFastStretch = false;
    bool mLinearBlend = false;
    bool mWriteColoredString = true;
};

} // namespace Rada
