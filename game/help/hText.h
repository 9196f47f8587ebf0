// hText: a paragraph of a help page ("text"): word-wrapped into the width
// it is laid out in (never less than MIN_TEXT_WIDTH when it may choose),
// justified by "align-h", in the dialogs' dark ink on the light panel.
// Rendered once into the text box's cache at layout.
#pragma once

#include "graphics/Color.h"
#include "help/hObject.h"

#include <memory>

namespace Rada
{

class wTextBox;

class hText : public hObject
{
public:
    static constexpr int32_t MIN_TEXT_WIDTH = 200;
    // The ink of text on the dialogs' light panel.
    static constexpr Color INK{84, 56, 36, 255};

    explicit hText(GameApp* theApp);
    ~hText() override;

    void LoadContent(vpwXMLEntity* theElement) override;
    int32_t MinWidth() override;
    void LayoutAt(int32_t theX, int32_t theY, int32_t theWidth) override;
    void Draw(Graphics* theGraphics) override;
    void Update() override;
    void DetachPageWidgets(WidgetManager* theManager) override;

    std::unique_ptr<wTextBox> TextBox;
};

} // namespace Rada
