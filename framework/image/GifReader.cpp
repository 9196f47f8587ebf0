/*
 * Feeds a GIF from memory to giflib and turns its first picture into pixels. Read opens the
 * decoder on a MemorySource, from which giflib pulls bytes through ReadFromMemory.
 * ReadFirstPicture then walks the records and paints into a separate vector the size of the
 * logical screen. The target image is created only after that has succeeded and the decoder is
 * closed.
 */
#include "image/GifReader.h"

#include "graphics/MemoryImage.h"
#include "image/ImageLimits.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace Rada
{

namespace
{

// Read position in the caller's bytes. mOffset never passes mSize, so the subtraction in
// ReadFromMemory cannot wrap.
struct MemorySource
{
    const uint8_t* mData;
    size_t mSize;
    size_t mOffset;
};

// Hands over at most the bytes that are left. On a truncated file the count is shorter than asked,
// which giflib treats as a read error.
int ReadFromMemory(GifFileType* theGif, GifByteType* theBuffer, int theCount)
{
    MemorySource* aSource = static_cast<MemorySource*>(theGif->UserData);
    const size_t aCount = std::min(size_t(std::max(theCount, 0)), aSource->mSize - aSource->mOffset);
    std::memcpy(theBuffer, aSource->mData + aSource->mOffset, aCount);
    aSource->mOffset += aCount;
    return static_cast<int>(aCount);
}

bool ReadFirstPicture(GifFileType* theGif, std::vector<uint32_t>& thePixels)
{
    if (!ImageLimits::Allowed(theGif->SWidth, theGif->SHeight))
        return false;
    // -1 matches no palette index, so nothing is skipped as transparent unless a graphics control
    // extension ahead of the picture names an index.
    int32_t aTransparent = -1;
    for (;;)
    {
        GifRecordType aType;
        if (DGifGetRecordType(theGif, &aType) != GIF_OK)
            return false;
        if (aType == TERMINATE_RECORD_TYPE)
            return false;
        if (aType == EXTENSION_RECORD_TYPE)
        {
            int aCode = 0;
            GifByteType* aBlock = nullptr;
            if (DGifGetExtension(theGif, &aCode, &aBlock) != GIF_OK)
                return false;
            // The first byte of a block is its length, so the data starts one byte later; a
            // graphics control block needs 4 bytes of it.
            if (aCode == GRAPHICS_EXT_FUNC_CODE && aBlock != nullptr && aBlock[0] >= 4)
            {
                GraphicsControlBlock aControl;
                if (DGifExtensionToGCB(aBlock[0], aBlock + 1, &aControl) == GIF_OK)
                    aTransparent = aControl.TransparentColor;
            }
            // The extension's remaining sub-blocks must be consumed before the next record can be
            // read; giflib sets the pointer to null at the end.
            while (aBlock != nullptr)
                if (DGifGetExtensionNext(theGif, &aBlock) != GIF_OK)
                    return false;
            continue;
        }
        if (aType != IMAGE_DESC_RECORD_TYPE)
            continue;
        if (DGifGetImageDesc(theGif) != GIF_OK)
            return false;
        const GifImageDesc& aDesc = theGif->Image;
        // The picture's own palette takes precedence over the global one. With neither, the
        // indices have no colours and the file is refused.
        const ColorMapObject* aMap = aDesc.ColorMap != nullptr ? aDesc.ColorMap : theGif->SColorMap;
        if (aMap == nullptr || !ImageLimits::Allowed(aDesc.Width, aDesc.Height))
            return false;

        const int32_t aWidth = theGif->SWidth;
        const int32_t aHeight = theGif->SHeight;
        thePixels.assign(size_t(aWidth) * aHeight, 0);
        std::vector<GifPixelType> aLine(aDesc.Width);
        // Interlaced pictures deliver rows in four passes.
        std::vector<int32_t> aRowOrder;
        if (aDesc.Interlace)
        {
            // With 10 rows the passes give 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9.
            const int32_t aStarts[4] = {0, 4, 2, 1};
            const int32_t aSteps[4] = {8, 8, 4, 2};
            for (int aPass = 0; aPass < 4; aPass++)
                for (int32_t y = aStarts[aPass]; y < aDesc.Height; y += aSteps[aPass])
                    aRowOrder.push_back(y);
        }
        else
            for (int32_t y = 0; y < aDesc.Height; y++)
                aRowOrder.push_back(y);
        for (int32_t y : aRowOrder)
        {
            // Each row is read even if it falls off the screen, because the decoder delivers rows
            // strictly in sequence.
            if (DGifGetLine(theGif, aLine.data(), aDesc.Width) != GIF_OK)
                return false;
            const int32_t aY = aDesc.Top + y;
            if (aY < 0 || aY >= aHeight)
                continue;
            for (int32_t x = 0; x < aDesc.Width; x++)
            {
                const int32_t aX = aDesc.Left + x;
                const int32_t anIndex = aLine[x];
                // Skipped pixels keep the 0 from the assign above, which is fully transparent.
                if (aX < 0 || aX >= aWidth || anIndex == aTransparent || anIndex >= aMap->ColorCount)
                    continue;
                const GifColorType& aColor = aMap->Colors[anIndex];
                thePixels[size_t(aY) * aWidth + aX] =
                    0xFF000000 | uint32_t(aColor.Red) << 16 | uint32_t(aColor.Green) << 8 | aColor.Blue;
            }
        }
        return true;
    }
}

} // namespace

// Reads record by record up to the first picture, so that a corrupt file's
// sizes are checked before anything is allocated for them.
bool GifReader::Read(const uint8_t* theData, size_t theSize, MemoryImage& theImage)
{
    if (theData == nullptr)
        return false;
    MemorySource aSource{theData, theSize, 0};
    int anError = 0;
    GifFileType* aGif = DGifOpen(&aSource, ReadFromMemory, &anError);
    if (aGif == nullptr)
        return false;
    std::vector<uint32_t> aPixels;
    const bool aRead = ReadFirstPicture(aGif, aPixels);
    // The size is taken before DGifCloseFile, which frees aGif.
    const int32_t aWidth = aGif->SWidth;
    const int32_t aHeight = aGif->SHeight;
    DGifCloseFile(aGif, &anError);
    if (!aRead)
        return false;
    theImage.Create(aWidth, aHeight);
    std::copy(aPixels.begin(), aPixels.end(), theImage.GetBits());
    theImage.BitsChanged();
    return true;
}

} // namespace Rada
