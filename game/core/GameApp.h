// GameApp: the game's application object, built on the framework's
// application base. Every game object reaches the program-wide services
// through its pointer to it: random numbers, the texts of strings.xml,
// resources by id, and the one tooltip widget. (It grows into the whole
// application, with screens, players and game controllers, as those arrive.)
#pragma once

#include "RadaAppBase.h"
#include "vpwString.h"
#include "vpwXMLDocument.h"

#include <cstdint>
#include <memory>

namespace Rada
{

class Font;
class Image;
class sSoundOutput;
class wTooltip;

class GameApp : public RadaAppBase
{
public:
    GameApp();
    ~GameApp() override;

    // 0 to theCount - 1 from the one generator (seeded from the clock at construction).
    int32_t RandomInt(int32_t theCount) { return mRandom.RandomInt(theCount); }
    int32_t RandomRange(int32_t theLow, int32_t theHigh) { return mRandom.RandomRange(theLow, theHigh); }

    // The text of the first theTag element below theSection whose "name" is
    // theName; empty when the section or entry is missing.
    vpwString GetText(const char* theSection, const char* theTag, const char* theName) const;

    // Loaded resources by id; null when there is none (saved games may name
    // resources that no longer exist).
    Image* GetImageResource(const vpwString& theId) const;
    Font* GetFontResource(const vpwString& theId) const;

    // The one tooltip widget; null until it is created.
    wTooltip* Tooltip() const { return mTooltip; }
    // Takes ownership of the tooltip (created when loading has finished).
    void SetTooltipWidget(wTooltip* theTooltip);

    // Makes the sound manager and the music player (the application base's hook).
    void InitSoundManager() override;

    vpwXMLDocument mStrings;

private:
    wTooltip* mTooltip = nullptr;
    std::unique_ptr<sSoundOutput> mSound;
};

} // namespace Rada
