// SliderListener: a slider reports its value, a real from 0 to 1.
// Every operation has a default that does nothing (or allows), so a listener
// overrides only what it needs. A listener must outlive the widgets that call it.
#pragma once

#include <cstdint>

namespace Rada
{

class SliderListener
{
public:
    virtual ~SliderListener() = default;
    virtual void OnSliderValue([[maybe_unused]] int32_t theId, [[maybe_unused]] double theValue) {}
};

} // namespace Rada
