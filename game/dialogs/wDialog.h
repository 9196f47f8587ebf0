// wDialog: the base of every dialog of the game. It is modal, centres itself
// on the window when it is shown, plays its appearance sound, and grows a
// frame of leaves tile by tile in shuffled order over its first updates;
// when the frame is complete its child widgets (text boxes, buttons, fields)
// join the widget manager in front of it. Inside the leaf border it lays out
// a header, the content on an inset panel, and a row of buttons:
//
//     top border | header | 10 | content (on the panel) | 10 | buttons | bottom border
//
// Derived dialogs answer the layout protocol (header, content and button
// row sizes) and place their children in SetBounds.
//
// Rules: dialogs are shown and closed by id through the application, which
// deletes them; a dialog owns its children (cContainer) and takes them out of
// the widget manager when it leaves it.
#pragma once

#include "core/cContainer.h"
#include "graphics/MemoryImage.h"
#include "widgets/Dialog.h"

#include <memory>
#include <vector>

namespace Rada
{

class Image;

class wDialog : public Dialog, public cContainer
{
public:
    // Leaf tiles are laid about this many pixels apart.
    static constexpr int32_t LEAF_STEP = 61;
    // Each update draws this share of the tiles (at least one).
    static constexpr double TILES_PER_UPDATE = 0.04;
    // Panel and button row keep this distance from the content.
    static constexpr int32_t SPACING = 10;
    // Dark ink for text on the light content panel: it reads in every theme.
    static constexpr Color PANEL_TEXT_COLOR{84, 56, 36, 255};

    // Logs the "Dialog" event.
    wDialog(GameApp* theApp, int32_t theDialogId, bool theModal = true);
    ~wDialog() override;

    // [SECTION] Layout protocol (all sizes in pixels, positions relative to the dialog)
    virtual int32_t PreferredWidth();
    virtual int32_t LeavesCelWidth();
    virtual int32_t LeavesCelHeight();
    virtual int32_t HeaderWidth() { return 0; }
    virtual int32_t HeaderHeight() { return 0; }
    virtual int32_t ButtonRowWidth() { return 0; }
    virtual int32_t ButtonRowHeight() { return 0; }
    virtual int32_t ContentLeft();
    virtual int32_t ContentTop();
    virtual int32_t ContentWidth();
    virtual int32_t ContentPreferredWidth() { return 0; }
    virtual int32_t ContentHeight(int32_t theWidth);
    virtual bool AppearanceFinished() { return mAppeared; }
    // Puts the child widgets into the widget manager directly in front of the dialog.
    virtual void AddChildWidgets();

    // The height the dialog wants at theWidth.
    int32_t PreferredHeight(int32_t theWidth);
    // The number of leaf tiles, and how many are drawn so far.
    int32_t TileCount() const { return static_cast<int32_t>(mTiles.size()); }
    int32_t TilesDrawn() const { return mTilesDrawn; }
    int32_t TileColumns() const { return mColumns; }
    double TileStepX() const { return mStepX; }
    double TileStepY() const { return mStepY; }
    // Where tile number theTile lies in the frame.
    int32_t TileX(int32_t theTile) const;
    int32_t TileY(int32_t theTile) const;

    // [SECTION] Widget
    void HandleAdded(WidgetManager* theManager) override;
    void HandleRemoved(WidgetManager* theManager) override;
    void HandleOrderChanged() override;
    void SetBounds(int32_t theX, int32_t theY, int32_t theWidth, int32_t theHeight) override;
    using Widget::SetBounds;
    void Update() override;
    void Draw(Graphics* theGraphics) override;

    // The themed leaf sheet: columns are leaf variants, row 0 the leaf, row 1 its shade.
    Image* Leaves;
    Insets Border;
    Insets ContentInsets{10, 0, 10, 0};
    // Played when the dialog is shown; -1 for none.
    int32_t AppearSound;
    bool DrawInset = true;
    // A widget of the creator's kept directly behind the dialog (may be null).
    Widget* KeptBehind = nullptr;

private:
    void RebuildFrame();
    void DrawTiles(int32_t theCount);
    void FinishAppearance();

    std::unique_ptr<MemoryImage> mComposed;
    std::unique_ptr<MemoryImage> mBackground;
    int32_t mColumns = 1;
    int32_t mRows = 1;
    double mStepX = 0.0;
    double mStepY = 0.0;
    std::vector<int32_t> mTiles;
    int32_t mTilesDrawn = 0;
    bool mAppeared = false;
};

} // namespace Rada
