/*
 * Builds a text box for each cell, measures the columns and lays the cells out as a table. The
 * constructor fills the rows, then FitColumns records the needed widths, from which the preferred
 * size and SetBounds work. The cells are separate widgets, so position, visibility and joining or
 * leaving the manager must be passed on to them. Draw paints only the background.
 */
#include "widgets/wHighscoresList.h"

#include "app/GameApp.h"
#include "app/Res.h"
#include "app/cHighscore.h"
#include "graphics/DDImage.h"
#include "objects/ColorizeScope.h"
#include "objects/ImageDrawing.h"
#include "objects/wTextBox.h"
#include "widgets/ButtonWidget.h"
#include "widgets/WidgetManager.h"

#include <algorithm>

namespace Rada
{

namespace
{
const char* const SECTION = "HighscoresScreen";
} // namespace

wHighscoresList::wHighscoresList(GameApp* theApp, const tList<cHighscore>& theHighscores, bool theLevelColumn)
    : wAssetWidget<cContainer>(theApp), mLevelColumn(theLevelColumn)
{
    HasAlpha = true;
    MouseVisible = false;
    const Color white(255, 255, 255, 255);
    mHeader[0] = MakeCell(App->GetText(SECTION, "label", "player"), Justify::Left, white);
    mHeader[1] = MakeCell(App->GetText(SECTION, "label", "score"), Justify::Right, white);
    if (mLevelColumn)
        mHeader[2] = MakeCell(App->GetText(SECTION, "label", "levelnr"), Justify::Right, white);
    // Rows keep the order of the given list, and entries beyond MAX_ROWS are dropped; nothing is
    // sorted here.
    for (const cHighscore* entry = theHighscores.First(); entry != nullptr && RowCount() < MAX_ROWS;
         entry = theHighscores.Next(entry))
    {
        const Color color = entry->mLatest ? App->Config().mLatestHighscoreColor : white;
        Row row{};
        row[0] = MakeCell(entry->mName, Justify::Left, color);
        row[1] = MakeCell(App->FormatNumber(entry->mScore), Justify::Right, color);
        if (mLevelColumn)
        {
            // A level of -1 marks a finished game and shows a text instead of a number.
            const vpwString level = entry->mLevel == -1 ? App->GetText(SECTION, "label", "gamecomplete")
                                                        : vpwString(std::to_string(entry->mLevel).c_str());
            row[2] = MakeCell(level, Justify::Right, color);
        }
        mRows.push_back(row);
    }
    FitColumns();
    // Must follow FitColumns: before it the needed widths are all zero.
    SetBounds(0, 0, PreferredWidth(), PreferredHeight());
}

wTextBox* wHighscoresList::MakeCell(const vpwString& theText, Justify theJustification, const Color& theColor)
{
    wTextBox* cell = new wTextBox(App, FONT_DEFAULT12, FONT_DEFAULT12_SHADOW);
    cell->SetText(theText);
    cell->SetJustification(theJustification);
    // Fitted after the text is set, since the cell's width and height are later read as the space
    // it needs.
    cell->FitToText();
    cell->ColorizeColor = theColor;
    AddChildAsset(cell);
    return cell;
}

wTextBox* wHighscoresList::Cell(int32_t theRow, int32_t theColumn) const
{
    // Any negative row means the header. Rows are not range-checked, and without a level column
    // the third cell is null, so callers stay below ColumnCount.
    const Row& row = theRow < 0 ? mHeader : mRows[static_cast<size_t>(theRow)];
    return row[static_cast<size_t>(theColumn)];
}

void wHighscoresList::FitColumns()
{
    for (int32_t column = 0; column < ColumnCount(); ++column)
    {
        int32_t width = Cell(-1, column)->Width;
        for (int32_t row = 0; row < RowCount(); ++row)
            width = std::max(width, Cell(row, column)->Width);
        mNeeded[static_cast<size_t>(column)] = width;
    }
    mWidths = mNeeded;
}

int32_t wHighscoresList::PreferredWidth() const
{
    // Columns needing 100, 60 and 40 give 4 for the edges, 20 for two gaps and 200 for the texts:
    // 224.
    int32_t width = 2 * EDGE + (ColumnCount() - 1) * COLUMN_GAP;
    for (int32_t column = 0; column < ColumnCount(); ++column)
        width += mNeeded[static_cast<size_t>(column)];
    return width;
}

int32_t wHighscoresList::PreferredHeight() const
{
    int32_t y = FIRST_ROW_Y;
    int32_t last = 0;
    for (int32_t row = 0; row < RowCount(); ++row)
    {
        int32_t tallest = 0;
        for (int32_t column = 0; column < ColumnCount(); ++column)
            tallest = std::max(tallest, Cell(row, column)->Height);
        // Each row starts below the previous one less the overlap, while the last row counts in
        // full. Two rows 20 high start at 37 and 51, so the height is 51 + 20 + 2 = 73; with no
        // rows it is 39.
        if (row > 0)
            y += last - ROW_OVERLAP;
        last = tallest;
    }
    return y + last + EDGE;
}

void wHighscoresList::SetBounds(int32_t theX, int32_t theY, int32_t theWidth, int32_t theHeight)
{
    Widget::SetBounds(theX, theY, theWidth, theHeight);
    // The extra width: a third each to the name and score columns and the rest
    // to the level column, or half to the name and the rest to the score.
    const int32_t extra = theWidth - PreferredWidth();
    // Starting from the needed widths keeps repeated calls from adding up earlier extras.
    mWidths = mNeeded;
    if (mLevelColumn)
    {
        mWidths[0] += extra / 3;
        mWidths[1] += extra / 3;
        mWidths[2] += extra - 2 * (extra / 3);
    }
    else
    {
        mWidths[0] += extra / 2;
        mWidths[1] += extra - extra / 2;
    }
    // Cells are placed with the list's own position added, unlike the background, which is drawn
    // from 0, 0. Moving the list therefore has to come through here.
    int32_t rowY = theY + FIRST_ROW_Y;
    for (int32_t row = -1; row < RowCount(); ++row)
    {
        int32_t x = theX + EDGE;
        int32_t tallest = 0;
        const int32_t y = row < 0 ? theY + HEADER_Y : rowY;
        for (int32_t column = 0; column < ColumnCount(); ++column)
        {
            wTextBox* cell = Cell(row, column);
            cell->SetBounds(x, y, mWidths[static_cast<size_t>(column)], cell->Height);
            x += mWidths[static_cast<size_t>(column)] + COLUMN_GAP;
            tallest = std::max(tallest, cell->Height);
        }
        // The header has a fixed place and does not push the rows down, however tall it is.
        if (row >= 0)
            rowY += tallest - ROW_OVERLAP;
    }
}

void wHighscoresList::SetVisible(bool theVisible)
{
    Widget::SetVisible(theVisible);
    for (cAsset* child = Children.First(); child != nullptr; child = Children.Next(child))
        if (Widget* cell = dynamic_cast<Widget*>(child))
            cell->SetVisible(theVisible);
}

void wHighscoresList::HandleAdded(WidgetManager* theManager)
{
    Widget::HandleAdded(theManager);
    // Each cell goes in front of the one before it, starting from the list, so the background
    // stays behind them and the cells keep their child order.
    Widget* inFrontOf = this;
    for (cAsset* child = Children.First(); child != nullptr; child = Children.Next(child))
        if (Widget* cell = dynamic_cast<Widget*>(child))
        {
            theManager->Add(cell);
            theManager->MoveInFront(cell, inFrontOf);
            inFrontOf = cell;
        }
}

void wHighscoresList::HandleRemoved(WidgetManager* theManager)
{
    Widget::HandleRemoved(theManager);
    DetachWidgets();
}

void wHighscoresList::Draw(Graphics* theGraphics)
{
    ColorizeScope colorize(theGraphics, *this);
    ImageDrawing::DrawBox(theGraphics, IMAGE_DIALOG_RIM_HEADER, Rect(0, 0, Width, Height));
}

} // namespace Rada
