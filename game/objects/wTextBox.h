// wTextBox: word-wrapped text in a font, optionally over the same text in a
// shadow font (drawn first, in ShadowColor, inside Padding). FitToText sizes
// the box to its text; BuildCache renders it once into an image that is drawn
// instead until the text or justification changes.
#pragma once

#include "core/cAsset.h"
#include "graphics/Justify.h"
#include "graphics/MemoryImage.h"
#include "objects/wAssetWidget.h"
#include "vpwString.h"

#include <memory>

namespace Rada
{

class Font;

class wTextBox : public wAssetWidget<cAsset>
{
public:
    // An empty text box, to be filled by Serialize.
    explicit wTextBox(GameApp* theApp);
    // Padding 4, 4, 6, 6 with a shadow font, none without.
    wTextBox(GameApp* theApp, Rada::Font* theFont, Rada::Font* theShadowFont);

    void SetText(const vpwString& theText);
    void SetJustification(Justify theJustification);
    void SetMaximumWidth(int32_t theWidth) { MaximumWidth = theWidth; }
    // Resizes the box to the text wrapped into MaximumWidth.
    void FitToText();
    // Renders the box (without colorizing) into CacheImage; nothing for an empty box.
    void BuildCache();

    void Draw(Graphics* theGraphics) override;
    void Serialize(cArchive& theArchive) override;

    static wTextBox* CreateTextBox(GameApp* theApp, vpwXMLEntity* theElement);

    struct Paddings
    {
        int32_t mLeft = 0;
        int32_t mTop = 0;
        int32_t mRight = 0;
        int32_t mBottom = 0;
    };

    Rada::Font* Font = nullptr;
    Rada::Font* ShadowFont = nullptr;
    Color ShadowColor{0, 0, 0, 255};
    std::unique_ptr<MemoryImage> CacheImage;
    vpwString Text;
    int32_t LineSpacing = -1;
    Justify Justification = Justify::Left;
    int32_t MaximumWidth;
    Paddings Padding;
    double Angle = 0.0;

private:
    void DrawText(Graphics* theGraphics);
};

} // namespace Rada
