// Fuzz target for the font description parser: any text loads or gives an
// error report, never a crash; a font that loaded can measure and draw.
#include "FontData.h"
#include "Graphics.h"
#include "ImageFont.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* theData, size_t theSize)
{
    static const auto sGlyphs = [] {
        auto anImage = std::make_shared<Rada::MemoryImage>(16, 8);
        anImage->Fill(0xFFFFFFFF);
        return anImage;
    }();
    auto aData = std::make_shared<Rada::FontData>();
    // Layer images are never read from disk here.
    aData->SetImageReader([](const std::string&, Rada::MemoryImage& theImage) {
        theImage = *sGlyphs;
        return true;
    });
    const bool aLoaded =
        aData->LoadFromText(std::string_view(reinterpret_cast<const char*>(theData), theSize), "fuzz.txt", sGlyphs);
    if (!aLoaded)
    {
        if (aData->GetError().rfind("Font Descriptor Error in fuzz.txt\n", 0) != 0)
            std::abort();
        return 0;
    }
    Rada::ImageFont aFont(aData);
    aFont.AddTag("bold");
    Rada::MemoryImage aCanvas(64, 32);
    Rada::Graphics g(&aCanvas);
    g.SetFont(&aFont);
    g.WriteString("Ab ^ff0000^c", 2, 20);
    g.WriteWordWrapped(Rada::Rect(0, 0, 30, 32), "Word wrap in a narrow box");
    aFont.SetPointSize(aFont.GetPointSize() * 2 + 1);
    (void)aFont.StringWidth("xyz");
    return 0;
}
