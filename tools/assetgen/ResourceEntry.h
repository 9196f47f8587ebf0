// ResourceEntry: one line of tools/ResourceTable.def as data, and the whole
// table as an array in numeric-id order. The asset generator walks it to make
// every file and the manifest; the tests walk it to check what was made.
// Callers must not assume more than the table says: theme and art are derived
// from the id by the generator (see ResourceEntry::Theme and ::ArtName).
#pragma once
#include <span>
#include <string>

namespace Rada
{
enum class ResourceKind
{
    IMAGE,
    SOUND,
    FONT
};
enum class ResourceAnim
{
    NONE,
    ONCE,
    LOOP,
    PINGPONG
};

// The three looks of the game; themed ids carry SUMMER_, WINTER_ or BONUS_.
enum class Theme
{
    SUMMER,
    WINTER,
    BONUS,
    NONE
};

struct ResourceEntry
{
    int number;
    const char* id;
    const char* group;
    ResourceKind kind;
    const char* file;
    int width;
    int height;
    int rows;
    int cols;
    ResourceAnim anim;
    int frameDelay;

    // The path the manifest gives: the file, except that sounds are named
    // without their extension (the sound loader tries its formats and caches).
    std::string ManifestPath() const;

    int CelWidth() const { return width / cols; }
    int CelHeight() const { return height / rows; }
    int CelCount() const { return rows * cols; }
    // The id without its kind prefix (IMAGE_GAME_BOMB -> GAME_BOMB).
    std::string BaseName() const;
    // The theme named in the id, NONE for shared resources. The loaders
    // (IMAGE_SUMMER_LOADER ...) are shared dialog images, not theme images.
    Theme GetTheme() const;
    // The base name with the theme removed (IMAGE_WINTER_GAME_SUN -> GAME_SUN),
    // so that one piece of art code serves all three themes.
    std::string ArtName() const;
};

std::span<const ResourceEntry> ResourceTable();

// An id that a group's binding asks for although another group loads it.
struct ResourceBinding
{
    const char* group;
    const char* id;
};
std::span<const ResourceBinding> ResourceAlsoBinds();
// The resource groups in the order the application first loads them
// (start-up, then the winter and bonus themes); the manifest lists its
// sections in this order.
std::span<const char* const> ResourceGroups();
const char* AnimName(ResourceAnim theAnim);
const char* ThemeName(Theme theTheme);
} // namespace Rada
