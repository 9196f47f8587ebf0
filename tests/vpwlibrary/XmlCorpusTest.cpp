// Replays every kept fuzz input (seeds and former findings) through the same
// property the fuzz target checks, so regressions show in the unit tests.
#include "fuzz/XmlRoundTrip.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
TEST(XmlCorpus, EveryKeptInputParsesOrFailsCleanlyAndRoundTrips)
{
    TempFolder folder;
    std::filesystem::path corpus = std::filesystem::path(TOMOMA_FUZZ_CORPUS_DIR) / "xml";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus))
    {
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream content;
        content << in.rdbuf();
        std::string text = content.str();
        ++files;
        vpwXMLDocument document;
        try
        {
            document.Parse(text.c_str());
        }
        catch (const vpwError&)
        {
            continue; // refusing bad input cleanly is the expected outcome
        }
        vpwXMLDocument again;
        std::string written = XmlRoundTrip::WriteToText(document, folder.File("round.xml"));
        ASSERT_NO_THROW(again.Parse(written.c_str())) << entry.path() << "\n" << written;
        EXPECT_EQ(XmlRoundTrip::Canonical(again), XmlRoundTrip::Canonical(document)) << entry.path();
    }
    EXPECT_GT(files, 0) << "the corpus folder " << corpus << " is empty";
}
} // namespace
