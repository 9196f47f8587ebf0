/*
 * Stacks a page's children and passes redraws and special elements on to the host. PageLayout
 * first resets the children's sizes, then measures, places and reads back one child at a time,
 * because the next top depends on the height just laid out. Screen positions and redraws need the
 * host to be a Widget as well; HostWidget asserts that.
 */
#include "help/hPage.h"

#include "help/hHelpContainer.h"
#include "vpwError.h"
#include "widgets/Widget.h"

#include <algorithm>
#include <climits>

namespace Rada
{

namespace
{
constexpr int64_t LIMIT = INT32_MAX / 4;

int32_t Bounded(int64_t theValue)
{
    return static_cast<int32_t>(std::clamp(theValue, -LIMIT, LIMIT));
}

Widget* HostWidget(hHelpContainer* theHost)
{
    auto* theWidget = dynamic_cast<Widget*>(theHost);
    VPW_ASSERT(theWidget);
    return theWidget;
}
} // namespace

hPage::hPage(GameApp* theApp, hHelpContainer* theHost) : hObject(theApp), Host(theHost)
{
    X = 0;
    Y = 0;
}

void hPage::PageLayout()
{
    for (cAsset* a = Children.First(); a != nullptr; a = Children.Next(a))
        AsObject(a)->ResetSize();
    int64_t running = 0;
    for (cAsset* a = Children.First(); a != nullptr; a = Children.Next(a))
    {
        hObject* child = AsObject(a);
        const int32_t minW = child->MinWidth();
        const int32_t maxW = child->MaxWidth();
        const int32_t d = child->X == -1 ? 0 : child->X;
        const int64_t top = child->Y == -1 ? running : child->Y;
        // Width 500 with pads of 10 on each side and an x of 20 leaves 460; a maximum of 300 cuts
        // that to 300. The minimum is applied last, so it wins over a smaller maximum.
        int64_t w = int64_t{Width} - child->PadR - child->PadL - d;
        if (maxW != -1 && w > maxW)
            w = maxW;
        if (minW != -1 && w < minW)
            w = minW;
        int64_t left = d;
        switch (child->Alignment())
        {
        case Justify::Right:
            left = int64_t{Width} - w + d;
            break;
        case Justify::Centre:
            left = d + (int64_t{Width} - w) / 2;
            break;
        default:
            break;
        }
        child->LayoutAt(Bounded(left), Bounded(top), Bounded(w));
        // Read after the layout: a child with its own y moves the running position too, so the
        // next one without y follows below it.
        running = int64_t{child->Y} + child->ActualHeight() + child->PadT + child->PadB;
    }
    Height = static_cast<int32_t>(std::clamp<int64_t>(running, 0, LIMIT));
}

int32_t hPage::ScreenX() const
{
    return X + HostWidget(Host)->X;
}

int32_t hPage::ScreenY() const
{
    return Y + HostWidget(Host)->Y;
}

void hPage::ContentChanged()
{
    HostWidget(Host)->MarkDirty();
}

hObject* hPage::CreateSpecial(vpwXMLEntity* theElement)
{
    return Host->CreateSpecial(theElement);
}

} // namespace Rada
