/*
 * Sizes a dialog from the layout protocol, grows its leaf frame over several updates and then
 * brings in its child widgets. HandleAdded computes the size and calls SetBounds, which rebuilds
 * the frame whenever the size changes. Update then draws a batch of shuffled tiles into two images
 * until FinishAppearance merges them, sets mAppeared and adds the children. Every rebuild clears
 * mAppeared, so a resized dialog grows its frame again. Sizes, content position and the inset
 * panel share Border, SPACING and HeaderHeight, so a change to one formula must be matched in the
 * others.
 */
#include "dialogs/wDialog.h"

#include "app/GameApp.h"
#include "app/Res.h"
#include "graphics/Graphics.h"
#include "graphics/Image.h"
#include "objects/ImageDrawing.h"
#include "vpwXMLEntity.h"
#include "widgets/ThemedResources.h"
#include "widgets/WidgetManager.h"

#include <algorithm>
#include <cmath>

namespace Rada
{

wDialog::wDialog(GameApp* theApp, int32_t theDialogId, bool theModal)
    : Dialog(nullptr, nullptr, theDialogId, theModal, vpwString(), vpwString(), vpwString(), BUTTONS_NONE,
             nullptr),
      cContainer(theApp), Leaves(ThemedImage(theApp, IMAGE_SUMMER_DIALOG_LEAVES_ID)),
      AppearSound(SOUND_DIALOG_APPEAR)
{
    HasAlpha = true;
    // During construction these calls reach wDialog's own versions, not a derived override. A cel
    // 101 wide gives a border of (101 - 61) / 2 = 20; without a leaf image the border is 0.
    const int32_t borderX = (LeavesCelWidth() - LEAF_STEP) / 2;
    const int32_t borderY = (LeavesCelHeight() - LEAF_STEP) / 2;
    Border = Insets{borderX, borderY, borderX, borderY};
    App->LogEvent("Dialog")->SetAttribute("Id", DialogId);
}

wDialog::~wDialog()
{
    // The derived part is already destroyed here, so virtual calls made during the removal end in
    // wDialog's versions.
    if (Manager != nullptr)
        Manager->Remove(this);
}

// [SECTION] Layout protocol

int32_t wDialog::LeavesCelWidth()
{
    return Leaves != nullptr ? Leaves->GetCelWidth() : LEAF_STEP;
}

int32_t wDialog::LeavesCelHeight()
{
    return Leaves != nullptr ? Leaves->GetCelHeight() : LEAF_STEP;
}

int32_t wDialog::PreferredWidth()
{
    const int32_t content = ContentPreferredWidth() + (DrawInset ? 2 * SPACING : 0);
    // The widest part decides. With a header of 200, content of 300 plus 20 for the panel, buttons
    // of 250 and borders of 20, the width is 320 + 40 = 360.
    return std::max({HeaderWidth(), content, ButtonRowWidth()}) + Border.mLeft + Border.mRight;
}

int32_t wDialog::PreferredHeight(int32_t theWidth)
{
    // The buttons keep one spacing clear of the content panel above them.
    const int32_t buttons = ButtonRowHeight() > 0 ? ButtonRowHeight() + SPACING : 0;
    // Content 100, borders of 20, header 30 and buttons 40 give 100 + 40 + 20 + 50 + 30 = 240.
    return ContentHeight(theWidth) + Border.mTop + Border.mBottom + 2 * SPACING + buttons + HeaderHeight();
}

int32_t wDialog::ContentLeft()
{
    return Border.mLeft + ContentInsets.mLeft;
}

int32_t wDialog::ContentTop()
{
    return Border.mTop + ContentInsets.mTop + HeaderHeight() + SPACING;
}

int32_t wDialog::ContentWidth()
{
    return Width - Border.mLeft - Border.mRight - ContentInsets.mLeft - ContentInsets.mRight;
}

int32_t wDialog::ContentHeight(int32_t)
{
    return 0;
}

void wDialog::AddChildWidgets()
{
    if (Manager == nullptr)
        return;
    // Each child goes in front of the one before it, so the order in Children becomes the stacking
    // order, with the last child on top.
    Widget* inFrontOf = this;
    for (cAsset* child = Children.First(); child != nullptr; child = Children.Next(child))
        if (Widget* widget = dynamic_cast<Widget*>(child))
        {
            Manager->Add(widget);
            Manager->MoveInFront(widget, inFrontOf);
            inFrontOf = widget;
        }
}

// [SECTION] Showing, moving and resizing

void wDialog::HandleAdded(WidgetManager* theManager)
{
    Dialog::HandleAdded(theManager);
    if (AppearSound != -1)
        App->PlaySample(AppearSound);
    const int32_t width = PreferredWidth();
    // At least one leaf cel high, so that a row of tiles fits.
    const int32_t height = std::max(PreferredHeight(width), LeavesCelHeight());
    SetBounds((App->mClientWidth - width) / 2, (App->mClientHeight - height) / 2, width, height);
    // Shown again at an unchanged size, the dialog keeps its finished frame and Update does
    // nothing more, so the children must be added here. After a rebuild, FinishAppearance adds
    // them instead.
    if (mAppeared)
        AddChildWidgets();
}

void wDialog::HandleRemoved(WidgetManager* theManager)
{
    Dialog::HandleRemoved(theManager);
    DetachWidgets();
}

void wDialog::HandleOrderChanged()
{
    Dialog::HandleOrderChanged();
    if (Manager != nullptr && KeptBehind != nullptr && KeptBehind->Manager == Manager)
        Manager->MoveBehind(KeptBehind, this);
}

void wDialog::SetBounds(int32_t theX, int32_t theY, int32_t theWidth, int32_t theHeight)
{
    // The offsets are taken before Dialog::SetBounds is given the new position.
    const int32_t dx = theX - X;
    const int32_t dy = theY - Y;
    // A missing frame counts as a resize, so the first call builds one even at an unchanged size.
    const bool resized = theWidth != Width || theHeight != Height || !mComposed;
    Dialog::SetBounds(theX, theY, theWidth, theHeight);
    // Child widgets shift by the same distance as the dialog; children that are dialogs themselves
    // stay where they are.
    if (dx != 0 || dy != 0)
        for (cAsset* child = Children.First(); child != nullptr; child = Children.Next(child))
            if (Widget* widget = dynamic_cast<Widget*>(child);
                widget != nullptr && dynamic_cast<Dialog*>(widget) == nullptr)
                widget->MoveTo(widget->X + dx, widget->Y + dy);
    if (resized)
        RebuildFrame();
}

// [SECTION] The leaf frame

void wDialog::RebuildFrame()
{
    mComposed = std::make_unique<MemoryImage>(Width, Height);
    mBackground = std::make_unique<MemoryImage>(Width, Height);
    const int32_t celWidth = LeavesCelWidth();
    const int32_t celHeight = LeavesCelHeight();
    // A frame exactly one cel wide (or high) has one column (row) and no step.
    const int32_t cx = std::max(0, static_cast<int32_t>(std::ceil((Width - celWidth) * (1.0 / LEAF_STEP))));
    const int32_t cy = std::max(0, static_cast<int32_t>(std::ceil((Height - celHeight) * (1.0 / LEAF_STEP))));
    mColumns = cx + 1;
    mRows = cy + 1;
    // The step is stretched so that the last column ends at the right edge. For width 360 and cel
    // 101, 259 / 61 rounds up to 5 steps of 51.8, making six columns, the last at 259.
    mStepX = cx > 0 ? static_cast<double>(Width - celWidth) / cx : 0.0;
    mStepY = cy > 0 ? static_cast<double>(Height - celHeight) / cy : 0.0;
    mTiles.resize(static_cast<size_t>(mColumns * mRows));
    for (size_t i = 0; i < mTiles.size(); ++i)
        mTiles[i] = static_cast<int32_t>(i);
    // Shuffles from the end: each entry swaps with a random one at or before it, so every tile
    // number stays in the list exactly once.
    for (size_t i = mTiles.size(); i > 1; --i)
        std::swap(mTiles[i - 1], mTiles[static_cast<size_t>(App->RandomInt(static_cast<int32_t>(i)))]);
    mTilesDrawn = 0;
    mAppeared = false;
    MarkDirty();
}

int32_t wDialog::TileX(int32_t theTile) const
{
    // Tiles are numbered row by row: with six columns, tile 8 is column 2 of row 1, at x = 103 for
    // a step of 51.8.
    return static_cast<int32_t>(std::floor((theTile % mColumns) * mStepX));
}

int32_t wDialog::TileY(int32_t theTile) const
{
    return static_cast<int32_t>(std::floor((theTile / mColumns) * mStepY));
}

void wDialog::Update()
{
    Dialog::Update();
    if (mAppeared || !mComposed)
        return;
    // 30 tiles give 1.2, rounded up to 2 per update, so the frame takes 15 updates. The minimum
    // below keeps the last batch inside mTiles.
    const int32_t perUpdate = std::max(1, static_cast<int32_t>(std::ceil(TileCount() * TILES_PER_UPDATE)));
    DrawTiles(std::min(perUpdate, TileCount() - mTilesDrawn));
    if (mTilesDrawn >= TileCount())
        FinishAppearance();
}

void wDialog::DrawTiles(int32_t theCount)
{
    Graphics composed(mComposed.get());
    Graphics background(mBackground.get());
    background.SetColorizeImages(true);
    const int32_t variants = Leaves != nullptr ? Leaves->GetNumCols() : 1;
    for (int32_t i = 0; i < theCount; ++i, ++mTilesDrawn)
    {
        // Tiles count as drawn even without a leaf image, so the appearance still finishes and the
        // children arrive.
        const int32_t tile = mTiles[static_cast<size_t>(mTilesDrawn)];
        const int32_t variant = App->RandomInt(variants);
        const int32_t shade = App->RandomRange(160, 255);
        if (Leaves == nullptr)
            continue;
        composed.DrawImageCel(Leaves, TileX(tile), TileY(tile), variant, 0);
        background.SetColor(Color(shade, shade, shade));
        background.DrawImageCel(Leaves, TileX(tile), TileY(tile), variant, 1);
    }
    mComposed->BitsChanged();
    mBackground->BitsChanged();
    MarkDirty();
}

void wDialog::FinishAppearance()
{
    Graphics composed(mComposed.get());
    // Merges in the order Draw uses, mBackground on top, so the picture does not change when the
    // second image is released.
    composed.DrawImage(mBackground.get(), 0, 0);
    mComposed->BitsChanged();
    mBackground.reset();
    mAppeared = true;
    AddChildWidgets();
    MarkDirty();
}

void wDialog::Draw(Graphics* theGraphics)
{
    if (mComposed)
        theGraphics->DrawImage(mComposed.get(), 0, 0);
    if (mBackground)
        theGraphics->DrawImage(mBackground.get(), 0, 0);
    if (!mAppeared || !DrawInset)
        return;
    theGraphics->SetColor(Color(255, 255, 255, 255));
    // The panel starts one SPACING above the content and ends one below. With a top border of 20
    // and a header of 30, content 100 high starts at 60 and the panel runs from 50 to 170.
    const int32_t top = ContentTop() - SPACING;
    ImageDrawing::DrawBox(
        theGraphics, IMAGE_DIALOG_INSET,
        Rect(Border.mLeft, top, Width - Border.mLeft - Border.mRight, ContentHeight(Width) + 2 * SPACING));
}

} // namespace Rada
