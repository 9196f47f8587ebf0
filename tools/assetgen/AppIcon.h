// AppIcon: the program's desktop icon, the game's flower with its eyes in the
// first flower colour, drawn afresh at each size so that small icons stay
// crisp. WriteAppIcons writes the sizes desktops look for into a hicolor
// tree: <dir>/<N>x<N>/apps/<name>.png.
#pragma once
#include "Canvas.h"
#include <span>
#include <string>

namespace Rada
{
inline constexpr int APP_ICON_SIZES[] = {16, 32, 48, 64, 128, 256};

void PaintAppIcon(Canvas& theCanvas);
// False (with theError) when a file could not be written.
bool WriteAppIcons(const std::string& theDir, const std::string& theName, std::string& theError);
} // namespace Rada
