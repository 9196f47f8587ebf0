// wHighscoresList: the table of a highscore list: a header row ("player",
// "score" and, for classic games, "level") over at most ten rows, on the
// dialog's rim image. Names are left-aligned, numbers right-aligned; the row
// of the newest entry is drawn in the configured highlight colour. The cells
// are text boxes of their own, kept directly in front of the list.
#pragma once

#include "core/cContainer.h"
#include "graphics/Justify.h"
#include "objects/wAssetWidget.h"
#include "tList.h"

#include <array>
#include <vector>

namespace Rada
{

class cHighscore;
class wTextBox;

class wHighscoresList : public wAssetWidget<cContainer>
{
public:
    static constexpr int32_t MAX_ROWS = 10;
    // Space at the left and right edges and between the columns.
    static constexpr int32_t EDGE = 2;
    static constexpr int32_t COLUMN_GAP = 10;
    static constexpr int32_t HEADER_Y = 2;
    static constexpr int32_t FIRST_ROW_Y = 37;
    // Rows overlap by this much (the text boxes' padding).
    static constexpr int32_t ROW_OVERLAP = 6;

    wHighscoresList(GameApp* theApp, const tList<cHighscore>& theHighscores, bool theLevelColumn);

    int32_t ColumnCount() const { return mLevelColumn ? 3 : 2; }
    int32_t RowCount() const { return static_cast<int32_t>(mRows.size()); }
    // The header cell (theRow -1) or a row's cell.
    wTextBox* Cell(int32_t theRow, int32_t theColumn) const;
    int32_t ColumnWidth(int32_t theColumn) const { return mWidths[static_cast<size_t>(theColumn)]; }
    // The width the columns need, and the height of all rows.
    int32_t PreferredWidth() const;
    int32_t PreferredHeight() const;

    // Shares any width beyond the preferred one among the columns and places the cells.
    void SetBounds(int32_t theX, int32_t theY, int32_t theWidth, int32_t theHeight) override;
    using Widget::SetBounds;
    void SetVisible(bool theVisible) override;
    void HandleAdded(WidgetManager* theManager) override;
    void HandleRemoved(WidgetManager* theManager) override;
    void Draw(Graphics* theGraphics) override;

private:
    using Row = std::array<wTextBox*, 3>;
    wTextBox* MakeCell(const vpwString& theText, Justify theJustification, const Color& theColor);
    void FitColumns();

    bool mLevelColumn;
    Row mHeader{};
    std::vector<Row> mRows;
    // The widths the texts need, and the widths after sharing out the extra space.
    std::array<int32_t, 3> mNeeded{};
    std::array<int32_t, 3> mWidths{};
};

} // namespace Rada
