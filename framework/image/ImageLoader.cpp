#include "image/ImageLoader.h"

#include "graphics/MemoryImage.h"
#include "image/GifReader.h"
#include "image/JpegReader.h"
#include "image/PngReader.h"
#include "image/TgaReader.h"
#include "vpwBuffer.h"
#include "vpwErrorCodes.h"
#include "vpwFile.h"

#include <cstring>

namespace Rada
{

namespace
{

// Index of the first character of the file name (after the last separator).
size_t NameStart(const std::string& thePath)
{
    const size_t aSeparator = thePath.find_last_of("/\\");
    return aSeparator == std::string::npos ? 0 : aSeparator + 1;
}

bool HasExtension(const std::string& thePath)
{
    const size_t aDot = thePath.rfind('.');
    return aDot != std::string::npos && aDot >= NameStart(thePath) && aDot > NameStart(thePath);
}

} // namespace

std::vector<std::string> ImageLoader::Candidates(const std::string& thePath)
{
    if (HasExtension(thePath))
        return {thePath};
    return {thePath + ".tga", thePath + ".jpg", thePath + ".png", thePath + ".gif"};
}

bool ImageLoader::Decode(const uint8_t* theData, size_t theSize, MemoryImage& theImage)
{
    static const uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (theSize >= 8 && std::memcmp(theData, kPngSignature, 8) == 0)
        return PngReader::Read(theData, theSize, theImage);
    if (theSize >= 3 && theData[0] == 0xFF && theData[1] == 0xD8 && theData[2] == 0xFF)
        return JpegReader::Read(theData, theSize, theImage);
    if (theSize >= 6 && (std::memcmp(theData, "GIF87a", 6) == 0 || std::memcmp(theData, "GIF89a", 6) == 0))
        return GifReader::Read(theData, theSize, theImage);
    // TGA has no signature; its reader checks the header thoroughly.
    return TgaReader::Read(theData, theSize, theImage);
}

bool ImageLoader::LoadFirst(const std::string& thePath, MemoryImage& theImage)
{
    for (const std::string& aName : Candidates(thePath))
    {
        vpwFile aFile;
        vpwBuffer aBuffer;
        if (aFile.Load(&aBuffer, aName.c_str()) != ERR_OK)
            continue;
        // The buffer holds a NUL after the data.
        if (Decode(reinterpret_cast<const uint8_t*>(aBuffer.Data()), size_t(aBuffer.Size() - 1), theImage))
            return true;
    }
    return false;
}

bool ImageLoader::ApplyAlpha(MemoryImage& theImage, const MemoryImage& theAlpha)
{
    if (theImage.GetWidth() != theAlpha.GetWidth() || theImage.GetHeight() != theAlpha.GetHeight())
        return false;
    uint32_t* aBits = theImage.GetBits();
    const uint32_t* anAlphaBits = theAlpha.GetBits();
    const size_t aCount = size_t(theImage.GetWidth()) * theImage.GetHeight();
    for (size_t i = 0; i < aCount; i++)
        aBits[i] = (aBits[i] & 0x00FFFFFF) | (anAlphaBits[i] & 0xFF) << 24;
    theImage.BitsChanged();
    return true;
}

bool ImageLoader::Load(const std::string& thePath, MemoryImage& theImage, bool theLookForAlpha)
{
    MemoryImage anImage;
    if (!LoadFirst(thePath, anImage))
        return false;
    if (theLookForAlpha)
    {
        const size_t aNameStart = NameStart(thePath);
        const std::string anAlphaPath = thePath.substr(0, aNameStart) + "_" + thePath.substr(aNameStart);
        MemoryImage anAlpha;
        // A missing alpha file is normal; one of the wrong size is refused
        // rather than applied to the wrong pixels.
        if (LoadFirst(anAlphaPath, anAlpha) && !ApplyAlpha(anImage, anAlpha))
            return false;
    }
    // Keep the caller's name, grid and hints: only the pixels are replaced.
    theImage.Create(anImage.GetWidth(), anImage.GetHeight());
    std::memcpy(theImage.GetBits(), anImage.GetBits(), size_t(anImage.GetWidth()) * anImage.GetHeight() * 4);
    theImage.BitsChanged();
    return true;
}

} // namespace Rada
