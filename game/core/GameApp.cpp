#include "GameApp.h"

namespace Rada
{

GameApp::GameApp() { mRandom.SeedFromClock(); }

GameApp::~GameApp() = default;

vpwString GameApp::GetText(const char* theSection, const char* theTag, const char* theName) const
{
    const vpwXMLEntity* section = FindElement(mStrings.Root(), theSection);
    if (section == nullptr)
        return vpwString();
    for (const vpwXMLEntity* entry = section->FirstChild(theTag); entry != nullptr;
         entry = section->NextChild(entry, theTag))
    {
        for (const vpwXMLAttribute* a = entry->Attributes.First(); a != nullptr; a = entry->Attributes.Next(a))
            if (a->Name.SameAs("name"))
            {
                if (a->Value.Equals(theName))
                    return ElementValue(entry, nullptr);
                break;
            }
    }
    return vpwString();
}

} // namespace Rada
