// Replays every demo in the fuzz corpus: each parses (or is refused with an
// error) and a parsed one survives the canonical round trip.
#include "fuzz/DemoRoundTrip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{

TEST(DemoCorpus, EveryFileParsesOrIsRefusedAndRoundTrips)
{
    std::filesystem::path corpus = std::filesystem::path(TOMOMA_FUZZ_CORPUS_DIR) / "demo";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus))
    {
        std::ifstream file(entry.path(), std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        Rada::DemoFile demo;
        if (!demo.Parse(text.str().c_str()))
        {
            EXPECT_FALSE(demo.Error().IsEmpty()) << entry.path();
            continue;
        }
        EXPECT_EQ(DemoRoundTrip::Check(demo), "") << entry.path();
        ++files;
    }
    EXPECT_GE(files, 3) << "the seed corpus is missing";
}

} // namespace
