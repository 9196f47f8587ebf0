/*
 * Turns the resource table into constant arrays by including the same .def file under two macros,
 * and derives paths, themes and art names from an entry's file, kind and id. ArtName builds on
 * GetTheme, and both build on BaseName, so a change in how the prefix is cut reaches all three.
 */
#include "ResourceEntry.h"
#include <cstring>

namespace Rada
{
namespace
{
// The argument order has to match the fields of ResourceEntry. KIND and ANIM are pasted behind
// their enum names, so a misspelt one fails to compile.
#define RESOURCE(NUMBER, ID, GROUP, KIND, FILE, WIDTH, HEIGHT, ROWS, COLS, ANIM, FRAMEDELAY)                 \
    {NUMBER, #ID, GROUP, ResourceKind::KIND, FILE, WIDTH, HEIGHT, ROWS, COLS, ResourceAnim::ANIM, FRAMEDELAY},
const ResourceEntry gTable[] = {
#include "../ResourceTable.def"
};

#define RESOURCE_ALSO_BINDS(GROUP, ID) {GROUP, #ID},
const ResourceBinding gAlsoBinds[] = {
#include "../ResourceTable.def"
};
} // namespace

std::span<const char* const> ResourceGroups()
{
    static const char* const groups[] = {
        "Init",          "TitleScreen",      "MenuScreen",       "GameScreen",
        "HelpScreen",    "SummerMenuScreen", "SummerGameScreen", "Dialogs",
        "SummerDialogs", "WinterMenuScreen", "WinterGameScreen", "WinterDialogs",
        "BonusDialogs",  "BonusGameScreen"};
    return groups;
}

std::span<const ResourceEntry> ResourceTable()
{
    return gTable;
}

std::span<const ResourceBinding> ResourceAlsoBinds()
{
    return gAlsoBinds;
}

std::string ResourceEntry::ManifestPath() const
{
    std::string path = file;
    // Without a dot rfind gives npos, and substr then keeps the whole path.
    if (kind == ResourceKind::SOUND)
        path = path.substr(0, path.rfind('.'));
    return path;
}

std::string ResourceEntry::BaseName() const
{
    const char* underscore = std::strchr(id, '_');
    // Cuts at the first underscore only; an id without one is returned whole.
    return underscore ? std::string(underscore + 1) : std::string(id);
}

Theme ResourceEntry::GetTheme() const
{
    std::string base = BaseName();
    // Must be tested before the prefixes: SUMMER_LOADER also starts with SUMMER_ and would
    // otherwise count as summer art.
    if (base.ends_with("_LOADER"))
        return Theme::NONE;
    if (base.starts_with("SUMMER_"))
        return Theme::SUMMER;
    if (base.starts_with("WINTER_"))
        return Theme::WINTER;
    if (base.starts_with("BONUS_"))
        return Theme::BONUS;
    return Theme::NONE;
}

std::string ResourceEntry::ArtName() const
{
    std::string base = BaseName();
    if (GetTheme() == Theme::NONE)
        return base;
    // The underscore is sure to exist, since each theme prefix ends in one: WINTER_GAME_SUN is cut
    // after index 6 and leaves GAME_SUN.
    return base.substr(base.find('_') + 1);
}

const char* AnimName(ResourceAnim theAnim)
{
    switch (theAnim)
    {
    case ResourceAnim::ONCE:
        return "once";
    case ResourceAnim::LOOP:
        return "loop";
    case ResourceAnim::PINGPONG:
        return "pingpong";
    case ResourceAnim::NONE:
        break;
    }
    return "none";
}

const char* ThemeName(Theme theTheme)
{
    switch (theTheme)
    {
    case Theme::SUMMER:
        return "summer";
    case Theme::WINTER:
        return "winter";
    case Theme::BONUS:
        return "bonus";
    case Theme::NONE:
        break;
    }
    return "shared";
}
} // namespace Rada
