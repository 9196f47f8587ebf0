// cMover: a container that draws its children displaced by two animation
// functions: offset = Base + function value x scale on each axis, rounded to
// pixels. Its colour multiplies into each child's while drawing. Only the
// asset attributes and the children are saved; the owner sets the functions
// again after loading.
#pragma once

#include "core/cContainer.h"
#include "core/cFunction.h"
#include "objects/wAssetWidget.h"
#include "tPtr.h"

namespace Rada
{

class gGame;

class cMover : public wAssetWidget<cContainer>
{
public:
    cMover(GameApp* theApp, gGame* theGame);

    void SetXFunction(cFunction* theFunction, double theScale);
    void SetYFunction(cFunction* theFunction, double theScale);

    // Advances both functions, then updates every child.
    void Update() override;
    void Draw(Graphics* theGraphics) override;
    // A changed or moved child makes the mover redraw.
    int32_t OnSignal(int32_t theSignal, intptr_t theData) override;
    // The asset attributes and the children; a read mover joins the widget manager.
    void Serialize(cArchive& theArchive) override;

    tPtr<cFunction> XFunction;
    tPtr<cFunction> YFunction;
    double XScale = 0.0;
    double YScale = 0.0;
    double BaseX = 0.0;
    double BaseY = 0.0;
    gGame* Game;

protected:
    // Every saved child is re-created: the mover's children are widgets of any saveable kind.
    cAsset* LoadChild(vpwXMLEntity* theElement) override;
};

} // namespace Rada
