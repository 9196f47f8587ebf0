// ContactSheet: review pictures of the generated set. For every resource
// group it writes <group>.png showing each image of the group at 1:1 (cel
// sheets as their whole grid, with the cel lines marked) over a checkerboard
// that shows transparency, each under its id; font ids show their glyph
// sheet. Sounds are listed by id with their length.
#pragma once
#include <string>

namespace Rada
{
// Reads the files below thePropertiesDir; returns the number of sheets written
// (-1 on a failure).
int WriteContactSheets(const std::string& thePropertiesDir, const std::string& theOutputDir);
} // namespace Rada

namespace Rada
{
// Writes a picture of the game screen of one theme (0 summer, 1 winter,
// 2 bonus) put together from the generated images in their places, with
// tinted flowers on the track, to judge how the pieces look together.
bool WriteScreenPreview(const std::string& thePropertiesDir, int theTheme, const std::string& thePath);
// Message boxes of the three themes framed with their leaves.
bool WriteDialogPreview(const std::string& thePropertiesDir, const std::string& thePath);
// The same for the menu screen (theme 0 summer, 1 winter).
bool WriteMenuPreview(const std::string& thePropertiesDir, int theTheme, const std::string& thePath);
} // namespace Rada
