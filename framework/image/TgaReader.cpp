/*
 * Decodes grey and true-colour TGA files, raw or run-length encoded. Read validates the header,
 * finds the start of the pixel data, and refuses files too short to hold the picture. It then
 * unpacks the pixels in file order into a vector through ReadPixel. Last, it creates the target
 * image and copies the rows into it, flipped as the descriptor demands, so a refused file leaves
 * that image alone.
 */
#include "image/TgaReader.h"

#include "graphics/MemoryImage.h"
#include "image/ImageLimits.h"

#include <vector>

namespace Rada
{

namespace
{

constexpr size_t HEADER_SIZE = 18;

// Colour bytes are stored blue, green, red, then alpha: 10 20 30 (hex) gives 0xFF302010. A single
// grey byte is repeated in all three colours. The caller must ensure that theBytesPerPixel bytes
// are readable.
uint32_t ReadPixel(const uint8_t* theBytes, int32_t theBytesPerPixel)
{
    switch (theBytesPerPixel)
    {
    case 1:
        return 0xFF000000 | uint32_t(theBytes[0]) << 16 | uint32_t(theBytes[0]) << 8 | theBytes[0];
    case 3:
        return 0xFF000000 | uint32_t(theBytes[2]) << 16 | uint32_t(theBytes[1]) << 8 | theBytes[0];
    default:
        return uint32_t(theBytes[3]) << 24 | uint32_t(theBytes[2]) << 16 | uint32_t(theBytes[1]) << 8 |
               theBytes[0];
    }
}

} // namespace

bool TgaReader::Read(const uint8_t* theData, size_t theSize, MemoryImage& theImage)
{
    if (theData == nullptr || theSize < HEADER_SIZE)
        return false;
    const uint8_t anIdLength = theData[0];
    const uint8_t aColorMapType = theData[1];
    const uint8_t anImageType = theData[2];
    const uint32_t aColorMapLength = theData[5] | theData[6] << 8;
    const uint32_t aColorMapEntryBits = theData[7];
    // Two-byte numbers have the low byte first: 20 03 (hex) is 0x0320, or 800.
    const int32_t aWidth = theData[12] | theData[13] << 8;
    const int32_t aHeight = theData[14] | theData[15] << 8;
    const int32_t aBitsPerPixel = theData[16];
    const uint8_t aDescriptor = theData[17];

    // Types 2 and 3 are raw true colour and grey; 10 and 11 are their run-length encoded forms.
    const bool aGrey = anImageType == 3 || anImageType == 11;
    const bool aTrueColour = anImageType == 2 || anImageType == 10;
    const bool aRle = anImageType == 10 || anImageType == 11;
    if (!aGrey && !aTrueColour)
        return false;
    if ((aGrey && aBitsPerPixel != 8) || (aTrueColour && aBitsPerPixel != 24 && aBitsPerPixel != 32))
        return false;
    if (aColorMapType > 1 || !ImageLimits::Allowed(aWidth, aHeight))
        return false;

    // The identification text and the colour map lie between the header and the pixels, so both
    // lengths are added.
    size_t anOffset = HEADER_SIZE + anIdLength;
    if (aColorMapType == 1)
        anOffset += (size_t(aColorMapLength) * aColorMapEntryBits + 7) / 8; // skipped: unused by true colour
    if (anOffset > theSize)
        return false;

    const int32_t aBytesPerPixel = aBitsPerPixel / 8;
    const size_t aPixelCount = size_t(aWidth) * size_t(aHeight);
    const size_t aRemaining = theSize - anOffset;
    // Cheap early refusal of truncated files before allocating.
    if (!aRle && aRemaining < aPixelCount * aBytesPerPixel)
        return false;
    // A packet covers at most 128 pixels and takes at least a header byte and one pixel. So 300
    // pixels of 3 bytes need at least 3 packets of 4 bytes, or 12 bytes.
    if (aRle && aRemaining < (aPixelCount + 127) / 128 * (1 + aBytesPerPixel))
        return false;

    std::vector<uint32_t> aPixels(aPixelCount);
    const uint8_t* aSource = theData + anOffset;
    const uint8_t* anEnd = theData + theSize;
    if (!aRle)
    {
        for (size_t i = 0; i < aPixelCount; i++, aSource += aBytesPerPixel)
            aPixels[i] = ReadPixel(aSource, aBytesPerPixel);
    }
    else
    {
        size_t i = 0;
        while (i < aPixelCount)
        {
            if (aSource >= anEnd)
                return false;
            const uint8_t aPacket = *aSource++;
            // The low 7 bits hold the count less one, and the high bit marks a run: 0x83 is one
            // pixel repeated 4 times, 0x03 is 4 separate pixels.
            const size_t aCount = (aPacket & 0x7F) + 1u;
            // A packet may cross the end of a row but not the end of the picture, where it would
            // write past aPixels.
            if (aCount > aPixelCount - i)
                return false;
            if (aPacket & 0x80)
            {
                if (anEnd - aSource < aBytesPerPixel)
                    return false;
                const uint32_t aPixel = ReadPixel(aSource, aBytesPerPixel);
                aSource += aBytesPerPixel;
                for (size_t k = 0; k < aCount; k++)
                    aPixels[i++] = aPixel;
            }
            else
            {
                // The whole packet is checked at once, so the loop below can read without testing
                // anEnd.
                if (size_t(anEnd - aSource) < aCount * aBytesPerPixel)
                    return false;
                for (size_t k = 0; k < aCount; k++, aSource += aBytesPerPixel)
                    aPixels[i++] = ReadPixel(aSource, aBytesPerPixel);
            }
        }
    }

    // Bit 5 set: first row at the top; bit 4 set: first column at the right.
    const bool aTopDown = (aDescriptor & 0x20) != 0;
    const bool aRightToLeft = (aDescriptor & 0x10) != 0;
    theImage.Create(aWidth, aHeight);
    uint32_t* aDest = theImage.GetBits();
    for (int32_t y = 0; y < aHeight; y++)
    {
        // Without the top-down bit the file starts with the bottom row: at height 3, y = 0 takes
        // stored row 2.
        const uint32_t* aRow = aPixels.data() + size_t(aTopDown ? y : aHeight - 1 - y) * aWidth;
        for (int32_t x = 0; x < aWidth; x++)
            aDest[size_t(y) * aWidth + x] = aRow[aRightToLeft ? aWidth - 1 - x : x];
    }
    theImage.BitsChanged();
    return true;
}

} // namespace Rada
