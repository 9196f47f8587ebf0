// properties/strings.xml as written: every text the code asks for by a
// literal section, tag and name is there, every built-in English text of the
// framework has its entry, and the formats hold only what printf can fill.
#include "app/GameApp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

using namespace Rada;

namespace
{

const std::string SOURCE_DIR = TOMOMA_SOURCE_DIR;

std::string ReadFile(const std::filesystem::path& thePath)
{
    std::ifstream file(thePath, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Every C++ source below theFolders.
std::vector<std::filesystem::path> Sources(std::initializer_list<const char*> theFolders)
{
    std::vector<std::filesystem::path> files;
    for (const char* folder : theFolders)
        for (const auto& entry : std::filesystem::recursive_directory_iterator(SOURCE_DIR + "/" + folder))
            if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h")
                files.push_back(entry.path());
    return files;
}

class StringsFile : public ::testing::Test
{
protected:
    void SetUp() override { GameApp::LoadDocument(mApp.mStrings, SOURCE_DIR + "/properties/strings.xml"); }
    GameApp mApp;
};

TEST_F(StringsFile, HoldsEveryTextTheCodeAsksFor)
{
    // GetText("Section", "tag", "name") with three literal arguments.
    const std::regex call(R"re(GetText\s*\(\s*"([^"]+)"\s*,\s*"([^"]+)"\s*,\s*"([^"]+)"\s*\))re");
    std::set<std::tuple<std::string, std::string, std::string>> asked;
    for (const auto& file : Sources({"game"}))
    {
        std::string text = ReadFile(file);
        for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it)
            asked.insert({(*it)[1], (*it)[2], (*it)[3]});
    }
    // Texts the code asks for through tables rather than literal calls.
    for (const char* loading : {"loadingsummer", "loadingwinter", "loadingbonus"})
        asked.insert({"Messages", "message", loading});
    for (const auto& [section, tag, name] : asked)
        EXPECT_FALSE(mApp.GetText(section.c_str(), tag.c_str(), name.c_str()).IsEmpty())
            << "strings.xml lacks " << section << " / " << tag << " / " << name;
}

TEST_F(StringsFile, HoldsTheTextOfEveryTooltipKeyTheCodeNames)
{
    // Keys given where they are used: SetTooltip("key"), the game screen's
    // buttons MakeButton(id, image, "label", "key", ...), the request buttons
    // {text, signal, "key"} and the tooltip list of the level-end boxes
    // OpenBox(id, section, body, {captions}, {signals}, {"key", ...}, sound).
    // The dialogs' own keys are checked on the opened dialogs as well.
    const std::regex direct(R"re(SetTooltip\s*\(\s*"([^"]+)"\s*\))re");
    const std::regex gameButton(R"re(MakeButton\s*\([^,;]+,[^,;]+,\s*"[^"]*"\s*,\s*"([^"]+)")re");
    const std::regex requestButton(R"re(\{\s*m\w+Text\s*,\s*SIGNAL_\w+\s*,\s*"([^"]+)"\s*\})re");
    const std::regex box(R"re(OpenBox\s*\([^;{]*\{[^}]*\}\s*,\s*\{[^}]*\}\s*,\s*\{([^}]*)\})re");
    const std::regex quoted(R"re("([^"]+)")re");
    std::set<std::string> keys;
    for (const auto& file : Sources({"game"}))
    {
        std::string text = ReadFile(file);
        for (const std::regex* pattern : {&direct, &gameButton, &requestButton})
            for (std::sregex_iterator it(text.begin(), text.end(), *pattern), end; it != end; ++it)
                keys.insert((*it)[1]);
        for (std::sregex_iterator it(text.begin(), text.end(), box), end; it != end; ++it)
        {
            const std::string list = (*it)[1];
            for (std::sregex_iterator key(list.begin(), list.end(), quoted), end2; key != end2; ++key)
                keys.insert((*key)[1]);
        }
    }
    // Each way of naming a key is in use: a pattern that no longer matches
    // anything would pass without looking.
    for (const char* known : {"menu", "gamemenu", "unpause", "tryagain", "gamenext"})
        EXPECT_EQ(keys.count(known), 1u) << known << " not found in the code";
    for (const std::string& key : keys)
        EXPECT_FALSE(mApp.GetText("Tooltips", "tooltip", key.c_str()).IsEmpty())
            << "strings.xml lacks the tooltip " << key;
}

TEST_F(StringsFile, TranslatesEveryBuiltInText)
{
    const std::regex call(R"re(TranslateText\s*\(\s*"([^"]+)"\s*\))re");
    for (const auto& file : Sources({"framework", "game"}))
    {
        std::string text = ReadFile(file);
        for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it)
        {
            std::string english = (*it)[1];
            const vpwXMLEntity* xSection = FindElement(mApp.mStrings.Root(), "VerUvi");
            bool found = false;
            for (const vpwXMLEntity* xEntry = xSection != nullptr ? xSection->FirstChild("text") : nullptr;
                 xEntry != nullptr && !found; xEntry = xSection->NextChild(xEntry, "text"))
                found = xEntry->Attributes.Find("english") != nullptr &&
                        xEntry->Attributes.Find("english")->Value.SameAs(english.c_str());
            EXPECT_TRUE(found) << "VerUvi lacks \"" << english << "\" (" << file.filename() << ")";
        }
    }
}

TEST_F(StringsFile, EntriesAreUniqueAndFormatsAreSafe)
{
    // A format is filled by printf: only %s, %d and %% may appear in a text,
    // and a second entry of the same name would never be found.
    const std::regex placeholder("%(.?)");
    std::set<std::tuple<std::string, std::string, std::string>> seen;
    for (const vpwXMLEntity* xSection = mApp.mStrings.Root()->FirstChild(); xSection != nullptr;
         xSection = mApp.mStrings.Root()->NextChild(xSection))
    {
        if (!xSection->IsElement())
            continue;
        for (const vpwXMLEntity* xEntry = xSection->FirstChild(); xEntry != nullptr;
             xEntry = xSection->NextChild(xEntry))
        {
            if (!xEntry->IsElement())
                continue;
            const vpwXMLAttribute* name = xEntry->Attributes.Find("name");
            std::string key = name != nullptr ? name->Value.Text() : "";
            for (char& c : key)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (name != nullptr)
            {
                EXPECT_TRUE(seen.insert({xSection->Name.Text(), xEntry->Name.Text(), key}).second)
                    << "twice: " << xSection->Name.Text() << " / " << key;
            }
            std::string text = ElementValue(xEntry, nullptr).Text();
            for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it)
            {
                std::string kind = (*it)[1];
                EXPECT_TRUE(kind == "s" || kind == "d" || kind == "%")
                    << xSection->Name.Text() << " / " << key << ": \"" << text << "\"";
            }
        }
    }
}

} // namespace
