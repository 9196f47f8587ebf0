// cTooltipRegistry: the application's one tooltip as core objects see it. An
// asset with a tooltip key registers itself and unregisters when it dies; the
// tooltip widget (objects/wTooltip) implements this, and the application owns
// it through this interface, deleting it through the virtual destructor.
#pragma once

namespace Rada
{

class cAsset;

class cTooltipRegistry
{
public:
    virtual ~cTooltipRegistry() = default;
    // Adds the asset once; later calls for the same asset change nothing.
    virtual void Register(cAsset* theAsset) = 0;
    // Forgets the asset, hiding the tooltip first when it shows the asset's text.
    virtual void Unregister(cAsset* theAsset) = 0;
    // Takes the balloon away and starts the wait again (input, button presses, dialogs, fades).
    virtual void Hide() = 0;
};

} // namespace Rada
