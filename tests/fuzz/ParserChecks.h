// The properties the framework's parsers of outside input must keep on any
// input, shared by the fuzz targets and the unit test that replays their
// corpora. Each returns false when a property fails (a crash or bad memory
// access shows under the sanitizers on its own).
#pragma once

#include "graphics/FontData.h"
#include "graphics/Graphics.h"
#include "graphics/ImageFont.h"
#include "graphics/MemoryImage.h"
#include "image/ImageLimits.h"
#include "image/TgaReader.h"
#include "resources/ResourceManager.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace ParserChecks
{

// A refused picture leaves the image untouched; an accepted one is whole.
inline bool CheckTga(const uint8_t* theData, size_t theSize)
{
    Rada::MemoryImage anImage;
    if (!Rada::TgaReader::Read(theData, theSize, anImage))
        return anImage.GetWidth() == 0;
    if (!Rada::ImageLimits::Allowed(anImage.GetWidth(), anImage.GetHeight()))
        return false;
    volatile uint32_t aSink = 0;
    for (int32_t i = 0; i < anImage.GetWidth() * anImage.GetHeight(); i++)
        aSink = aSink | anImage.GetBits()[i];
    return true;
}

// A description loads, and then measures and draws, or gives its error report.
inline bool CheckFontDescription(std::string_view theText)
{
    static const auto sGlyphs = []
    {
        auto anImage = std::make_shared<Rada::MemoryImage>(16, 8);
        anImage->Fill(0xFFFFFFFF);
        return anImage;
    }();
    auto aData = std::make_shared<Rada::FontData>();
    // Layer images are never read from disk here.
    aData->SetImageReader(
        [](const std::string&, Rada::MemoryImage& theImage)
        {
            theImage = *sGlyphs;
            return true;
        });
    if (!aData->LoadFromText(theText, "fuzz.txt", sGlyphs))
        return aData->GetError().rfind("Font Descriptor Error in fuzz.txt\n", 0) == 0;
    Rada::ImageFont aFont(aData);
    aFont.AddTag("bold");
    Rada::MemoryImage aCanvas(64, 32);
    Rada::Graphics g(&aCanvas);
    g.SetFont(&aFont);
    g.WriteString("Ab ^ff0000^c", 2, 20);
    g.WriteWordWrapped(Rada::Rect(0, 0, 30, 32), "Word wrap in a narrow box");
    aFont.SetPointSize(aFont.GetPointSize() * 2 + 1);
    (void)aFont.StringWidth("xyz");
    return true;
}

// A manifest parses without error, or fails with a text and stays failed.
inline bool CheckManifest(std::string_view theText)
{
    Rada::ResourceManager aManager("/nonexistent-tomoma-fuzz/");
    if (aManager.ParseResourcesText(std::string(theText), "fuzz.xml"))
    {
        (void)aManager.GetNumResources("");
        return !aManager.HadError();
    }
    return aManager.HadError() && !aManager.GetErrorText().empty() && !aManager.LoadResources("");
}

} // namespace ParserChecks
