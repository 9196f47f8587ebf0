/*
 * Stands in for a display by remembering only whether a window was created and by printing message
 * boxes to standard error, answering with the caller's default.
 */
#include "platform/NullPlatform.h"

#include <cstdio>

namespace Rada
{

bool NullPlatform::CreateMainWindow(const WindowSpec&, vpwString&)
{
    mHasWindow = true;
    return true;
}

int32_t NullPlatform::ShowMessageBox(const char* theText, const char* theCaption, MessageIcon,
                                     const std::vector<const char*>&, int32_t theDefault)
{
    std::fprintf(stderr, "%s: %s\n", theCaption != nullptr ? theCaption : "",
                 theText != nullptr ? theText : "");
    return theDefault;
}

} // namespace Rada
