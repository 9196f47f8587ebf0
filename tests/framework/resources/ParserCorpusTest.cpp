// Replays every kept fuzz input (seeds and former findings) of the TGA reader,
// the font description parser and the manifest reader through the properties
// their fuzz targets check, so regressions show in the unit tests (and under
// the sanitizers in the sanitizer build).
#include "fuzz/ParserChecks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

TEST(ParserCorpus, EveryKeptInputKeepsTheParsersProperties)
{
    struct Corpus
    {
        const char* mFolder;
        bool (*mCheck)(const std::string&);
    } aCorpora[] = {
        {"tga", [](const std::string& s)
         { return ParserChecks::CheckTga(reinterpret_cast<const uint8_t*>(s.data()), s.size()); }},
        {"font", [](const std::string& s) { return ParserChecks::CheckFontDescription(s); }},
        {"manifest", [](const std::string& s) { return ParserChecks::CheckManifest(s); }},
    };
    for (const Corpus& aCorpus : aCorpora)
    {
        const std::filesystem::path aFolder = std::filesystem::path(TOMOMA_FUZZ_CORPUS_DIR) / aCorpus.mFolder;
        ASSERT_TRUE(std::filesystem::is_directory(aFolder)) << aFolder;
        for (const auto& anEntry : std::filesystem::directory_iterator(aFolder))
        {
            std::ifstream aFile(anEntry.path(), std::ios::binary);
            std::stringstream aContent;
            aContent << aFile.rdbuf();
            EXPECT_TRUE(aCorpus.mCheck(aContent.str())) << anEntry.path();
        }
    }
}
