// Manifest: writes properties/resources.xml from the resource table: one
// "Resources" section per group in the order the application loads them,
// each resource with its explicit id and its path below the properties
// folder; images carry rows, cols and their animation.
#pragma once
#include <string>

namespace Rada
{
// The manifest's text (what WriteManifest puts in the file).
std::string ManifestText();
bool WriteManifest(const std::string& thePath);
} // namespace Rada
