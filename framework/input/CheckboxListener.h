// CheckboxListener: a check box reports its new state.
// Every operation has a default that does nothing (or allows), so a listener
// overrides only what it needs. A listener must outlive the widgets that call it.
#pragma once

#include <cstdint>

namespace Rada
{

class CheckboxListener
{
public:
    virtual ~CheckboxListener() = default;
    virtual void OnCheckboxChanged([[maybe_unused]] int32_t theId, [[maybe_unused]] bool theChecked) {}
};

} // namespace Rada
