// Replays the fuzz corpora of the WAV and AU readers (seeds and kept crash
// cases), so the unit tests and the sanitizer build run them on every build.
#include "sound/AuFile.h"
#include "sound/WavFile.h"

#include "support/SoundTestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Rada;

namespace
{
// Lists the entries directly under the corpus folder theName, without descending into subfolders
// and in whatever order the file system gives. A missing folder throws instead of returning an
// empty list.
std::vector<std::filesystem::path> CorpusFiles(const char* theName)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(TOMOMA_FUZZ_CORPUS_DIR) / theName))
        files.push_back(entry.path());
    return files;
}
} // namespace

TEST(SoundCorpus, EveryFileParsesToWholeFramesOrFails)
{
    const struct
    {
        const char* Name;
        // Lambdas without captures convert to this plain function pointer, which hides that the
        // WAV reader takes an extra dependency argument.
        bool (*Parse)(const SoundTestFiles::Bytes&, PcmData&);
    } readers[] = {
        {"wav",
         [](const SoundTestFiles::Bytes& theBytes, PcmData& thePcm)
         {
             WavDependency dependency;
             return WavFile::Parse(theBytes.data(), theBytes.size(), thePcm, dependency);
         }},
        {"au", [](const SoundTestFiles::Bytes& theBytes, PcmData& thePcm)
         { return AuFile::Parse(theBytes.data(), theBytes.size(), thePcm); }},
    };
    for (const auto& reader : readers)
    {
        const std::vector<std::filesystem::path> files = CorpusFiles(reader.Name);
        // An empty corpus would skip the loop below and pass without testing anything.
        ASSERT_FALSE(files.empty()) << reader.Name;
        for (const auto& file : files)
        {
            SCOPED_TRACE(file.string());
            PcmData pcm;
            // A rejected file counts as a pass; only an accepted one has to hold whole frames.
            if (reader.Parse(SoundTestFiles::ReadFile(file), pcm))
            {
                // This has to stop the test, because a block size of zero would make the modulo
                // below divide by zero.
                ASSERT_GT(pcm.BlockAlign(), 0);
                EXPECT_EQ(pcm.Bytes.size() % size_t(pcm.BlockAlign()), 0u);
            }
        }
    }
}
