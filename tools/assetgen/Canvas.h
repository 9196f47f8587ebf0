// Canvas: a 32-bit cairo drawing surface with the few painting habits of the
// game's look: soft radial gradients, a darker outline, a glossy highlight,
// blurred drop shadows and glows, and text in the game's rounded typeface.
// Art code draws one cel at a time through ForEachCel; Save writes a PNG whose
// bytes depend only on what was drawn (no time stamps), so builds repeat.
#pragma once
#include <cairo.h>
#include <functional>
#include <string>

namespace Rada
{
struct Rgb
{
    double r, g, b, a = 1.0;
    Rgb Mix(const Rgb& theOther, double t) const;
    Rgb Scaled(double theFactor) const; // darker below 1, lighter above (towards white)
    Rgb WithAlpha(double theAlpha) const { return {r, g, b, theAlpha}; }
};
Rgb Hex(unsigned theRgb, double theAlpha = 1.0);

// One cel of a sheet as the art code sees it: its size and its place in the
// animation (phase runs 0 ... 1 over the cels).
struct Cel
{
    double w, h;
    int index, count;
    double Phase() const { return count > 1 ? double(index) / (count - 1) : 0.0; }
    double Cycle() const { return count > 0 ? double(index) / count : 0.0; }
};

class Canvas
{
public:
    using Shape = std::function<void(cairo_t*)>;

    Canvas(int theWidth, int theHeight);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* Cr() { return mCr; }
    cairo_surface_t* Surface() { return mSurface; }
    int Width() const { return mWidth; }
    int Height() const { return mHeight; }

    void SetColor(const Rgb& theColor);
    // Radial gradient from theInner (at the upper-left light spot) to theOuter.
    void SetBall(double cx, double cy, double r, const Rgb& theInner, const Rgb& theOuter);
    void SetVertical(double y0, double y1, const Rgb& theTop, const Rgb& theBottom);

    // Fills the current shape with the current source, keeps the path.
    void FillOutlined(const Rgb& theOutline, double theLineWidth);
    // A glossy white highlight ellipse in the upper-left part of a round body.
    void Gloss(double cx, double cy, double rx, double ry, double theAlpha = 0.7);
    // Draws theShape filled with theColor, blurred by theRadius, offset by (dx, dy).
    void SoftShape(const Shape& theShape, const Rgb& theColor, double theRadius, double dx = 0,
                   double dy = 0);
    void Shadow(const Shape& theShape, double theRadius = 3, double dx = 2, double dy = 3,
                double theAlpha = 0.35)
    {
        SoftShape(theShape, {0.1, 0.1, 0.2, theAlpha}, theRadius, dx, dy);
    }

    // Text in the game's typeface, centred on (cx, cy), filled and outlined.
    void Text(const std::string& theText, double cx, double cy, double theSize, const Rgb& theFill,
              const Rgb& theOutline, double theOutlineWidth);
    void TextPath(const std::string& theText, double cx, double cy, double theSize)
    {
        TextPathOn(mCr, theText, cx, cy, theSize);
    }
    // The same path on another context (a shadow's scratch surface).
    static void TextPathOn(cairo_t* cr, const std::string& theText, double cx, double cy, double theSize);

    // Calls thePaint once per cel with the origin moved to the cel and drawing
    // clipped to it.
    void ForEachCel(int theRows, int theCols, const std::function<void(Canvas&, const Cel&)>& thePaint);

    bool Save(const std::string& thePath);

private:
    int mWidth, mHeight;
    cairo_surface_t* mSurface;
    cairo_t* mCr;
};

// Box-blurs a premultiplied ARGB32 surface in place (three passes approximate
// a Gaussian of the given radius).
void BlurSurface(cairo_surface_t* theSurface, int theRadius);

// Path helpers.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Star(cairo_t* cr, double cx, double cy, double r1, double r2, int thePoints, double theTurn = 0);
// A flower of thePetals round petals around (cx, cy).
void PetalFlower(cairo_t* cr, double cx, double cy, double r, int thePetals, double thePetalRadius,
                 double theTurn);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// The path of a fluffy cloud made of overlapping circles within the box.
void CloudPath(cairo_t* cr, double x, double y, double w, double h, unsigned theSeed);

// The path of the game's typeface is a fixed installed file so that text art
// repeats exactly; initialise once before threads start.
void InitTypeface();
const char* TypefacePath(bool theBold = true);
} // namespace Rada
