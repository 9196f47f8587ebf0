// cPlayerData: everything the game remembers about its players, as the
// document of players.xml (version 13) in memory: the players with their
// names, themes, progress, feature flags and interrupted games, the two
// highscore lists built from it, and which player and mode were used last.
// GameApp derives from it (so its members are the application's) and adds
// the file on disk; this part reads and changes the document only, so that
// it can be tested and fuzzed without a file or a window.
//
//     cPlayerData data;
//     if (data.ReadPlayers(text) != cPlayerData::FileState::Loaded) ...  // first installation
//     data.CreatePlayer("Ann");
//     int32_t place = data.AddHighscore(12000, 4);                        // 2 first, 1 top ten, 0
//
// Rules: everything read from the file is outside input: values are checked
// where they are used (themes, modes, levels) and never trusted. Switching
// the current player goes through SelectPlayer, which keeps the theme and
// feature flags of the player they belong to.
#pragma once

#include "app/cFeatureInfo.h"
#include "app/cHighscore.h"
#include "tList.h"
#include "vpwString.h"
#include "vpwXMLDocument.h"

#include <cstdint>

namespace Rada
{

class cPlayerData
{
public:
    static constexpr int32_t PLAYER_FILE_VERSION = 13;
    static constexpr int32_t MODE_CLASSIC = 1;
    static constexpr int32_t MODE_ACTION = 2;
    static constexpr int32_t MODE_PUZZLE = 3;
    static constexpr int32_t MAX_PLAYERS = 10;

    // What reading the file found; everything but Loaded starts a first installation.
    enum class FileState
    {
        Loaded,
        Missing,
        // Not XML of ours, no "Players", or a file version newer than ours.
        Unreadable,
        // Readable, but without a single player.
        NoPlayers,
        OlderVersion,
    };

    cPlayerData();
    virtual ~cPlayerData();
    cPlayerData(const cPlayerData&) = delete;
    cPlayerData& operator=(const cPlayerData&) = delete;

    // [SECTION] The document
    // Reads the text of players.xml (null: no file). Sets the current player
    // (the one named "CurrentPlayer", else the first), the game mode, the
    // player theme, the highscore lists and the feature flags. Anything but
    // Loaded leaves an empty document and mNoPlayerFile set.
    FileState ReadPlayers(const char* theText);
    // Empty document ("PlayerData" with an empty "Players"), no current player.
    void ResetPlayers();
    // Writes the current player's theme and feature flags into its element
    // and the root's attributes, so that mPlayers is ready to be written.
    void PrepareForSave(uint32_t theUniqueIdSeed);

    // [SECTION] Players
    // Appends a player named theName (a fresh random UUID as "Id") and makes
    // it current with fresh feature flags; clears mNoPlayerFile.
    vpwXMLEntity* CreatePlayer(const vpwString& theName);
    // Makes thePlayer current: the outgoing player keeps its theme and flags,
    // thePlayer's own are loaded. Null for none.
    void SelectPlayer(vpwXMLEntity* thePlayer);
    // Renames a player; the highscore lists show the new name.
    void RenamePlayer(vpwXMLEntity* thePlayer, const vpwString& theName);
    // Removes a player with its highscores and saved games; when it was
    // current, the first player left becomes current.
    void DeletePlayer(vpwXMLEntity* thePlayer);
    int32_t PlayerCount() const;
    // The player at theIndex in document order; null outside.
    vpwXMLEntity* PlayerAt(int32_t theIndex) const;
    static vpwString PlayerName(const vpwXMLEntity* thePlayer);

    // [SECTION] Highscores
    // Rebuilds the list of mode 1 (classic) or 2 (action) from every player.
    void LoadHighscores(int32_t theMode);
    // Stores a finished game of mGameMode (classic or action) for the current
    // player and in the list; 2 when it is the best, 1 in the top ten, else 0.
    int32_t AddHighscore(int32_t theScore, int32_t theLevel);
    tList<cHighscore>& Highscores(int32_t theMode);

    // [SECTION] Features
    // Sets the no-show flags of the features the current player's "Features" names.
    void RefreshFeatures();
    cFeatureInfo* FindFeature(const char* theName);

    // [SECTION] Saved games (children of the current player named after the game)
    vpwXMLEntity* SavedGame(const char* theGameName) const;
    bool HasSavedGame(const char* theGameName) const { return SavedGame(theGameName) != nullptr; }
    void DeleteSavedGame(const char* theGameName);
    // The theme the saved game was played in (its "Screen" child's "Theme");
    // false when there is no such game, no "Screen", or no theme 0 ... 2.
    bool SavedGameTheme(const char* theGameName, int32_t& theTheme) const;
    // The current player's highest level reached in mode 1, 2 or 3, at least
    // 0 and at most theLevelCount.
    int32_t HighestLevel(int32_t theMode, int32_t theLevelCount) const;
    // An integer or boolean attribute read without adding it when absent (0, false).
    static int32_t ReadInt(const vpwXMLEntity* theElement, const char* theName);
    static bool ReadBool(const vpwXMLEntity* theElement, const char* theName);

    vpwXMLDocument mPlayers;
    vpwXMLEntity* mCurrentPlayer = nullptr;
    // 1 classic, 2 action, 3 puzzle: the mode used last.
    int32_t mGameMode = MODE_CLASSIC;
    // The current player's theme: 0 summer, 1 winter.
    int32_t mPlayerTheme = 0;
    // The current player's "Symbols on flowers": each flower shows a mark of
    // its colour for players who cannot tell some colours apart.
    bool mFlowerSymbols = false;
    // Set while there is no usable player file; cleared by the first player.
    bool mNoPlayerFile = true;
    // "UniqueIdSeed" of the file (for the asset ids) and its "FileVersion".
    uint32_t mUniqueIdSeed = 0;
    int32_t mFileVersion = 0;
    tList<cHighscore> mClassicHighscores;
    tList<cHighscore> mActionHighscores;
    tList<cFeatureInfo> mFeatures;

protected:
    // A new player's "Id"; a random version-4 UUID (tests may fix it).
    virtual vpwString NewPlayerId();

private:
    vpwXMLEntity* PlayersElement();
    // Writes mPlayerTheme, mFlowerSymbols and the feature flags into the current player.
    void StoreCurrentPlayer();
    void ResetFeatureFlags();
    void LoadCurrentPlayer();
    void RebuildHighscores();
};

} // namespace Rada
