// Golden pictures: screenshots of the way into the game that must not change
// by accident. A picture a test took is compared with its reference of the
// same name in tests/program/golden/. Run with TOMOMA_UPDATE_GOLDEN=1 to
// write the references anew after a change meant to be seen (and look at
// them before committing). Each channel may differ a little (rounding of
// another compiler or optimisation level), and so may a glitter sparkle or
// two (the sanitizers' slower build was seen to place one elsewhere). A
// moved or changed control differs in thousands of pixels; the bounds of
// what differs are reported.
#pragma once

#include "graphics/MemoryImage.h"
#include "image/ImageLoader.h"
#include "image/PngWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace GoldenPictures
{

struct Difference
{
    std::string Problem; // empty when the two pictures could be compared
    int32_t Pixels = 0;  // pixels beyond the channel tolerance
    int32_t Left = 0, Top = 0, Right = -1, Bottom = -1;
};

// Channel differences up to this pass: rounding, not a change.
constexpr int32_t CHANNEL_TOLERANCE = 6;
// Pixels beyond the tolerance that still pass: about two sparkles.
constexpr int32_t STRAY_PIXELS = 600;

inline Difference Compare(const std::string& theActual, const std::string& theReference)
{
    Difference difference;
    Rada::MemoryImage actual;
    Rada::MemoryImage reference;
    if (!Rada::ImageLoader::Load(theActual, actual))
        difference.Problem = "cannot read " + theActual;
    else if (!Rada::ImageLoader::Load(theReference, reference))
        difference.Problem = "cannot read " + theReference;
    else if (actual.GetWidth() != reference.GetWidth() || actual.GetHeight() != reference.GetHeight())
        difference.Problem = "the sizes differ";
    if (!difference.Problem.empty())
        return difference;
    difference.Left = actual.GetWidth();
    difference.Top = actual.GetHeight();
    const uint32_t* a = actual.GetBits();
    const uint32_t* b = reference.GetBits();
    for (int32_t y = 0; y < actual.GetHeight(); ++y)
        for (int32_t x = 0; x < actual.GetWidth(); ++x)
        {
            const uint32_t p = a[y * actual.GetWidth() + x];
            const uint32_t q = b[y * actual.GetWidth() + x];
            int32_t most = 0;
            for (int32_t shift = 0; shift < 32; shift += 8)
                most = std::max(most, std::abs(static_cast<int32_t>((p >> shift) & 0xFF) -
                                               static_cast<int32_t>((q >> shift) & 0xFF)));
            if (most <= CHANNEL_TOLERANCE)
                continue;
            ++difference.Pixels;
            difference.Left = std::min(difference.Left, x);
            difference.Top = std::min(difference.Top, y);
            difference.Right = std::max(difference.Right, x);
            difference.Bottom = std::max(difference.Bottom, y);
        }
    return difference;
}

// Checks the screenshot theName in theFolder against its reference (or
// writes the reference when asked to).
inline void ExpectMatchesReference(const std::filesystem::path& theFolder, const char* theName)
{
    const std::filesystem::path actual = theFolder / theName;
    const std::filesystem::path reference = std::filesystem::path(TOMOMA_GOLDEN_DIR) / theName;
    const char* update = std::getenv("TOMOMA_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1")
    {
        std::filesystem::create_directories(reference.parent_path());
        std::filesystem::copy_file(actual, reference, std::filesystem::copy_options::overwrite_existing);
        return;
    }
    const Difference difference = Compare(actual.string(), reference.string());
    ASSERT_TRUE(difference.Problem.empty()) << theName << ": " << difference.Problem;
    EXPECT_LE(difference.Pixels, STRAY_PIXELS)
        << theName << " differs from its reference in " << difference.Pixels << " pixels within x "
        << difference.Left << ".." << difference.Right << ", y " << difference.Top << ".."
        << difference.Bottom
        << " (if the change is meant, run with TOMOMA_UPDATE_GOLDEN=1 and look at the new reference)";
}

} // namespace GoldenPictures
