// GameTestApp: a GameApp for tests, with no window, whose resource manager
// holds small program-made images and two fixed-width fonts, so expectations
// can be worked out by hand.
#pragma once

#include "GameRegistration.h"
#include "app/GameApp.h"
#include "graphics/AnimInfo.h"
#include "graphics/DDImage.h"
#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "resources/ResourceManager.h"

#include <memory>
#include <string>

namespace GameTest
{

// Every character is CharWidth wide; drawing fills each character's box.
class FixedFont : public Rada::Font
{
public:
    // The ascent equals the full height, so a character's box ends at the baseline and nothing
    // hangs below it.
    FixedFont(int32_t theCharWidth, int32_t theHeight) : mCharWidth(theCharWidth)
    {
        mHeight = theHeight;
        mAscent = theHeight;
    }
    int32_t CharWidth(uint8_t) override { return mCharWidth; }
    void DrawString(Rada::Graphics* theGraphics, int32_t theX, int32_t theY, std::string_view theText,
                    const Rada::Color& theColor, const Rada::Rect&) override
    {
        // The caller's colour is put back after the fill, so drawing text leaves the graphics'
        // current colour as it was.
        Rada::Color saved = theGraphics->GetColor();
        theGraphics->SetColor(theColor);
        // theY is the baseline and the clip rectangle is ignored. With the 6 by 10 font, "abc" at
        // (20, 30) fills 18 by 10 pixels from (20, 20). The width counts bytes, so a multi-byte
        // UTF-8 character takes several boxes.
        theGraphics->FillRect(theX, theY - mAscent, mCharWidth * static_cast<int32_t>(theText.size()),
                              mHeight);
        theGraphics->SetColor(saved);
    }
    Rada::Font* Duplicate() const override { return new FixedFont(*this); }

private:
    int32_t mCharWidth;
};

class GameTestApp : public Rada::GameApp
{
public:
    GameTestApp()
    {
        Rada::RegisterGameClasses();
        mClientWidth = 800;
        mClientHeight = 600;
        // Declares the ids under which the images and fonts below are handed over; an id added in
        // one place needs its partner in the other.
        const char* manifest = "<ResourceManifest><Resources id=\"Test\">"
                               "<Image id=\"IMAGE_PLAIN\" path=\"!program\"/>"
                               "<Image id=\"IMAGE_CELS\" path=\"!program\"/>"
                               "<Image id=\"IMAGE_ANIM\" path=\"!program\"/>"
                               "<Image id=\"IMAGE_PINGPONG\" path=\"!program\"/>"
                               "<Image id=\"IMAGE_TOOLTIP_LT\" path=\"!program\"/>"
                               "<Image id=\"IMAGE_TOOLTIP_RT\" path=\"!program\"/>"
                               "<Image id=\"IMAGE_TOOLTIP_RB\" path=\"!program\"/>"
                               "<Image id=\"IMAGE_TOOLTIP_LB\" path=\"!program\"/>"
                               "<Font id=\"FONT_DEFAULT12\" path=\"!program\"/>"
                               "<Font id=\"FONT_SHADOW\" path=\"!program\"/>"
                               "</Resources></ResourceManifest>";
        mResourceManager->ParseResourcesText(manifest, "test.xml");
        AddImage("IMAGE_PLAIN", 30, 12, 1, 1, Rada::AnimInfo::ANIM_NONE);
        // The sheets with several cels are one row of 10 by 10 cels: 40 / 4, 100 / 10 and 60 / 6.
        // A test can therefore find a cel's left edge as its index times 10.
        AddImage("IMAGE_CELS", 40, 10, 1, 4, Rada::AnimInfo::ANIM_NONE);
        AddImage("IMAGE_ANIM", 100, 10, 1, 10, Rada::AnimInfo::ANIM_ONCE);
        AddImage("IMAGE_PINGPONG", 60, 10, 1, 6, Rada::AnimInfo::ANIM_PING_PONG);
        for (const char* corner :
             {"IMAGE_TOOLTIP_LT", "IMAGE_TOOLTIP_RT", "IMAGE_TOOLTIP_RB", "IMAGE_TOOLTIP_LB"})
            AddImage(corner, 48, 48, 1, 1, Rada::AnimInfo::ANIM_NONE);
        mResourceManager->SetProgramFont("FONT_DEFAULT12", std::make_unique<FixedFont>(6, 10));
        mResourceManager->SetProgramFont("FONT_SHADOW", std::make_unique<FixedFont>(7, 12));
    }

    // Each pixel's colour tells its column, so drawn slices can be traced back.
    void AddImage(const char* theId, int32_t theWidth, int32_t theHeight, int32_t theRows, int32_t theCols,
                  int32_t theAnimType)
    {
        auto image = std::make_unique<Rada::DDImage>(Rada::MemoryImage(theWidth, theHeight));
        // Rows are identical and opaque, with the column in the low bits. In IMAGE_CELS the pixel
        // 0xFF000019 comes from column 25, which is column 5 of cel 2, counting from 0.
        for (int32_t y = 0; y < theHeight; ++y)
            for (int32_t x = 0; x < theWidth; ++x)
                image->GetBits()[y * theWidth + x] = 0xFF000000u | static_cast<uint32_t>(x);
        // The pixels were written straight through GetBits(), so the image is told about the
        // change once the whole picture is filled.
        image->BitsChanged();
        image->SetCelGrid(theRows, theCols);
        // Still images get no AnimInfo at all; the animated ones get their type and a frame delay
        // of 1.
        if (theAnimType != Rada::AnimInfo::ANIM_NONE)
        {
            Rada::AnimInfo anim;
            anim.mAnimType = theAnimType;
            anim.mFrameDelay = 1;
            image->SetAnimInfo(anim);
        }
        // Ownership moves to the resource manager, so image is empty from here on; tests reach the
        // picture again by its id.
        mResourceManager->SetProgramImage(theId, std::move(image));
    }

    Rada::Image* Image(const char* theId) { return GetImageResource(theId); }
    Rada::Font* FontById(const char* theId) { return GetFontResource(theId); }
};

} // namespace GameTest
