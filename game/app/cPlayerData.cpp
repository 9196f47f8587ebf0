/*
 * Keeps the players' file as an XML document and works on it in place, with the current player's
 * theme, symbol choice and feature flags copied into members. ReadPlayers fills the document and
 * then the members; StoreCurrentPlayer writes the members back, which has to happen before another
 * player is loaded or the file is saved. The two highscore lists are derived from the player
 * elements and are rebuilt when names or players change. mCurrentPlayer points into the document,
 * so it is cleared before its element can go.
 */
#include "app/cPlayerData.h"

#include "vpwError.h"
#include "vpwXMLEntity.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace Rada
{

namespace
{

// The thirteen features in list order: name, header key, help page.
struct FeatureRecord
{
    const char* mName;
    const char* mHeaderKey;
    int32_t mHelpPage;
};

// The names are also the element names under a player's "Features", so renaming one loses the
// "NoShow" choices already saved for it.
const FeatureRecord FEATURES[] = {
    {"doubles", "newinlevelheader", 3},
    {"jokers", "newinlevelheader", 4},
    {"bombs", "newinlevelheader", 4},
    {"locks", "newinlevelheader", 5},
    {"coinBonus", "newinlevelheader", 6},
    {"jewelBonus", "newinlevelheader", 6},
    {"colorCrackerBonus", "newinlevelheader", 6},
    {"keyBonus", "newinlevelheader", 6},
    {"laserBonus", "newinlevelheader", 6},
    {"letterBonus", "letterheader", 6},
    {"bonusLevel", "bonusheader", 0},
    {"puzzleLevel", "puzzleheader", 7},
    {"forces", "newinlevelheader", 7},
};

// Only classic and action games have highscores; other modes fail the assertion.
const char* HighscoreElement(int32_t theMode)
{
    VPW_ASSERT_TEXT(theMode == cPlayerData::MODE_CLASSIC || theMode == cPlayerData::MODE_ACTION, "false");
    return theMode == cPlayerData::MODE_CLASSIC ? "ClassicGame" : "ActionGame";
}

const char* HighestLevelAttribute(int32_t theMode)
{
    switch (theMode)
    {
    case cPlayerData::MODE_CLASSIC:
        return "HighestClassicLevel";
    case cPlayerData::MODE_ACTION:
        return "HighestActionLevel";
    case cPlayerData::MODE_PUZZLE:
        return "HighestPuzzleLevel";
    default:
        VPW_ASSERT_TEXT(false, "false");
    }
    return nullptr;
}

// The child elements named theName (or all elements for null), in order.
template <class Visit> void ForEachElement(const vpwXMLEntity* theParent, const char* theName, Visit theVisit)
{
    // Accepting null lets callers pass the result of FirstChild straight in.
    if (theParent == nullptr)
        return;
    // The next child is looked up from the current one after the visit, so a visitor may change
    // what is inside the child but must not delete it.
    for (vpwXMLEntity* child = theParent->FirstChild(theName); child != nullptr;
         child = theParent->NextChild(child, theName))
        if (child->IsElement())
            theVisit(child);
}

vpwXMLEntity* FindOrAddChild(vpwXMLEntity* theParent, const char* theName)
{
    vpwXMLEntity* child = theParent->FirstChild(theName);
    return child != nullptr ? child : theParent->AddChild(theName);
}

// The texts of an element joined, markup inside it left out.
vpwString JoinedText(const vpwXMLEntity* theElement)
{
    vpwString text;
    // Only direct text children count: "Jo<b>x</b>hn" gives "John". A null element gives an empty
    // text.
    for (const vpwXMLEntity* child = theElement != nullptr ? theElement->FirstChild() : nullptr;
         child != nullptr; child = theElement->NextChild(child))
        if (child->IsText())
            text.Append(child->Name);
    return text;
}

bool IsWhiteSpaceOnly(const vpwString& theText)
{
    // The cast matters because isspace is undefined for negative values, which a plain char can
    // have in non-English names. An empty text counts as white space only.
    for (const char* c = theText.Text(); *c != 0; ++c)
        if (!std::isspace(static_cast<unsigned char>(*c)))
            return false;
    return true;
}

// Gives thePlayer exactly one "Name" holding theName as its only text, so
// that the name is written as one text and reads back unchanged. The XML
// reader drops a text of white space only, so such a name is kept as empty
// from the start rather than changing on the next start of the game.
void StoreName(vpwXMLEntity* thePlayer, const vpwString& theName)
{
    // The loop relies on a deleted entity leaving its parent, otherwise FirstChild would find it
    // again.
    while (vpwXMLEntity* xName = thePlayer->FirstChild("Name"))
        delete xName;
    vpwXMLEntity* xName = thePlayer->AddChild("Name");
    if (!IsWhiteSpaceOnly(theName))
        xName->AddText(theName);
}

} // namespace

cPlayerData::cPlayerData()
{
    // The feature list is built once here and keeps its entries for good; later only the flags in
    // them change.
    for (const FeatureRecord& feature : FEATURES)
        mFeatures.AddTail(new cFeatureInfo(feature.mName, feature.mHeaderKey, feature.mHelpPage));
    ResetPlayers();
}

cPlayerData::~cPlayerData() = default;

// [SECTION] The document

int32_t cPlayerData::ReadInt(const vpwXMLEntity* theElement, const char* theName)
{
    // A null element, a missing attribute and a value that is no number all read as 0, so callers
    // can't tell these from a stored 0.
    const vpwXMLAttribute* attribute = theElement != nullptr ? theElement->Attributes.Find(theName) : nullptr;
    if (attribute == nullptr)
        return 0;
    long long value = std::strtoll(attribute->Value.Text(), nullptr, 10);
    // Clamps instead of wrapping: "3000000000" reads as 2147483647.
    return static_cast<int32_t>(value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : value);
}

bool cPlayerData::ReadBool(const vpwXMLEntity* theElement, const char* theName)
{
    const vpwXMLAttribute* attribute = theElement != nullptr ? theElement->Attributes.Find(theName) : nullptr;
    return attribute != nullptr && (attribute->Value.SameAs("1") || attribute->Value.SameAs("true"));
}

// Leaves an empty but valid document, with its "Players" element in place, and no current player.
// Game mode, theme and feature flags are not touched.
void cPlayerData::ResetPlayers()
{
    mPlayers.Clear();
    mPlayers.Root()->Name = "PlayerData";
    mPlayers.Root()->AddChild("Players");
    mCurrentPlayer = nullptr;
    mNoPlayerFile = true;
    mClassicHighscores.DeleteAll();
    mActionHighscores.DeleteAll();
}

cPlayerData::FileState cPlayerData::ReadPlayers(const char* theText)
{
    // Parsing replaces the elements this pointer refers to, so it is cleared first.
    mCurrentPlayer = nullptr;
    FileState state = FileState::Loaded;
    mFileVersion = 0;
    if (theText == nullptr)
        state = FileState::Missing;
    else
    {
        try
        {
            mPlayers.Parse(theText);
            mFileVersion = ReadInt(mPlayers.Root(), "FileVersion");
            // A missing "FileVersion" reads as 0 and so counts as unreadable, as does a version
            // newer than PLAYER_FILE_VERSION. Only versions from 1 up to the one before the
            // current count as older.
            if (!mPlayers.Root()->Name.Equals("PlayerData") || mFileVersion > PLAYER_FILE_VERSION ||
                mFileVersion < 1 || mPlayers.Root()->FirstChild("Players") == nullptr)
                state = FileState::Unreadable;
            else if (mFileVersion < PLAYER_FILE_VERSION)
                state = FileState::OlderVersion;
            else if (PlayerCount() == 0)
                state = FileState::NoPlayers;
        }
        catch (const vpwError&)
        {
            state = FileState::Unreadable;
        }
    }
    // Whatever the reason, a file that is not fully usable is dropped whole, so nothing half read
    // is left in the document. The state tells the caller why, and mFileVersion keeps the number
    // that was read.
    if (state != FileState::Loaded)
    {
        ResetPlayers();
        RefreshFeatures();
        return state;
    }
    mNoPlayerFile = false;
    const vpwXMLEntity* xRoot = mPlayers.Root();
    // Read as unsigned rather than through ReadInt, which would cut seeds above 2147483647.
    mUniqueIdSeed =
        static_cast<uint32_t>(std::strtoul(xRoot->Attributes.Find("UniqueIdSeed") != nullptr
                                               ? xRoot->Attributes.Find("UniqueIdSeed")->Value.Text()
                                               : "0",
                                           nullptr, 10));
    int32_t mode = ReadInt(xRoot, "CurrentGameMode");
    // A mode outside classic to puzzle falls back to classic, so later code can use it without
    // another check.
    mGameMode = mode >= MODE_CLASSIC && mode <= MODE_PUZZLE ? mode : MODE_CLASSIC;
    const vpwXMLAttribute* current = xRoot->Attributes.Find("CurrentPlayer");
    // One pass puts the names in order and finds the current player by id; if an id comes twice,
    // the first player with it wins.
    ForEachElement(xRoot->FirstChild("Players"), "Player",
                   [&](vpwXMLEntity* xPlayer)
                   {
                       // A hand-edited "Name" may hold several texts and markup, or come twice.
                       StoreName(xPlayer, PlayerName(xPlayer));
                       const vpwXMLAttribute* id = xPlayer->Attributes.Find("Id");
                       if (mCurrentPlayer == nullptr && current != nullptr && id != nullptr &&
                           id->Value.SameAs(current->Value))
                           mCurrentPlayer = xPlayer;
                   });
    // The saved id may match nobody. A file without players was turned away above, so there is a
    // first player to take.
    if (mCurrentPlayer == nullptr)
        mCurrentPlayer = PlayerAt(0);
    LoadCurrentPlayer();
    RebuildHighscores();
    return state;
}

// Call this right before the document is written: theme, symbols and "NoShow" flags changed since
// the last store are only in the members until then.
void cPlayerData::PrepareForSave(uint32_t theUniqueIdSeed)
{
    StoreCurrentPlayer();
    vpwXMLEntity* xRoot = mPlayers.Root();
    xRoot->SetAttribute("FileVersion", PLAYER_FILE_VERSION);
    xRoot->SetAttribute("UniqueIdSeed", theUniqueIdSeed);
    const vpwXMLAttribute* id = mCurrentPlayer != nullptr ? mCurrentPlayer->Attributes.Find("Id") : nullptr;
    // Without a current player the attribute is written empty, and the next read falls back to the
    // first player.
    xRoot->SetAttribute("CurrentPlayer", id != nullptr ? id->Value : vpwString());
    xRoot->SetAttribute("CurrentGameMode", mGameMode);
}

// [SECTION] Players

vpwXMLEntity* cPlayerData::PlayersElement()
{
    return FindOrAddChild(mPlayers.Root(), "Players");
}

int32_t cPlayerData::PlayerCount() const
{
    int32_t count = 0;
    ForEachElement(mPlayers.Root()->FirstChild("Players"), "Player", [&](vpwXMLEntity*) { ++count; });
    return count;
}

// Gives null for an index that is negative or too high.
vpwXMLEntity* cPlayerData::PlayerAt(int32_t theIndex) const
{
    vpwXMLEntity* found = nullptr;
    int32_t index = 0;
    ForEachElement(mPlayers.Root()->FirstChild("Players"), "Player",
                   [&](vpwXMLEntity* xPlayer)
                   {
                       if (index++ == theIndex)
                           found = xPlayer;
                   });
    return found;
}

vpwString cPlayerData::PlayerName(const vpwXMLEntity* thePlayer)
{
    return JoinedText(FindElement(thePlayer, "Name"));
}

vpwString cPlayerData::NewPlayerId()
{
    std::random_device source;
    uint8_t bytes[16];
    // Each random word fills four bytes, lowest byte first: 0x11223344 becomes 44 33 22 11.
    for (int32_t i = 0; i < 16; i += 4)
    {
        uint32_t word = source();
        for (int32_t j = 0; j < 4; ++j)
            bytes[i + j] = static_cast<uint8_t>(word >> (8 * j));
    }
    // These two lines overwrite the bits a random UUID has to carry: 0xAB in byte 6 becomes 0x4B,
    // and 0xFF in byte 8 becomes 0xBF.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40); // version 4
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80); // variant 1
    // Room for 32 hex digits, 4 hyphens and the closing zero.
    char text[37];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x",
                  bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8],
                  bytes[9], bytes[10], bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return vpwString(text);
}

vpwXMLEntity* cPlayerData::CreatePlayer(const vpwString& theName)
{
    // The previous player's choices are saved first, because the flags in the members are about to
    // be cleared.
    StoreCurrentPlayer();
    vpwXMLEntity* xPlayer = PlayersElement()->AddChild("Player");
    xPlayer->SetAttribute("Id", NewPlayerId());
    xPlayer->SetAttribute("GameMode", mGameMode);
    // The new player takes over the theme in use at the moment.
    xPlayer->SetAttribute("Theme", mPlayerTheme);
    StoreName(xPlayer, theName);
    mCurrentPlayer = xPlayer;
    // A new player starts with fresh flags, whatever the previous one chose.
    ResetFeatureFlags();
    mFlowerSymbols = false;
    RefreshFeatures();
    mNoPlayerFile = false;
    return xPlayer;
}

void cPlayerData::SelectPlayer(vpwXMLEntity* thePlayer)
{
    // Loading clears the "shown" flags, so choosing the same player again would bring back
    // introductions already seen in this run.
    if (thePlayer == mCurrentPlayer)
        return;
    // Has to come before the pointer changes, or the old player's choices would be written into
    // the new one. Null is allowed and leaves nobody current.
    StoreCurrentPlayer();
    mCurrentPlayer = thePlayer;
    LoadCurrentPlayer();
}

void cPlayerData::RenamePlayer(vpwXMLEntity* thePlayer, const vpwString& theName)
{
    VPW_ASSERT(thePlayer);
    StoreName(thePlayer, theName);
    // List entries hold their own copy of the name, so they are made anew from the renamed
    // element.
    RebuildHighscores();
}

void cPlayerData::DeletePlayer(vpwXMLEntity* thePlayer)
{
    VPW_ASSERT(thePlayer);
    bool wasCurrent = thePlayer == mCurrentPlayer;
    // Clearing the pointer before the delete keeps it from pointing at a freed element.
    if (wasCurrent)
        mCurrentPlayer = nullptr;
    delete thePlayer;
    if (wasCurrent)
    {
        // The first remaining player takes over. After the last one is deleted this is null, and
        // loading then only clears the feature flags.
        mCurrentPlayer = PlayerAt(0);
        LoadCurrentPlayer();
    }
    // The scores were stored inside the deleted element, so they leave the lists as well.
    RebuildHighscores();
}

void cPlayerData::StoreCurrentPlayer()
{
    if (mCurrentPlayer == nullptr)
        return;
    mCurrentPlayer->SetAttribute("Theme", mPlayerTheme);
    mCurrentPlayer->SetAttribute("FlowerSymbols", mFlowerSymbols);
    // Elements missing from the file are added here. Only "NoShow" is written; "shown" lasts for
    // this run and is not saved with it.
    vpwXMLEntity* xFeatures = FindOrAddChild(mCurrentPlayer, "Features");
    for (cFeatureInfo* feature = mFeatures.First(); feature != nullptr; feature = mFeatures.Next(feature))
        FindOrAddChild(xFeatures, feature->mName.Text())->SetAttribute("NoShow", feature->mNoShow);
}

void cPlayerData::ResetFeatureFlags()
{
    for (cFeatureInfo* feature = mFeatures.First(); feature != nullptr; feature = mFeatures.Next(feature))
        feature->mShown = feature->mNoShow = false;
}

void cPlayerData::LoadCurrentPlayer()
{
    // Comes first because RefreshFeatures touches only features the player's element lists; the
    // others would keep the previous player's flags.
    ResetFeatureFlags();
    if (mCurrentPlayer == nullptr)
        return;
    // Only the two themes a player can choose; anything else is summer.
    mPlayerTheme = ReadInt(mCurrentPlayer, "Theme") == 1 ? 1 : 0;
    // Older files have no such attribute: off.
    mFlowerSymbols = ReadBool(mCurrentPlayer, "FlowerSymbols");
    RefreshFeatures();
}

// [SECTION] Highscores

tList<cHighscore>& cPlayerData::Highscores(int32_t theMode)
{
    // Called for its assertion alone, so that puzzle mode does not quietly get the action list.
    HighscoreElement(theMode);
    return theMode == MODE_CLASSIC ? mClassicHighscores : mActionHighscores;
}

void cPlayerData::LoadHighscores(int32_t theMode)
{
    const char* element = HighscoreElement(theMode);
    tList<cHighscore>& list = Highscores(theMode);
    // Deletes the old entries, so pointers to them must not be kept across a reload.
    list.DeleteAll();
    ForEachElement(mPlayers.Root()->FirstChild("Players"), "Player",
                   [&](vpwXMLEntity* xPlayer)
                   {
                       vpwString name = PlayerName(xPlayer);
                       ForEachElement(FindElement(xPlayer, "Highscores"), element,
                                      [&](vpwXMLEntity* xGame)
                                      {
                                          ForEachElement(xGame, "Highscore",
                                                         [&](vpwXMLEntity* xScore) {
                                                             list.AddTail(new cHighscore(
                                                                 name, ReadInt(xScore, "Score"),
                                                                 ReadInt(xScore, "LevelNr"), false));
                                                         });
                                      });
                   });
    // Entries were gathered player by player; the sort brings them into the order set by
    // cHighscore::IsLess.
    list.Sort();
}

void cPlayerData::RebuildHighscores()
{
    // The newest entry keeps its mark across the rebuild.
    auto latest = [](tList<cHighscore>& theList)
    {
        for (cHighscore* entry = theList.First(); entry != nullptr; entry = theList.Next(entry))
            if (entry->mLatest)
                return std::make_pair(entry->mScore, entry->mLevel);
        // Returned when no entry is marked, as a pair that ordinary scores do not match.
        return std::make_pair(-1, INT32_MIN);
    };
    for (int32_t mode : {MODE_CLASSIC, MODE_ACTION})
    {
        // The mark is kept as score and level, since loading deletes the entries and the name may
        // be what has just changed.
        auto mark = latest(Highscores(mode));
        LoadHighscores(mode);
        tList<cHighscore>& list = Highscores(mode);
        for (cHighscore* entry = list.First(); entry != nullptr; entry = list.Next(entry))
            if (entry->mScore == mark.first && entry->mLevel == mark.second)
            {
                entry->mLatest = true;
                // Stops at the first match, so one entry at most is marked even if two have the
                // same score and level.
                break;
            }
    }
}

// Writes the score to both the player's element and the sorted list, so a later rebuild from the
// document finds it again. The game mode has to be classic or action, and a player has to be
// current.
int32_t cPlayerData::AddHighscore(int32_t theScore, int32_t theLevel)
{
    const char* element = HighscoreElement(mGameMode);
    VPW_ASSERT(mCurrentPlayer);
    vpwXMLEntity* xScore =
        FindOrAddChild(FindOrAddChild(mCurrentPlayer, "Highscores"), element)->AddChild("Highscore");
    xScore->SetAttribute("Score", theScore);
    xScore->SetAttribute("LevelNr", theLevel);
    tList<cHighscore>& list = Highscores(mGameMode);
    // Old marks go first, so that only the new entry is the latest.
    for (cHighscore* entry = list.First(); entry != nullptr; entry = list.Next(entry))
        entry->mLatest = false;
    cHighscore* added = new cHighscore(PlayerName(mCurrentPlayer), theScore, theLevel, true);
    list.AddTail(added);
    list.Sort();
    int32_t place = 0;
    // Counts the entries ahead of the new one; the loop ends because the entry is in the list.
    for (cHighscore* entry = list.First(); entry != added; entry = list.Next(entry))
        ++place;
    // Place 0 gives 2 for the best score, places 1 to 9 give 1 for the top ten, and 10 or more
    // gives 0.
    return place == 0 ? 2 : place < 10 ? 1 : 0;
}

// [SECTION] Features

cFeatureInfo* cPlayerData::FindFeature(const char* theName)
{
    for (cFeatureInfo* feature = mFeatures.First(); feature != nullptr; feature = mFeatures.Next(feature))
        if (feature->mName.Equals(theName))
            return feature;
    return nullptr;
}

void cPlayerData::RefreshFeatures()
{
    if (mCurrentPlayer == nullptr)
        return;
    // Passing null visits the elements of every name. Those that match no known feature are
    // skipped, so entries for unknown features do no harm.
    ForEachElement(mCurrentPlayer->FirstChild("Features"), nullptr,
                   [&](vpwXMLEntity* xFeature)
                   {
                       if (cFeatureInfo* feature = FindFeature(xFeature->Name.Text()))
                       {
                           feature->mShown = false;
                           feature->mNoShow = ReadBool(xFeature, "NoShow");
                       }
                   });
}

// [SECTION] Saved games

vpwXMLEntity* cPlayerData::SavedGame(const char* theGameName) const
{
    // A saved game is a direct child of the player. The "ClassicGame" and "ActionGame" elements
    // that hold scores sit one level deeper, under "Highscores", and are not found here.
    return mCurrentPlayer != nullptr ? mCurrentPlayer->FirstChild(theGameName) : nullptr;
}

void cPlayerData::DeleteSavedGame(const char* theGameName)
{
    // Deleting null does nothing, so a player without this saved game is fine.
    delete SavedGame(theGameName);
}

bool cPlayerData::SavedGameTheme(const char* theGameName, int32_t& theTheme) const
{
    const vpwXMLEntity* xScreen = FindElement(SavedGame(theGameName), "Screen");
    if (xScreen == nullptr || xScreen->Attributes.Find("Theme") == nullptr)
        return false;
    theTheme = ReadInt(xScreen, "Theme");
    // Theme 2 is accepted here although a player's own setting allows just 0 and 1. An attribute
    // of 5 still ends up in theTheme, so use that only when the result is true.
    return theTheme >= 0 && theTheme <= 2;
}

int32_t cPlayerData::HighestLevel(int32_t theMode, int32_t theLevelCount) const
{
    int32_t level = ReadInt(mCurrentPlayer, HighestLevelAttribute(theMode));
    // Keeps the level within the current level list: a stored 60 with 50 levels gives 50. No
    // player or no attribute gives 0.
    return level < 0 ? 0 : level > theLevelCount ? theLevelCount : level;
}

} // namespace Rada
