// ImageArt: the drawing code of every image resource. PaintImage draws the
// image of one table entry (all its cels) onto a canvas of the entry's size;
// the art is chosen by the entry's ArtName and coloured by its theme
// (the painters are in ArtPainters.h, one file per resource group).
// Every image id of the resource table must have art here; an unknown one
// returns false, so that a new table line without art fails the build.
#pragma once
#include "Canvas.h"
#include "ResourceEntry.h"

namespace Rada
{
bool PaintImage(const ResourceEntry& theEntry, Canvas& theCanvas);
} // namespace Rada
