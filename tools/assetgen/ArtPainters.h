// ArtPainters: the table that gives each image its art, and the four parts
// that fill it, one per resource group (dialogs, title and menu, game
// screen, help pages). A painter draws the image of one table entry (all
// its cels) in the entry's theme; its parameters are spelled out where it is
// registered, never decoded from the image's name.
#pragma once
#include "Canvas.h"
#include "ResourceEntry.h"
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

namespace Rada::Art
{
using Painter = std::function<void(Canvas&, const ResourceEntry&, Theme)>;

// Painters by art name (ResourceEntry::ArtName). Each name gets its art
// once: a second painter for the same name is a mistake and throws.
class PainterTable
{
public:
    Painter& operator[](const std::string& theName)
    {
        auto [it, fresh] = mPainters.try_emplace(theName);
        if (!fresh)
            throw std::logic_error("two painters for " + theName);
        return it->second;
    }
    const Painter* Find(const std::string& theName) const
    {
        auto it = mPainters.find(theName);
        return it != mPainters.end() ? &it->second : nullptr;
    }

private:
    std::map<std::string, Painter> mPainters;
};

// Paints every cel of the entry's sheet with paint.
inline void Sheet(Canvas& c, const ResourceEntry& e, const std::function<void(Canvas&, const Cel&)>& paint)
{
    c.ForEachCel(e.rows, e.cols, paint);
}

void AddDialogPainters(PainterTable& m);
void AddMenuPainters(PainterTable& m);
void AddGamePainters(PainterTable& m);
void AddHelpPainters(PainterTable& m);
} // namespace Rada::Art
