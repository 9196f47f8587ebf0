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
    virtual void OnEditEntered(int32_t, const vpwString&) {}
    virtual bool AllowKey(int32_t, int32_t) { return true; }
    virtual bool AllowChar(int32_t, char) { return true; }
    virtual bool AllowText(int32_t, const vpwString&) { return true; }
};

} // namespace Rada
