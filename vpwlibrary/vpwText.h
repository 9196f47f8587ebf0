// Text helpers: splitting a separated list and the time stamp used in file names.
#pragma once

#include "vpwNamedList.h"
#include "vpwString.h"

#include <ctime>

// Clears theParts, then adds one member per part of theText cut at every
// theSeparator; each part is trimmed and stored as the member's Name.
void Split(const char* theText, const char* theSeparator, vpwNamedList& theParts);

// "YYYYMMDD-hhmmss" of a calendar time; without argument, of the local time now.
vpwString TimeStamp(const std::tm& theTime);
vpwString TimeStamp();
