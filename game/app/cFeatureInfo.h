// cFeatureInfo: one game feature the player is introduced to when it first
// comes up (doubles, jokers, bombs ...): the help page that explains it, the
// dialog header, and two flags. "Shown" is set when the introduction was
// shown in this run (or a saved game says so); "no show" when the player
// asked not to see it again, which players.xml keeps per player. A feature
// is introduced only while both are clear.
#pragma once

#include "tListNode.h"
#include "vpwString.h"

#include <cstdint>

namespace Rada
{

class cFeatureInfo : public tListNode
{
public:
    cFeatureInfo(const char* theName, const char* theHeaderKey, int32_t theHelpPage)
        : mName(theName), mHelpSection("general"), mHeaderKey(theHeaderKey), mHelpPage(theHelpPage)
    {
    }

    vpwString mName;
    vpwString mHelpSection;
    // The "label" of section "FeatureScreen" that titles the dialog.
    vpwString mHeaderKey;
    // 0: no help page (the dialog has no help button).
    int32_t mHelpPage;
    bool mShown = false;
    bool mNoShow = false;
};

} // namespace Rada
