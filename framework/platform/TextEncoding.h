// Conversion between the program's 8-bit text (Windows-1252) and UTF-8, used
// only where text crosses to the desktop: window title, message boxes,
// clipboard and typed text. Characters 1252 cannot hold become "?".
#pragma once

#include <string>

namespace Rada
{

std::string ToUtf8(const char* theText);
std::string FromUtf8(const char* theText);

} // namespace Rada
