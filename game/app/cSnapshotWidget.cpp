/*
 * Renders the manager's widgets once into an image the widget owns, then draws that image scaled
 * by a grey level, so a fade needs only new brightness values.
 */
#include "app/cSnapshotWidget.h"

#include "graphics/DDImage.h"
#include "graphics/Graphics.h"
#include "widgets/WidgetManager.h"

namespace Rada
{

cSnapshotWidget::cSnapshotWidget(WidgetManager* theManager, int32_t theWidth, int32_t theHeight)
    : mPicture(new DDImage(MemoryImage(theWidth, theHeight)))
{
    // Opaque black remains wherever no widget paints.
    mPicture->Fill(0xFF000000u);
    // Draw everything into the picture; the real screen is drawn again afterwards.
    theManager->MarkAllDirty();
    Graphics graphics(mPicture);
    theManager->Draw(&graphics);
    theManager->MarkAllDirty();
    mPicture->BitsChanged();
    SetBounds(0, 0, theWidth, theHeight);
    MouseVisible = false;
}

cSnapshotWidget::~cSnapshotWidget()
{
    delete mPicture;
}

void cSnapshotWidget::SetBrightness(int32_t theLevel)
{
    if (theLevel != mBrightness)
    {
        mBrightness = theLevel;
        MarkDirty();
    }
}

void cSnapshotWidget::Draw(Graphics* theGraphics)
{
    theGraphics->SetColorizeImages(true);
    // The grey level multiplies each colour channel: at 128, a channel of 200 comes out near 100.
    theGraphics->SetColor(Color(mBrightness, mBrightness, mBrightness, 255));
    theGraphics->DrawImage(mPicture, 0, 0);
    theGraphics->SetColorizeImages(false);
}

} // namespace Rada
