// Conversion between the program's 8-bit text (Windows-1252) and UTF-8, used
// only where text crosses to the desktop: window title, message boxes,
// clipboard and typed text. Characters 1252 cannot hold become "?", except in
// typed text, which refuses them: a key that types one adds nothing.
#pragma once

#include <string>

namespace Rada
{

std::string ToUtf8(const char* theText);
std::string FromUtf8(const char* theText);
// Typed text: as FromUtf8, but characters without a 1252 form (and broken
// sequences) are left out instead of becoming "?".
std::string TypedFromUtf8(const char* theText);

} // namespace Rada
