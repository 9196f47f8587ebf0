// GameApp: the game's application object, built on the framework's
// application base. Every game object reaches the program-wide services
// through its pointer to it: random numbers, the texts of strings.xml,
// resources by id, and the one tooltip widget. (It grows into the whole
// application, with screens, players and game controllers, as those arrive.)
// The core objects see only the cGameServices part of it. It knows the
// layers above it (objects, screens, dialogs) only through interfaces and
// creators registered from above, never by including them.
#pragma once

#include "app/RadaAppBase.h"
#include "app/cConfiguration.h"
#include "app/cPlayerData.h"
#include "app/cSessionLog.h"
#include "core/cGameServices.h"
#include "vpwString.h"
#include "vpwXMLDocument.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Rada
{

class DDImage;
class Widget;
class Font;
class Image;
struct SunIrisesInfo;
class sSoundOutput;
class cTooltipRegistry;

class GameApp : public RadaAppBase, public cGameServices, public cPlayerData
{
public:
    GameApp();
    ~GameApp() override;

    // 0 to theCount - 1 from the one generator (seeded from the clock at construction).
    int32_t RandomInt(int32_t theCount) override { return mRandom.RandomInt(theCount); }
    int32_t RandomRange(int32_t theLow, int32_t theHigh) override { return mRandom.RandomRange(theLow, theHigh); }

    // [SECTION] Configuration, themes and texts (GameAppTexts.cpp)
    // The text of the first theTag element below theSection whose "name" is
    // theName (compared without regard to case); empty when the section or
    // entry is missing.
    vpwString GetText(const char* theSection, const char* theTag, const char* theName) const override;
    // A built-in English text of the framework in the player's language
    // (section "VerUvi"); the text itself when strings.xml has none.
    vpwString TranslateText(const char* theText) override;
    // Digits grouped by the thousands separator of strings.xml ("1,234,567").
    vpwString FormatNumber(int32_t theValue) const;
    // "mm:ss", or "h:mm:ss" from one hour on.
    vpwString FormatTime(int32_t theSeconds) const;
    // Reads PropertiesFolder + "strings.xml" and the captions of "General";
    // false (after the "Error" message) when it cannot be read.
    bool LoadStrings();
    // Reads PropertiesFolder + "config.xml" for mLoadedTheme; false (after
    // the "Error" message with the fault) when a file, section or key is
    // missing, and the previous values stay.
    bool LoadConfig();
    // The configuration values of the loaded theme.
    const cConfiguration& Config() const { return mConfiguration; }
    // The image or sound shown in theTheme for a summer resource id (numbers
    // of Res.h); ids without a themed counterpart give the summer resource.
    DDImage* GetThemedImage(int32_t theTheme, int32_t theSummerId) const;
    int32_t GetThemedSound(int32_t theTheme, int32_t theSoundId) const;
    // "IMAGE_SUMMER_GAME_FLOWER" (or winter, bonus) for the loaded theme.
    const char* FlowerImageName() const;
    // Moves one iris of the sun towards the mouse (once per update and iris).
    void UpdateIris(SunIrisesInfo& theIris);
    // Reads theFileName into theDocument; throws vpwError when the file cannot
    // be read ("StringFile.Load(&Buffer,FileName)") or parsed.
    static void LoadDocument(vpwXMLDocument& theDocument, const std::string& theFileName);

    // [SECTION] Players and the session log (GameAppPlayers.cpp; the document
    // and its operations are cPlayerData's)
    // The folder of players.xml and data.xml, ending in "/", created when
    // missing; empty (after the "Error" message) when it cannot be created.
    std::string PlayerFolder();
    // Reads players.xml (at construction). A file that cannot be used is
    // moved aside (players.xml.unreadable-<time>) and the player is told at
    // start-up; an older version is kept as a backup before the first write.
    void LoadPlayers();
    // Writes players.xml safely (temporary file, synced, renamed; the old file
    // stays as players.xml.bak). Called at every safe point: a player created,
    // renamed, deleted or changed, a highscore, a level end, a game saved, and
    // shut-down. Nothing is written while there is no player. False (after
    // the "Can't write player data" message) when writing failed.
    bool SavePlayers();
    // Tells the player where an unusable player file was kept (once, after
    // the texts are loaded).
    void ShowPlayerFileNotice();
    vpwXMLEntity* LogEvent(const char* theEvent) { return mSessionLog.LogEvent(theEvent); }

    // Loaded resources by id; null when there is none (saved games may name
    // resources that no longer exist).
    Image* GetImageResource(const vpwString& theId) const;
    Font* GetFontResource(const vpwString& theId) const;

    // Takes ownership of the tooltip (Tooltip(); an objects/wTooltip, created when
    // loading has finished) and deletes the previous one.
    void SetTooltipWidget(cTooltipRegistry* theTooltip);

    // Makes the sound manager and the music player (the application base's hook).
    void InitSoundManager() override;

    // Captions from section "General" of strings.xml, used by every message box.
    char mThousandsChar = '\0';
    vpwString mYesText;
    vpwString mNoText;
    vpwString mOkText;
    vpwString mCancelText;
    vpwString mContinueText;
    // The theme whose resources and configuration are loaded (summer, winter
    // or bonus) and the theme of normal play (mPlayerTheme is cPlayerData's).
    int32_t mLoadedTheme = THEME_SUMMER;
    int32_t mGameTheme = THEME_SUMMER;
    vpwXMLDocument mStrings;
    vpwXMLDocument mConfig;
    // Full path of players.xml; empty until the player folder is known.
    std::string mPlayerFileName;
    // mNoPlayerFile as it was at the end of construction.
    bool mNewInstallation = false;
    cSessionLog mSessionLog;

    // [SECTION] Stand-ins until the application's screen life cycle arrives
    virtual bool IsBusy(Widget*) { return false; }
    int32_t ScreenTheme() const { return mLoadedTheme; }

private:
    // Where an unusable player file was moved (shown once at start-up), and
    // where an older version's file is kept before the first write.
    std::string mPlayerFileMovedTo;
    std::string mOldVersionBackup;
    cConfiguration mConfiguration;
    std::unique_ptr<sSoundOutput> mSound;
};

} // namespace Rada
