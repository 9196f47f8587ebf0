/*
 * Reads a font description and builds its layers, character map and default size in one pass.
 * Parse splits the text into elements and hands each command to Execute as soon as its ";" is
 * reached, so later commands see the layers and names left by earlier ones. Execute checks the
 * parameter count, lets Evaluate replace words by values, converts these with the typed helpers
 * and writes to the font or to one layer. An empty message means success; the first other one
 * travels back to Parse, which adds file, line and command text. Commands that ran before an error
 * keep their effect.
 */
#include "graphics/FontData.h"

#include "image/ImageLoader.h"
#include "vpwBuffer.h"
#include "vpwErrorCodes.h"
#include "vpwFile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Rada
{

namespace
{

// [SECTION] Messages
const char* const MISSING_COMMAND = "Missing Command";
const char* const UNKNOWN_COMMAND = "Unknown Command";
const char* const INVALID_PARAMETER_COUNT = "Invalid Number of Parameters";
const char* const INVALID_PARAMETER_TYPE = "Invalid Paramater Type";
const char* const LIST_SIZE_MISMATCH = "List Size Mismatch";
const char* const UNDEFINED_LAYER = "Undefined Layer";
const char* const UNEXPECTED_LIST_END = "Unexpected List End";
const char* const UNEXPECTED_LIST_START = "Unexpected List Start";
const char* const UNTERMINATED_LIST = "Unterminated List";
const char* const UNTERMINATED_SINGLE_QUOTES = "Unterminated Single Quotes";
const char* const UNTERMINATED_DOUBLE_QUOTES = "Unterminated Double Quotes";
const char* const LAYER_EXISTS = "Layer Already Exists";
const char* const IMAGE_LOAD_FAILED = "Failed to Load Image";
const char* const LAYER_IMAGE_NOT_SET = "Layer image not set";
const char* const RECT_OUT_OF_BOUNDS = "Image rectangle out of bounds";

using Value = FontData::Value;

// [SECTION] Typed parameters; each returns false on a value of the wrong kind.

bool ToInt(const Value& theValue, int32_t& theInt)
{
    // Words never pass here, so Evaluate has to run first. Fractions are cut toward zero: 2.9
    // gives 2 and -2.9 gives -2.
    if (theValue.mKind != Value::NUMBER)
        return false;
    // Clamped so that absurd numbers cannot overflow anything later.
    theInt = static_cast<int32_t>(std::clamp(theValue.mNumber, -1.0e6, 1.0e6));
    return true;
}

// An empty list is accepted and gives no numbers. On failure theInts may hold the items read
// before the bad one, so callers must not use it then.
bool ToIntList(const Value& theValue, std::vector<int32_t>& theInts)
{
    if (theValue.mKind != Value::LIST)
        return false;
    theInts.clear();
    for (const Value& anItem : theValue.mItems)
    {
        int32_t anInt = 0;
        if (!ToInt(anItem, anInt))
            return false;
        theInts.push_back(anInt);
    }
    return true;
}

// The length test is what lets the callers below index the result without further checks.
bool ToFixedList(const Value& theValue, size_t theCount, std::vector<int32_t>& theInts)
{
    return ToIntList(theValue, theInts) && theInts.size() == theCount;
}

// The order is x, y, width, height. theRect is written only on success; signs and bounds are left
// to the caller.
bool ToRect(const Value& theValue, Rect& theRect)
{
    std::vector<int32_t> anInts;
    if (!ToFixedList(theValue, 4, anInts))
        return false;
    theRect = Rect(anInts[0], anInts[1], anInts[2], anInts[3]);
    return true;
}

bool ToPoint(const Value& theValue, Point& thePoint)
{
    std::vector<int32_t> anInts;
    if (!ToFixedList(theValue, 2, anInts))
        return false;
    thePoint = Point{anInts[0], anInts[1]};
    return true;
}

// All four components must be given, alpha included. Out-of-range values are pulled in, not
// refused: (300, -5, 0, 255) becomes 255, 0, 0, 255.
bool ToColor(const Value& theValue, Color& theColor)
{
    std::vector<int32_t> anInts;
    if (!ToFixedList(theValue, 4, anInts))
        return false;
    for (int32_t& anInt : anInts)
        anInt = std::clamp(anInt, 0, 255);
    theColor = Color(anInts[0], anInts[1], anInts[2], anInts[3]);
    return true;
}

// Characters: a string (each of its characters) or a list of one-character
// strings or character codes.
bool ToChars(const Value& theValue, std::vector<uint8_t>& theChars)
{
    theChars.clear();
    if (theValue.mKind == Value::STRING)
    {
        theChars.assign(theValue.mText.begin(), theValue.mText.end());
        return true;
    }
    if (theValue.mKind != Value::LIST)
        return false;
    // Quotes matter in a list: '5' is the character 5, while a bare 5 is the character with code
    // 5. The range is tested before the cast, so 256 is refused instead of wrapping to 0.
    for (const Value& anItem : theValue.mItems)
    {
        if (anItem.mKind == Value::STRING && anItem.mText.size() == 1)
            theChars.push_back(static_cast<uint8_t>(anItem.mText[0]));
        else if (anItem.mKind == Value::NUMBER && anItem.mNumber >= 0 && anItem.mNumber <= 255)
            theChars.push_back(static_cast<uint8_t>(anItem.mNumber));
        else
            return false;
    }
    return true;
}

// A lone string counts as a list of one. Unlike in ToChars it is not split, so 'AV' stays one
// item.
bool ToStrings(const Value& theValue, std::vector<std::string>& theStrings)
{
    theStrings.clear();
    if (theValue.mKind == Value::STRING)
    {
        theStrings.push_back(theValue.mText);
        return true;
    }
    if (theValue.mKind != Value::LIST)
        return false;
    for (const Value& anItem : theValue.mItems)
    {
        if (anItem.mKind != Value::STRING)
            return false;
        theStrings.push_back(anItem.mText);
    }
    return true;
}

// Converts each item with theConvert straight into its slot, which is why the vector is sized
// first. After a failure the slots from the bad item on hold no usable values.
template <typename T>
bool ToList(const Value& theValue, std::vector<T>& theItems, bool (*theConvert)(const Value&, T&))
{
    if (theValue.mKind != Value::LIST)
        return false;
    theItems.resize(theValue.mItems.size());
    for (size_t i = 0; i < theItems.size(); i++)
        if (!theConvert(theValue.mItems[i], theItems[i]))
            return false;
    return true;
}

// The whole text must be used up, so "12px" is not a number and stays a name to look up. The
// finite test does the same for words such as "inf" and "nan", which strtod accepts.
bool IsNumber(const std::string& theText, double& theNumber)
{
    if (theText.empty())
        return false;
    char* anEnd = nullptr;
    theNumber = std::strtod(theText.c_str(), &anEnd);
    return anEnd == theText.c_str() + theText.size() && std::isfinite(theNumber);
}

} // namespace

// [SECTION] Loading

FontData::FontData()
{
    // The map has no initial values of its own; this makes each character stand for itself until
    // SetCharMap changes it.
    for (int32_t i = 0; i < 256; i++)
        mCharMap[i] = static_cast<uint8_t>(i);
    // Image files are read while the commands run, so a replacement reader has to be set before
    // loading.
    mImageReader = [](const std::string& thePath, MemoryImage& theImage)
    { return ImageLoader::Load(thePath, theImage, true); };
}

bool FontData::Load(const std::string& theFileName, const std::shared_ptr<MemoryImage>& theImage)
{
    vpwFile aFile;
    vpwBuffer aBuffer;
    if (aFile.Load(&aBuffer, theFileName.c_str()) != ERR_OK)
    {
        // LoadFromText is not reached on this path, so the name, error and loaded flag are set
        // here.
        mFileName = theFileName;
        mError = "Font Descriptor Error in " + theFileName + "\nFile not found";
        mLoaded = false;
        return false;
    }
    return LoadFromText(std::string_view(aBuffer.Data(), size_t(aBuffer.Size() - 1)), theFileName, theImage);
}

bool FontData::LoadFromText(std::string_view theText, const std::string& theFileName,
                            const std::shared_ptr<MemoryImage>& theImage)
{
    // These fields must be set before Parse, because commands already use the folder and the
    // default image while the text is being read.
    mFileName = theFileName;
    const size_t aSeparator = theFileName.find_last_of("/\\");
    // The separator is kept so that an image name can simply be appended. A file name without a
    // folder gives an empty prefix.
    mFolder = aSeparator == std::string::npos ? "" : theFileName.substr(0, aSeparator + 1);
    mDefaultImage = theImage;
    mError.clear();
    mLoaded = Parse(theText);
    return mLoaded;
}

bool FontData::Parse(std::string_view theText)
{
    Command aCommand;
    // Lists opened but not yet closed, innermost last. While it is empty, new elements go to the
    // command itself.
    std::vector<Value> anOpenLists;
    // Start of the current command in the text; npos means that no command has begun since the
    // last ";".
    size_t aCommandStart = std::string_view::npos;
    int32_t aLine = 1;
    bool aLineStart = true;

    auto aFail = [&](size_t theEnd, const std::string& theMessage)
    {
        const std::string aText(aCommandStart == std::string_view::npos
                                    ? std::string_view()
                                    : theText.substr(aCommandStart, theEnd - aCommandStart));
        mError = "Font Descriptor Error in " + mFileName + "\nLine " + std::to_string(aCommand.mLine) +
                 ":\n\n" + aText + theMessage;
        return false;
    };
    auto anAdd = [&](Value&& theValue)
    {
        if (anOpenLists.empty())
            aCommand.mElements.push_back(std::move(theValue));
        else
            anOpenLists.back().mItems.push_back(std::move(theValue));
    };

    size_t i = 0;
    while (i < theText.size())
    {
        const char c = theText[i];
        if (c == '\r' || c == ' ' || c == '\t')
        {
            i++;
            continue;
        }
        if (c == '\n')
        {
            aLine++;
            aLineStart = true;
            i++;
            continue;
        }
        // A "#" starts a comment only as the first thing on a line after blanks, even in the
        // middle of a command; elsewhere it is part of a word. The newline is left for the main
        // loop, which counts it.
        if (aLineStart && c == '#')
        {
            while (i < theText.size() && theText[i] != '\n')
                i++;
            continue;
        }
        aLineStart = false;
        if (aCommandStart == std::string_view::npos)
        {
            aCommandStart = i;
            aCommand.mLine = aLine;
        }
        // Commas separate no more than blanks do, so "1,,2" is two elements and not three.
        if (c == ',')
        {
            i++;
            continue;
        }
        if (c == ';')
        {
            // Quoted text is consumed in one go further down, so a ";" seen here is always a real
            // end of command.
            if (!anOpenLists.empty())
                return aFail(i, UNTERMINATED_LIST);
            aCommand.mText = std::string(theText.substr(aCommandStart, i - aCommandStart));
            const std::string aMessage = Execute(aCommand);
            if (!aMessage.empty())
                return aFail(i, aMessage);
            aCommand = Command();
            aCommandStart = std::string_view::npos;
            i++;
            continue;
        }
        if (c == '(')
        {
            anOpenLists.push_back(Value{Value::LIST, "", 0.0, {}});
            i++;
            continue;
        }
        if (c == ')')
        {
            if (anOpenLists.empty())
                return aFail(i + 1, UNEXPECTED_LIST_END);
            // The finished list must leave the stack before it is added, or it would be put into
            // itself. For "(1,(2,3))" the inner list is popped and then becomes the second item of
            // the outer one.
            Value aList = std::move(anOpenLists.back());
            anOpenLists.pop_back();
            anAdd(std::move(aList));
            i++;
            continue;
        }
        if (c == '\'' || c == '"')
        {
            std::string aString;
            size_t k = i + 1;
            bool aClosed = false;
            while (k < theText.size())
            {
                // A backslash takes the next character as it is, so quotes and backslashes can be
                // written inside strings; "\n" gives the letter n, not a newline.
                if (theText[k] == '\\' && k + 1 < theText.size())
                {
                    aLine += theText[k + 1] == '\n';
                    aString += theText[k + 1];
                    k += 2;
                    continue;
                }
                if (theText[k] == c)
                {
                    aClosed = true;
                    break;
                }
                // Strings may span lines. Their newlines are counted here because the main loop
                // never sees them.
                aLine += theText[k] == '\n';
                if (theText[k] != '\r')
                    aString += theText[k];
                k++;
            }
            if (!aClosed)
                return aFail(theText.size(),
                             c == '\'' ? UNTERMINATED_SINGLE_QUOTES : UNTERMINATED_DOUBLE_QUOTES);
            anAdd(Value{Value::STRING, aString, 0.0, {}});
            i = k + 1;
            continue;
        }
        // Every character that ends a word was handled above, so the word has at least one
        // character and the loop moves forward.
        size_t k = i;
        while (k < theText.size() &&
               std::string_view(" \t\r\n,;()'\"").find(theText[k]) == std::string_view::npos)
            k++;
        anAdd(Value{Value::WORD, std::string(theText.substr(i, k - i)), 0.0, {}});
        i = k;
    }
    if (!anOpenLists.empty())
        return aFail(theText.size(), UNTERMINATED_LIST);
    if (!aCommand.mElements.empty())
    {
        // A last command without ";" still counts.
        aCommand.mText = std::string(theText.substr(aCommandStart));
        const std::string aMessage = Execute(aCommand);
        if (!aMessage.empty())
            return aFail(theText.size(), aMessage);
    }
    return true;
}

// [SECTION] Commands

std::string FontData::Evaluate(Value& theValue) const
{
    // Items are replaced in place, at any depth, so a list may mix numbers and defined names.
    if (theValue.mKind == Value::LIST)
    {
        for (Value& anItem : theValue.mItems)
        {
            const std::string aMessage = Evaluate(anItem);
            if (!aMessage.empty())
                return aMessage;
        }
        return "";
    }
    if (theValue.mKind != Value::WORD)
        return "";
    double aNumber = 0.0;
    // Numbers are tried first, so a definition whose name reads as a number is never found.
    if (IsNumber(theValue.mText, aNumber))
    {
        theValue.mKind = Value::NUMBER;
        theValue.mNumber = aNumber;
        return "";
    }
    // Stored values were evaluated when they were defined, so the copy needs no second look-up. A
    // later redefinition does not change values already taken from the old one.
    for (const auto& [aName, aValue] : mDefines)
        if (aName == theValue.mText)
        {
            theValue = aValue;
            return "";
        }
    return "Unable to Dereference \"" + theValue.mText + "\"";
}

// The match is exact, including case. The pointer leads into mLayers and is good only until a
// layer is added.
FontLayer* FontData::FindLayer(const std::string& theName)
{
    for (FontLayer& aLayer : mLayers)
        if (aLayer.mName == theName)
            return &aLayer;
    return nullptr;
}

std::string FontData::Execute(Command& theCommand)
{
    std::vector<Value>& anElements = theCommand.mElements;
    // A lone ";" ends up here too, as a command without elements.
    if (anElements.empty() || anElements[0].mKind == Value::STRING)
        return MISSING_COMMAND;
    if (anElements[0].mKind == Value::LIST)
        return UNEXPECTED_LIST_START;
    const std::string aName = anElements[0].mText;
    std::vector<Value> p(anElements.begin() + 1, anElements.end());

    // Commands whose first parameter is a name being defined, not a value.
    const bool aDefinesName = aName == "Define" || aName == "CreateHorzSpanRectList";
    struct Signature
    {
        const char* mName;
        size_t mCount;
    };
    // Counts leave out the command name. A new command needs an entry here and a branch below; one
    // with three parameters and no branch would reach the end of the function and be run as
    // LayerSetImageMap.
    static const Signature kSignatures[] = {
        {"Define", 2},
        {"CreateHorzSpanRectList", 3},
        {"SetDefaultPointSize", 1},
        {"SetCharMap", 2},
        {"CreateLayer", 1},
        {"CreateLayerFrom", 2},
        {"LayerRequireTags", 2},
        {"LayerExcludeTags", 2},
        {"LayerPointRange", 3},
        {"LayerSetPointSize", 2},
        {"LayerSetImage", 2},
        {"LayerSetDrawMode", 2},
        {"LayerSetColorMult", 2},
        {"LayerSetColorAdd", 2},
        {"LayerSetAscent", 2},
        {"LayerSetAscentPadding", 2},
        {"LayerSetLineSpacingOffset", 2},
        {"LayerSetOffset", 2},
        {"LayerSetCharWidths", 3},
        {"LayerSetSpacing", 2},
        {"LayerSetImageMap", 3},
        {"LayerSetCharOffsets", 3},
        {"LayerSetKerningPairs", 3},
        {"LayerSetBaseOrder", 2},
        {"LayerSetCharOrders", 3},
    };
    const Signature* aSignature = nullptr;
    for (const Signature& aCandidate : kSignatures)
        if (aName == aCandidate.mName)
            aSignature = &aCandidate;
    if (aSignature == nullptr)
        return UNKNOWN_COMMAND;
    // The branches below index p without checking its size; this test makes that valid.
    if (p.size() != aSignature->mCount)
        return INVALID_PARAMETER_COUNT;
    // The name being defined is skipped, since looking it up would fail the first time and put its
    // old value in its place the second time.
    for (size_t i = aDefinesName ? 1 : 0; i < p.size(); i++)
    {
        const std::string aMessage = Evaluate(p[i]);
        if (!aMessage.empty())
            return aMessage;
    }

    if (aDefinesName)
    {
        if (p[0].mKind != Value::WORD && p[0].mKind != Value::STRING)
            return INVALID_PARAMETER_TYPE;
        Value aValue = p[1];
        // Lays rectangles side by side, taking x, y and height from the start rectangle and
        // ignoring its width. Start (10, 0, 5, 12) with widths (4, 6) gives (10, 0, 4, 12) and
        // (14, 0, 6, 12).
        if (aName == "CreateHorzSpanRectList")
        {
            Rect aStart;
            std::vector<int32_t> aWidths;
            if (!ToRect(p[1], aStart) || !ToIntList(p[2], aWidths))
                return INVALID_PARAMETER_TYPE;
            aValue = Value{Value::LIST, "", 0.0, {}};
            int32_t x = aStart.mX;
            for (int32_t aWidth : aWidths)
            {
                Value aRect{Value::LIST, "", 0.0, {}};
                for (int32_t anInt : {x, aStart.mY, aWidth, aStart.mHeight})
                    aRect.mItems.push_back(Value{Value::NUMBER, "", double(anInt), {}});
                aValue.mItems.push_back(std::move(aRect));
                x = std::clamp(x + aWidth, -1000000, 1000000);
            }
        }
        // Replacing an existing entry keeps names unique, so the first match in Evaluate is the
        // only one.
        for (auto& aDefine : mDefines)
            if (aDefine.first == p[0].mText)
            {
                aDefine.second = std::move(aValue);
                return "";
            }
        mDefines.emplace_back(p[0].mText, std::move(aValue));
        return "";
    }

    if (aName == "SetDefaultPointSize")
        return ToInt(p[0], mDefaultPointSize) ? "" : INVALID_PARAMETER_TYPE;
    if (aName == "SetCharMap")
    {
        std::vector<uint8_t> aFrom, aTo;
        if (!ToChars(p[0], aFrom) || !ToChars(p[1], aTo))
            return INVALID_PARAMETER_TYPE;
        // Characters are paired by position: 'ab' with 'AB' maps a to A and b to B. If a character
        // is listed twice, its last partner wins.
        if (aFrom.size() != aTo.size())
            return LIST_SIZE_MISMATCH;
        for (size_t i = 0; i < aFrom.size(); i++)
            mCharMap[aFrom[i]] = aTo[i];
        return "";
    }

    // Every other command names a layer first.
    if (p[0].mKind != Value::STRING)
        return INVALID_PARAMETER_TYPE;
    if (aName == "CreateLayer" || aName == "CreateLayerFrom")
    {
        if (aName == "CreateLayerFrom" && p[1].mKind != Value::STRING)
            return INVALID_PARAMETER_TYPE;
        FontLayer aLayer;
        aLayer.mImage = mDefaultImage;
        if (aName == "CreateLayerFrom")
        {
            // The source is copied before push_back, which may move the layers and leave this
            // pointer dangling.
            const FontLayer* aSource = FindLayer(p[1].mText);
            if (aSource == nullptr)
                return UNDEFINED_LAYER;
            aLayer = *aSource;
        }
        if (FindLayer(p[0].mText) != nullptr)
            return LAYER_EXISTS;
        // The name is set last because copying a source layer brings the source's name along.
        aLayer.mName = p[0].mText;
        mLayers.push_back(std::move(aLayer));
        return "";
    }
    FontLayer* aLayer = FindLayer(p[0].mText);
    if (aLayer == nullptr)
        return UNDEFINED_LAYER;

    if (aName == "LayerRequireTags" || aName == "LayerExcludeTags")
    {
        std::vector<std::string> aTags;
        if (!ToStrings(p[1], aTags))
            return INVALID_PARAMETER_TYPE;
        std::vector<std::string>& aList =
            aName == "LayerRequireTags" ? aLayer->mRequiredTags : aLayer->mExcludedTags;
        // Tags are added to those already there, including any copied from a source layer, so
        // repeating the command extends the list.
        aList.insert(aList.end(), aTags.begin(), aTags.end());
        return "";
    }
    if (aName == "LayerPointRange")
        return ToInt(p[1], aLayer->mMinPointSize) && ToInt(p[2], aLayer->mMaxPointSize)
                   ? ""
                   : INVALID_PARAMETER_TYPE;
    if (aName == "LayerSetImage")
    {
        if (p[1].mKind != Value::STRING)
            return INVALID_PARAMETER_TYPE;
        // Each load gets a new image instead of overwriting the old one, which other layers may
        // share. The layer changes only after a successful read.
        auto anImage = std::make_shared<MemoryImage>();
        if (!mImageReader || !mImageReader(mFolder + p[1].mText, *anImage))
            return IMAGE_LOAD_FAILED;
        aLayer->mImage = anImage;
        return "";
    }
    // Single numbers.
    struct NumberField
    {
        const char* mCommand;
        int32_t FontLayer::*mField;
    };
    // Adding a plain number setting takes a line here and one in kSignatures.
    static const NumberField kNumbers[] = {
        {"LayerSetPointSize", &FontLayer::mPointSize},
        {"LayerSetDrawMode", &FontLayer::mDrawMode},
        {"LayerSetAscent", &FontLayer::mAscent},
        {"LayerSetAscentPadding", &FontLayer::mAscentPadding},
        {"LayerSetLineSpacingOffset", &FontLayer::mLineSpacingOffset},
        {"LayerSetSpacing", &FontLayer::mSpacing},
        {"LayerSetBaseOrder", &FontLayer::mBaseOrder},
    };
    for (const NumberField& aField : kNumbers)
        if (aName == aField.mCommand)
            return ToInt(p[1], aLayer->*aField.mField) ? "" : INVALID_PARAMETER_TYPE;
    if (aName == "LayerSetColorMult")
        return ToColor(p[1], aLayer->mColorMult) ? "" : INVALID_PARAMETER_TYPE;
    if (aName == "LayerSetColorAdd")
        return ToColor(p[1], aLayer->mColorAdd) ? "" : INVALID_PARAMETER_TYPE;
    if (aName == "LayerSetOffset")
        return ToPoint(p[1], aLayer->mOffset) ? "" : INVALID_PARAMETER_TYPE;

    if (aName == "LayerSetKerningPairs")
    {
        std::vector<std::string> aPairs;
        std::vector<int32_t> anOffsets;
        if (!ToStrings(p[1], aPairs) || !ToIntList(p[2], anOffsets))
            return INVALID_PARAMETER_TYPE;
        // Both characters are indexed below, so the length is checked first. 'AV' with (-2) stores
        // -2 for A followed by V; a pair given again replaces its offset.
        for (const std::string& aPair : aPairs)
            if (aPair.size() != 2)
                return INVALID_PARAMETER_TYPE;
        if (aPairs.size() != anOffsets.size())
            return LIST_SIZE_MISMATCH;
        for (size_t i = 0; i < aPairs.size(); i++)
            aLayer->mKerning[{uint8_t(aPairs[i][0]), uint8_t(aPairs[i][1])}] = anOffsets[i];
        return "";
    }

    // Per-character lists: characters, then one value per character.
    std::vector<uint8_t> aChars;
    // Four commands get this far: widths, orders, offsets and the image map. Each one checks its
    // whole value list before it changes a glyph.
    if (!ToChars(p[1], aChars))
        return INVALID_PARAMETER_TYPE;
    if (aName == "LayerSetCharWidths" || aName == "LayerSetCharOrders")
    {
        std::vector<int32_t> aValues;
        if (!ToIntList(p[2], aValues))
            return INVALID_PARAMETER_TYPE;
        if (aValues.size() != aChars.size())
            return LIST_SIZE_MISMATCH;
        // The conditional yields the field itself, not a copy, so one loop can assign to either.
        for (size_t i = 0; i < aChars.size(); i++)
            (aName == "LayerSetCharWidths" ? aLayer->mGlyphs[aChars[i]].mWidth
                                           : aLayer->mGlyphs[aChars[i]].mOrder) = aValues[i];
        return "";
    }
    if (aName == "LayerSetCharOffsets")
    {
        std::vector<Point> aPoints;
        if (!ToList(p[2], aPoints, ToPoint))
            return INVALID_PARAMETER_TYPE;
        if (aPoints.size() != aChars.size())
            return LIST_SIZE_MISMATCH;
        for (size_t i = 0; i < aChars.size(); i++)
            aLayer->mGlyphs[aChars[i]].mOffset = aPoints[i];
        return "";
    }
    // LayerSetImageMap
    std::vector<Rect> aRects;
    if (!ToList(p[2], aRects, ToRect))
        return INVALID_PARAMETER_TYPE;
    if (aRects.size() != aChars.size())
        return LIST_SIZE_MISMATCH;
    // The rectangles are checked against the layer's image, so it must have one by now, from the
    // default, a source layer or LayerSetImage.
    if (!aLayer->mImage)
        return LAYER_IMAGE_NOT_SET;
    const Rect aBounds(0, 0, aLayer->mImage->GetWidth(), aLayer->mImage->GetHeight());
    for (const Rect& aRect : aRects)
    {
        // An empty rectangle is a character without a glyph (a space).
        if (aRect.mWidth < 0 || aRect.mHeight < 0 || (!aRect.IsEmpty() && !aBounds.Contains(aRect)))
            return RECT_OUT_OF_BOUNDS;
    }
    for (size_t i = 0; i < aChars.size(); i++)
    {
        aLayer->mGlyphs[aChars[i]].mImageRect = aRects[i].IsEmpty() ? Rect() : aRects[i];
        // The layer height only grows: glyphs of 12 and 15 give 15. The given height counts even
        // for an empty rectangle, whose glyph is stored with a default one.
        aLayer->mHeight = std::max(aLayer->mHeight, aRects[i].mHeight);
    }
    return "";
}

} // namespace Rada
