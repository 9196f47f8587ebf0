/*
 * Builds the resource manifest as XML text and saves it. ManifestText walks the groups in their
 * given order and, for each, scans the whole table, so entries keep table order within their
 * group; WriteManifest puts that same text in a file.
 */
#include "Manifest.h"
#include "ResourceEntry.h"
#include <fstream>
#include <sstream>
#include <vector>

namespace Rada
{
std::string ManifestText()
{
    std::ostringstream out;
    out << "<?xml version=\"1.0\"?>\n"
        << "<!-- Made by the asset generator from tools/ResourceTable.def; paths are below the properties "
           "folder. -->\n"
        << "<ResourceManifest>\n";

    for (const std::string g : ResourceGroups())
    {
        out << "  <Resources id=\"" << g << "\">\n";

        for (const ResourceEntry& e : ResourceTable())
        {
            // An entry is written only under a group that ResourceGroups lists; a group without
            // entries still gets its empty section.
            if (g != e.group)
                continue;
            switch (e.kind)
            {
            case ResourceKind::IMAGE:
                // Ids and paths go in as they stand, with no XML escaping, so they must not
                // contain quotes, ampersands or angle brackets.
                out << "    <Image id=\"" << e.id << "\" path=\"" << e.ManifestPath() << "\"";
                if (e.rows != 1)
                    out << " rows=\"" << e.rows << "\"";
                if (e.cols != 1)
                    out << " cols=\"" << e.cols << "\"";
                if (e.anim != ResourceAnim::NONE)
                    out << " anim=\"" << AnimName(e.anim) << "\" framedelay=\"" << e.frameDelay << "\"";
                out << "/>\n";
                break;
            case ResourceKind::SOUND:
                out << "    <Sound id=\"" << e.id << "\" path=\"" << e.ManifestPath() << "\"/>\n";
                break;
            case ResourceKind::FONT:
                out << "    <Font id=\"" << e.id << "\" path=\"" << e.ManifestPath() << "\"/>\n";
                break;
            }
        }
        out << "  </Resources>\n";
    }
    out << "</ResourceManifest>\n";
    return out.str();
}

bool WriteManifest(const std::string& path)
{
    // Binary mode keeps the line ends the same on every platform. A file that can't be opened
    // makes the result false.
    std::ofstream file(path, std::ios::binary);
    file << ManifestText();
    return bool(file);
}
} // namespace Rada
