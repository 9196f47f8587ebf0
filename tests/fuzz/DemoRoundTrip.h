// Shared by the demo fuzz target and the corpus replay test: a demo that
// parsed, written back in the recorder's canonical form, must parse again to
// the same seed, settings, end, loading point and entries.
#pragma once

#include "app/DemoFile.h"

#include <string>

namespace DemoRoundTrip
{

inline std::string Canonical(const Rada::DemoFile& theDemo)
{
    std::string text = "tomoma-demo 1\n";
    if (theDemo.HasSeed)
        text += "seed " + std::to_string(theDemo.Seed) + "\n";
    for (const auto& [name, value] : theDemo.Settings)
        text += "setting " + name + " " + value + "\n";
    if (theDemo.End >= 0)
        text += "end " + std::to_string(theDemo.End) + "\n";
    if (theDemo.Loaded >= 0)
        text += "loaded " + std::to_string(theDemo.Loaded) + "\n";
    for (const Rada::DemoFile::Entry& entry : theDemo.Entries)
    {
        switch (entry.Kind)
        {
        case Rada::DemoFile::EntryKind::Event:
            text += Rada::DemoFile::EventLine(entry.Update, entry.Event).Text();
            break;
        case Rada::DemoFile::EntryKind::Screenshot:
            text += "at " + std::to_string(entry.Update) + " screenshot " + entry.File.Text();
            break;
        case Rada::DemoFile::EntryKind::Quit:
            text += "at " + std::to_string(entry.Update) + " quit";
            break;
        }
        text += "\n";
    }
    return text;
}

// Empty when the round trip holds, else what differs.
inline std::string Check(const Rada::DemoFile& theDemo)
{
    Rada::DemoFile again;
    if (!again.Parse(Canonical(theDemo).c_str()))
        return std::string("canonical form does not parse: ") + again.Error().Text();
    if (again.HasSeed != theDemo.HasSeed || again.Seed != theDemo.Seed)
        return "seed differs";
    if (again.Settings != theDemo.Settings)
        return "settings differ";
    if (again.End != theDemo.End)
        return "end differs";
    if (again.Loaded != theDemo.Loaded)
        return "loaded differs";
    if (again.Entries.size() != theDemo.Entries.size())
        return "entry count differs";
    for (size_t i = 0; i < again.Entries.size(); ++i)
    {
        const auto& a = again.Entries[i];
        const auto& b = theDemo.Entries[i];
        if (a.Update != b.Update || a.Kind != b.Kind || !(a.Event == b.Event) ||
            !a.File.Equals(b.File.Text()))
            return "entry " + std::to_string(i) + " differs";
    }
    return std::string();
}

} // namespace DemoRoundTrip
