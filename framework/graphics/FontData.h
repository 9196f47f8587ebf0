// FontData: an image font's description, read from a text file of commands
// ("Define", "CreateLayer", "LayerSetImageMap" ...), each ending with ";".
// Elements are words, quoted strings or parenthesised lists; a word that a
// "Define" named stands for its value. The first error stops the file and is
// reported as
//   "Font Descriptor Error in <file>\nLine <n>:\n\n<command text><message>".
//
//     FontData aData;
//     if (!aData.Load("properties\\fonts\\default12.txt")) show(aData.GetError());
//
// Layer images named by "LayerSetImage" are read relative to the
// description's folder. Once loaded the data is only read, so fonts share it.
#pragma once

#include "graphics/FontLayer.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Rada
{

class FontData
{
public:
    // Reads an image file for "LayerSetImage"; true on success.
    using ImageReader = std::function<bool(const std::string& thePath, MemoryImage& theImage)>;

    FontData();

    // theImage, when given, is the image of every layer until "LayerSetImage"
    // names another.
    bool Load(const std::string& theFileName, const std::shared_ptr<MemoryImage>& theImage = nullptr);
    bool LoadFromText(std::string_view theText, const std::string& theFileName,
                      const std::shared_ptr<MemoryImage>& theImage = nullptr);
    void SetImageReader(ImageReader theReader) { mImageReader = std::move(theReader); }

    bool IsLoaded() const { return mLoaded; }
    const std::string& GetError() const { return mError; }
    const std::vector<FontLayer>& GetLayers() const { return mLayers; }
    int32_t GetDefaultPointSize() const { return mDefaultPointSize; }
    uint8_t MapChar(uint8_t theChar) const { return mCharMap[theChar]; }

    // A parsed element: a word, a quoted string or a list; after evaluation
    // words are numbers (or have been replaced by what they name).
    struct Value
    {
        enum Kind
        {
            WORD,
            STRING,
            NUMBER,
            LIST
        };
        Kind mKind = WORD;
        std::string mText;
        double mNumber = 0.0;
        std::vector<Value> mItems;
    };

private:
    struct Command
    {
        std::vector<Value> mElements;
        std::string mText;
        int32_t mLine = 1;
    };

    bool Parse(std::string_view theText);
    // Runs one command; on failure returns the message.
    std::string Execute(Command& theCommand);
    std::string Evaluate(Value& theValue) const;
    FontLayer* FindLayer(const std::string& theName);

    std::vector<FontLayer> mLayers;
    std::vector<std::pair<std::string, Value>> mDefines;
    std::array<uint8_t, 256> mCharMap;
    int32_t mDefaultPointSize = 0;
    std::shared_ptr<MemoryImage> mDefaultImage;
    std::string mFileName;
    std::string mFolder;
    std::string mError;
    bool mLoaded = false;
    ImageReader mImageReader;
};

} // namespace Rada
