// Level definitions read from level files: defaults, inheritance from the
// template level, time conversion, the bonus kinds order and the start level.
#include "objects/gBall.h"
#include "rules/gLevelList.h"
#include "vpwError.h"
#include "vpwXMLDocument.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace Rada;

namespace
{

// Turns a snippet of level XML into a loaded gLevelList in one step, so a test can state its input
// as text and then check fields of the resulting levels. The constructor parses first and loads
// second, since Load works from the parsed root. The document is kept beside the list because
// loading also writes to it, and a test can read the recorded attributes back afterwards. The
// fixture catches nothing, so an error thrown while parsing ends the test that built it.
struct Levels
{
    explicit Levels(const std::string& theXml)
    {
        // The XML declaration is added here, so callers pass only the root element and what it
        // holds.
        document.Parse(("<?xml version=\"1.0\"?>" + theXml).c_str());
        list.Load(document.Root());
    }
    // Places count from 0 while "nr" counts from 1 in these tests, so levels[0] is level 1. The
    // result of At is dereferenced unchecked: the place must exist.
    gLevelData& operator[](int32_t thePlace) { return *list.At(thePlace); }
    vpwXMLDocument document;
    gLevelList list;
};

// Copies the kinds into a vector so that one comparison covers their number, their values and
// their order.
std::vector<int32_t> Kinds(const gLevelData& theLevel)
{
    std::vector<int32_t> kinds;
    for (int32_t i = 0; i < theLevel.mBonusKinds.Count(); ++i)
        kinds.push_back(theLevel.mBonusKinds.Get(i));
    return kinds;
}

} // namespace

TEST(LevelData, DefaultsOfALevelThatInheritsNothing)
{
    Levels levels("<levels><level nr=\"1\"/></levels>");
    const gLevelData& level = levels[0];
    EXPECT_EQ(level.mInitialFlowersPerColor, 4);
    EXPECT_EQ(level.mNumberOfColors, 3);
    EXPECT_EQ(level.mRandomType, RANDOM_COMPLETE);
    EXPECT_FALSE(level.mDoubles);
    EXPECT_EQ(level.mDoublePercentage, 10);
    EXPECT_EQ(level.mBombPercentage, 8);
    EXPECT_EQ(level.mJokerPercentage, 8);
    EXPECT_EQ(level.mNumberOfForces, 1);
    EXPECT_FALSE(level.mLocks);
    EXPECT_TRUE(level.mLockSoundWarning);
    EXPECT_EQ(level.mLockStartTime, 1000);
    EXPECT_EQ(level.mLockResetTime, 1000);
    EXPECT_EQ(level.mLockMaxTime, 1000);
    EXPECT_EQ(level.mLockBombTime, 200);
    EXPECT_EQ(level.mLockScoreTime, 250);
    EXPECT_EQ(level.mLockChainTime, 333);
    EXPECT_EQ(level.mLockComboTime, 500);
    EXPECT_EQ(level.mBonusTimeout, 1000);
    EXPECT_EQ(level.mEscapeCount, 0);
    EXPECT_TRUE(Kinds(level).empty());
    // Reading records every missing attribute with its value in the document.
    vpwXMLEntity* xLevel = levels.document.Root()->FirstChild("level");
    vpwString text;
    // The document keeps seconds while the field keeps hundredths: the default of 333 ticks is
    // recorded as "3.33".
    xLevel->GetAttribute("lockChainTime", text);
    EXPECT_STREQ(text.Text(), "3.33");
    // The random type goes back as its letter, not as the number held in the field.
    xLevel->GetAttribute("randomType", text);
    EXPECT_STREQ(text.Text(), "a");
}

TEST(LevelData, InheritsFromThePreviousLevelOrItsTemplate)
{
    Levels levels("<levels>"
                  "<level nr=\"1\" doubles=\"1\" locks=\"true\" lockStartTime=\"7.5\" escapeCount=\"2\" "
                  "coinBonus=\"1\"/>"
                  "<level nr=\"2\" numberOfColors=\"4\"/>"
                  "<level nr=\"3\" numberOfColors=\"6\" doubles=\"0\"/>"
                  "<level nr=\"4\"/>"
                  "<level nr=\"5\" template=\"1\"/>"
                  "<level nr=\"6\" template=\"9\" numberOfColors=\"5\"/>"
                  "</levels>");
    // An assertion rather than an expectation, because the lookups below would dereference a level
    // that is not there.
    ASSERT_EQ(levels.list.Count(), 6);
    EXPECT_EQ(levels[0].mLockStartTime, 750);
    EXPECT_EQ(levels[0].mEscapeCount, 2);
    // Level 2: everything of level 1 but four colours; the escape count stays behind.
    EXPECT_EQ(levels[1].mNumberOfColors, 4);
    EXPECT_TRUE(levels[1].mDoubles);
    EXPECT_TRUE(levels[1].mLocks);
    // The inherited time is already in ticks: 750 is copied as it is, not multiplied by 100 a
    // second time.
    EXPECT_EQ(levels[1].mLockStartTime, 750);
    EXPECT_EQ(levels[1].mEscapeCount, 0);
    EXPECT_EQ(Kinds(levels[1]), (std::vector<int32_t>{gBall::BONUS_COIN}));
    // Level 4 gives only its number, so this shows that inheritance chains: six colours and no
    // doubles are level 3's own overrides, which had replaced the four colours and the doubles
    // that came down through level 2.
    EXPECT_EQ(levels[3].mNumberOfColors, 6);
    EXPECT_FALSE(levels[3].mDoubles);
    // Template 1 on level 5 copies level 1, not level 4 (but not its escapes).
    EXPECT_EQ(levels[4].mNumberOfColors, 3);
    EXPECT_TRUE(levels[4].mDoubles);
    EXPECT_EQ(levels[4].mEscapeCount, 0);
    // A template not read yet copies nothing: defaults plus what the level says.
    EXPECT_EQ(levels[5].mNumberOfColors, 5);
    // Level 5 has locks, copied from level 1. Finding none here proves that an unknown template
    // does not fall back to the level before.
    EXPECT_FALSE(levels[5].mLocks);
    EXPECT_EQ(levels[5].mLockStartTime, 1000);
}

TEST(LevelData, TimesInSecondsBecomeTicks)
{
    struct Case
    {
        const char* value;
        int32_t ticks;
    };
    // Seconds are multiplied by 100 and rounded to the nearest tick: 3.334 gives 333.4 and so 333,
    // 3.335 goes up to 334, and 0.004 is 0.4 of a tick and vanishes. Negative times pass through,
    // a value too large for the field stops at INT32_MAX, and text that is no number gives 0, not
    // the default of 1000.
    const Case cases[] = {{"7.5", 750}, {"0", 0},     {"3.334", 333},      {"3.335", 334},
                          {"0.004", 0}, {"-2", -200}, {"1e30", INT32_MAX}, {"abc", 0}};
    for (const Case& c : cases)
    {
        // The same text goes into two attributes, so both fields are held to the same conversion.
        Levels levels(std::string("<levels><level nr=\"1\" lockStartTime=\"") + c.value +
                      "\" bonusTimeout=\"" + c.value + "\"/></levels>");
        EXPECT_EQ(levels[0].mLockStartTime, c.ticks) << c.value;
        EXPECT_EQ(levels[0].mBonusTimeout, c.ticks) << c.value;
    }
}

TEST(LevelData, RandomTypeLetters)
{
    struct Case
    {
        const char* text;
        int32_t type;
    };
    // Capitals count like small letters. The 2 expected for "f", the empty text and "ab" is level
    // 1's "b" left standing: the whole text must be one known letter, so "ab" is not read as "a".
    const Case cases[] = {{"a", 1}, {"b", 2}, {"C", 3}, {"d", 4}, {"E", 5}, {"f", 2}, {"", 2}, {"ab", 2}};
    for (const Case& c : cases)
    {
        // Level 1 sets "b"; level 2's text replaces it only when it is a known letter.
        Levels levels(std::string("<levels><level nr=\"1\" randomType=\"b\"/><level nr=\"2\" randomType=\"") +
                      c.text + "\"/></levels>");
        EXPECT_EQ(levels[1].mRandomType, c.type) << c.text;
    }
}

TEST(LevelData, BonusKindsInTheirFixedOrder)
{
    struct Case
    {
        const char* attributes;
        std::vector<int32_t> kinds;
    };
    // The order of the attributes in the file has no effect: coinBonus comes first in the second
    // case, yet the letter leads the result. The single forces attribute adds two kinds, left
    // before right. "true" counts in any case of letters, but "yes" does not switch a bonus on, so
    // the last case has no key.
    const Case cases[] = {
        {"forces=\"1\"", {gBall::BONUS_FORCE_LEFT, gBall::BONUS_FORCE_RIGHT}},
        {"coinBonus=\"1\" letterBonus=\"1\"", {gBall::BONUS_LETTER, gBall::BONUS_COIN}},
        {"coinBonus=\"1\" jewelBonus=\"1\" colorCrackerBonus=\"1\" keyBonus=\"1\" laserBonus=\"1\" "
         "shuffleBonus=\"1\" letterBonus=\"1\" forces=\"1\"",
         {gBall::BONUS_LETTER, gBall::BONUS_SHUFFLE, gBall::BONUS_KEY, gBall::BONUS_LASER,
          gBall::BONUS_COLOR_CRACKER, gBall::BONUS_JEWEL, gBall::BONUS_COIN, gBall::BONUS_FORCE_LEFT,
          gBall::BONUS_FORCE_RIGHT}},
        {"jewelBonus=\"true\" laserBonus=\"TRUE\" keyBonus=\"yes\"",
         {gBall::BONUS_LASER, gBall::BONUS_JEWEL}},
    };
    for (const Case& c : cases)
    {
        Levels levels(std::string("<levels><level nr=\"1\" ") + c.attributes + "/></levels>");
        EXPECT_EQ(Kinds(levels[0]), c.kinds) << c.attributes;
    }
}

TEST(LevelData, StartRowArithmetic)
{
    struct Case
    {
        const char* attributes;
        int32_t doubles, bombs, jokers, rowLength;
    };
    // Percentages are shares of the finished row, not of the flowers: 5 colours by 4 are 20
    // flowers, and 5 bombs make a row of 25, of which they are 20 %. Doubles add no length, so the
    // second case stays at 2 x 4 = 8. Bombs and jokers at 50 % each leave no share for flowers;
    // both counts are then 0 and the row keeps its 12 flowers.
    const Case cases[] = {
        // 3 x 4 flowers, 10 % doubles, 8 % bombs and jokers: Round(1.2) = 1, 96 / 84 = 1 each.
        {"doubles=\"1\" bombs=\"1\" jokers=\"1\"", 1, 1, 1, 14},
        {"doubles=\"1\" doublePercentage=\"25\" numberOfColors=\"2\"", 2, 0, 0, 8},
        {"bombs=\"1\" bombPercentage=\"50\" jokers=\"1\" jokerPercentage=\"50\"", 0, 0, 0, 12},
        {"bombs=\"1\" bombPercentage=\"20\" numberOfColors=\"5\"", 0, 5, 0, 25},
    };
    for (const Case& c : cases)
    {
        Levels levels(std::string("<levels><level nr=\"1\" ") + c.attributes + "/></levels>");
        const gLevelData& level = levels[0];
        EXPECT_EQ(level.StartDoubles(), c.doubles) << c.attributes;
        EXPECT_EQ(level.BombsFor(level.StartFlowers()), c.bombs) << c.attributes;
        EXPECT_EQ(level.JokersFor(level.StartFlowers()), c.jokers) << c.attributes;
        EXPECT_EQ(level.StartRowLength(), c.rowLength) << c.attributes;
    }
}

TEST(LevelData, PuzzleRowsAndTheirBombs)
{
    struct Case
    {
        const char* attributes;
        int32_t bombs, rowLength;
    };
    // Without doubles the row is four per colour less one: 3, 7 and 11 for one, two and three
    // colours. Each bomb adds two places, so four colours give 15 + 2 x 2 = 19 with two bombs and
    // 15 + 2 = 17 with one. A higher bombPercentage does not mean more bombs here: four colours
    // get two at 2 % but one at 8 %. With doubles on, four colours take 12 places instead of 15.
    const Case cases[] = {
        {"numberOfColors=\"3\"", 0, 11},
        {"numberOfColors=\"2\" bombs=\"1\"", 0, 7},
        {"numberOfColors=\"3\" bombs=\"1\" bombPercentage=\"2\"", 1, 13},
        {"numberOfColors=\"4\" bombs=\"1\" bombPercentage=\"2\"", 2, 19},
        {"numberOfColors=\"4\" bombs=\"1\" bombPercentage=\"8\"", 1, 17},
        {"numberOfColors=\"1\" bombs=\"1\"", 0, 3},
        {"numberOfColors=\"4\" initialFlowersPerColor=\"4\" doubles=\"1\"", 0, 12},
    };
    for (const Case& c : cases)
    {
        Levels levels(std::string("<levels><level nr=\"1\" ") + c.attributes + "/></levels>");
        EXPECT_EQ(levels[0].PuzzleBombs(), c.bombs) << c.attributes;
        EXPECT_EQ(levels[0].PuzzleRowLength(), c.rowLength) << c.attributes;
    }
}

TEST(LevelData, DamagedValuesStayPlayable)
{
    Levels levels("<levels><level nr=\"1\" numberOfColors=\"9\" initialFlowersPerColor=\"-4\" "
                  "bombPercentage=\"400\" jokerPercentage=\"-1\" doublePercentage=\"2147483647\"/>"
                  "<level nr=\"2\" numberOfColors=\"0\"/></levels>");
    EXPECT_EQ(levels[0].mNumberOfColors, gLevelData::MAX_COLORS);
    // Flowers per colour may go down to 0, whereas the number of colours is held at 1 or more, as
    // level 2 shows below.
    EXPECT_EQ(levels[0].mInitialFlowersPerColor, 0);
    EXPECT_EQ(levels[0].mBombPercentage, 100);
    EXPECT_EQ(levels[0].mJokerPercentage, 0);
    EXPECT_EQ(levels[0].mDoublePercentage, 100);
    EXPECT_EQ(levels[1].mNumberOfColors, 1);
}

TEST(LevelData, ChooseStartLevel)
{
    struct Case
    {
        const char* root;
        int32_t chosen;
        int32_t place; // -1: none
    };
    // The file's startLevel counts only while the chosen level is 1: with startLevel 3, choosing 1
    // gives place 2, but choosing 2 gives place 1. A number that no level has, whether chosen or
    // from the file, leads to the first level.
    const Case cases[] = {
        {"<levels>", 1, 0},
        {"<levels startLevel=\"3\">", 1, 2},
        {"<levels startLevel=\"3\">", 2, 1},
        {"<levels startLevel=\"9\">", 1, 0},
        {"<levels>", 4, 3},
        {"<levels>", 5, 0},
        {"<levels>", 0, 0},
        {"<levels>", -3, 0},
    };
    for (const Case& c : cases)
    {
        Levels levels(std::string(c.root) +
                      "<level nr=\"1\"/><level nr=\"2\"/><level nr=\"3\"/><level nr=\"4\"/></levels>");
        EXPECT_EQ(levels.list.PlaceOf(levels.list.ChooseStartLevel(c.chosen)), c.place)
            << c.root << " chosen " << c.chosen;
    }
    // With no levels there is no first one to fall back on, so the result is null whatever the
    // file or the player asks for, and a caller has to check for it.
    Levels empty("<levels startLevel=\"2\"/>");
    EXPECT_EQ(empty.list.ChooseStartLevel(1), nullptr);
    EXPECT_EQ(empty.list.ChooseStartLevel(3), nullptr);
}

TEST(LevelData, ReloadingReplacesTheLevels)
{
    Levels levels("<levels><level nr=\"1\" numberOfColors=\"5\"/><level nr=\"2\"/></levels>");
    vpwXMLDocument other;
    other.Parse("<?xml version=\"1.0\"?><levels><level/><level numberOfColors=\"2\"/><level/></levels>");
    levels.list.Load(other.Root());
    ASSERT_EQ(levels.list.Count(), 3);
    // The old level 1 had five colours. The default of 3 shows that nothing of it survives the
    // second Load or is inherited by the new first level.
    EXPECT_EQ(levels[0].mNumberOfColors, 3);
    // Without "nr" a level is numbered by its place, so it inherits from the one before.
    EXPECT_EQ(levels[2].mNumberOfColors, 2);
}

// Every kept input of the level-file fuzz target loads into a list without a fault.
TEST(LevelData, FuzzCorpusLoads)
{
    std::filesystem::path corpus = std::filesystem::path(TOMOMA_FUZZ_CORPUS_DIR) / "levels";
    int32_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus))
    {
        // Binary mode keeps the bytes as they are stored. Parse then gets a C string, so it sees
        // an input only up to its first zero byte.
        std::ifstream in(entry.path(), std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        vpwXMLDocument document;
        try
        {
            document.Parse(text.c_str());
        }
        catch (const vpwError&)
        {
            // Input that the parser refuses is skipped and not counted. Load stands outside the
            // try block, so an error thrown there fails the test.
            continue;
        }
        gLevelList levels;
        levels.Load(document.Root());
        for (gLevelData* level = levels.First(); level != nullptr; level = levels.Next(level))
        {
            // The range that damaged values are held to must hold for each level loaded, not just
            // the first.
            EXPECT_GE(level->mNumberOfColors, 1) << entry.path();
            EXPECT_LE(level->mNumberOfColors, gLevelData::MAX_COLORS) << entry.path();
        }
        ++files;
    }
    // Without this the test would pass having loaded nothing, since the loop's checks run only for
    // inputs that parse.
    EXPECT_GT(files, 0) << "the corpus folder " << corpus << " is empty";
}
