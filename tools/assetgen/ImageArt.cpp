/*
 * Finds the painter registered under an entry's art name and lets it draw on the canvas. The table
 * is filled once, on first use, and a name without a painter returns false.
 */
#include "ImageArt.h"
#include "ArtPainters.h"

namespace Rada
{
namespace
{
const Art::PainterTable& Painters()
{
    static const Art::PainterTable painters = []
    {
        Art::PainterTable m;
        Art::AddDialogPainters(m);
        Art::AddMenuPainters(m);
        Art::AddGamePainters(m);
        Art::AddHelpPainters(m);
        return m;
    }();
    return painters;
}
} // namespace

bool PaintImage(const ResourceEntry& theEntry, Canvas& theCanvas)
{
    const Art::Painter* painter = Painters().Find(theEntry.ArtName());
    if (painter == nullptr)
        return false;
    (*painter)(theCanvas, theEntry, theEntry.GetTheme());
    return true;
}
} // namespace Rada
