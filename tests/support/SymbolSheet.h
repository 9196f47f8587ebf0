// SymbolSheet: a stand-in for the flowers' colour symbols, six square cels of
// theSize whose colour theIndex is filled with thePixel(theIndex), so that a
// test finds each mark on a drawn picture by its colour alone.
#pragma once

#include "graphics/DDImage.h"
#include "graphics/MemoryImage.h"

#include <cstdint>
#include <memory>

namespace GameTest
{

template <class PixelOf> std::unique_ptr<Rada::DDImage> SymbolSheet(int32_t theSize, PixelOf thePixel)
{
    constexpr int32_t COLOURS = 6;
    auto sheet = std::make_unique<Rada::DDImage>(Rada::MemoryImage(theSize * COLOURS, theSize));
    for (int32_t y = 0; y < theSize; ++y)
        for (int32_t x = 0; x < theSize * COLOURS; ++x)
            sheet->GetBits()[y * theSize * COLOURS + x] = thePixel(x / theSize);
    sheet->BitsChanged();
    sheet->SetCelGrid(1, COLOURS);
    return sheet;
}

} // namespace GameTest
