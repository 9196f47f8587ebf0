// EditListener: a text field reports Return and asks whether a key, a character or a new text is allowed.
// Every operation has a default that does nothing (or allows), so a listener
// overrides only what it needs. A listener must outlive the widgets that call it.
#pragma once

#include "vpwString.h"

#include <cstdint>

namespace Rada
{

class EditListener
{
public:
    virtual ~EditListener() = default;
    virtual void OnEditEntered([[maybe_unused]] int32_t theId, [[maybe_unused]] const vpwString& theText) {}
    virtual bool AllowKey([[maybe_unused]] int32_t theId, [[maybe_unused]] int32_t theKey) { return true; }
    virtual bool AllowChar([[maybe_unused]] int32_t theId, [[maybe_unused]] char theChar) { return true; }
    virtual bool AllowText([[maybe_unused]] int32_t theId, [[maybe_unused]] const vpwString& theText)
    {
        return true;
    }
};

} // namespace Rada
