/*
 * Paints a button from one stretched frame and a label, handing over to ButtonWidget's drawing
 * when there is no frame or a NormalImage is set.
 */
#include "widgets/DialogButton.h"

#include "graphics/Font.h"
#include "graphics/Graphics.h"

namespace Rada
{

DialogButton::DialogButton(Image* theFrameImage, int32_t theId, ButtonListener* theListener)
    : ButtonWidget(theId, theListener), FrameImage(theFrameImage)
{
    Colors = {Color{255, 255, 255, 255}, Color{255, 255, 255, 255}};
}

void DialogButton::Draw(Graphics* g)
{
    if (FrameImage == nullptr || NormalImage != nullptr)
    {
        ButtonWidget::Draw(g);
        return;
    }
    if (NoDraw || g == nullptr)
        return;
    // The shift needs both flags, so dragging off a held button lifts it, while label colour 1
    // stays on.
    int32_t offset = IsDown && IsOver ? 1 : 0;
    g->DrawImage(FrameImage, Rect(offset, offset, Width, Height));
    if (Label.IsEmpty() || LabelFont == nullptr)
        return;
    g->SetFont(LabelFont);
    g->SetColor(GetColor(IsOver || IsDown ? 1 : 0));
    g->WriteString(Label, offset, LabelBaseline(LabelFont->GetAscent()) + offset, Width, Justify::Centre);
}

} // namespace Rada
