/*
 * Turns a manifest into records and then fills those records with loaded images, sounds and fonts.
 * Parsing appends one record per resource element, with the SetDefaults values carried forward to
 * the elements after it. Loading moves one cursor per kind over the records, skips those outside
 * the current group, already loaded or made by the program, and stores each result in its record.
 * Parsing and loading report errors through Fail, whose flag stops further work until
 * LoadResources clears it. The manifest has to be parsed before a group is started, and a group
 * loaded before its resources are fetched.
 */
#include "resources/ResourceManager.h"

#include "graphics/ImageFont.h"
#include "image/ImageLoader.h"
#include "resources/SoundLoader.h"
#include "resources/XMLParser.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace Rada
{

namespace
{

// Text that does not begin with a number gives 0. The clamp keeps the result inside int32_t where
// long is wider: "5000000" becomes 1000000.
int32_t ToInt(const std::string& theText)
{
    return static_cast<int32_t>(std::clamp(std::strtol(theText.c_str(), nullptr, 10), -1000000L, 1000000L));
}

// Splits at commas and white space and drops the empty pieces between neighboring separators: "10,
// 20" yields "10", "" and "20", so the list is {10, 20}.
std::vector<int32_t> ToIntList(const std::string& theText)
{
    std::vector<int32_t> aList;
    size_t i = 0;
    while (i < theText.size())
    {
        const size_t anEnd = theText.find_first_of(", \t\r\n", i);
        const std::string anItem =
            theText.substr(i, anEnd == std::string::npos ? std::string::npos : anEnd - i);
        if (!anItem.empty())
            aList.push_back(ToInt(anItem));
        if (anEnd == std::string::npos)
            break;
        i = anEnd + 1;
    }
    return aList;
}

std::string Lower(std::string theText)
{
    // tolower accepts only unsigned char values and EOF, so a char that may be negative is cast
    // first.
    for (char& c : theText)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return theText;
}

// The file name of thePath without folder and extension.
std::string BaseName(const std::string& thePath)
{
    // The folder is cut off first so that a dot in a folder name cannot count as the extension.
    // Only the last dot cuts: "images/logo.png" gives "logo" and "a.b.png" gives "a.b".
    const size_t aSeparator = thePath.find_last_of("/\\");
    std::string aName = aSeparator == std::string::npos ? thePath : thePath.substr(aSeparator + 1);
    const size_t aDot = aName.rfind('.');
    return aDot == std::string::npos ? aName : aName.substr(0, aDot);
}

// Linear search, null when the id is unknown. The pointer leads to the record and not to the
// vector's slot, so it survives later growth of the vector.
template <typename T> T* FindRecord(const std::vector<std::unique_ptr<T>>& theRecords, std::string_view theId)
{
    for (const std::unique_ptr<T>& aRecord : theRecords)
        if (aRecord->mId == theId)
            return aRecord.get();
    return nullptr;
}

} // namespace

ResourceManager::ResourceManager(const std::string& theBaseFolder, SoundLoader* theSoundLoader)
    : mBaseFolder(theBaseFolder), mSoundLoader(theSoundLoader)
{
}

ResourceManager::~ResourceManager()
{
    // This calls the sound loader for sounds still loaded, so the loader must outlive the manager
    // or be set to null before.
    DeleteResources("");
}

// Returns false in every case, so callers can record an error and leave in one statement. The line
// and file name are added only while mParser is set, that is during parsing; load errors carry
// their text alone.
bool ResourceManager::Fail(const std::string& theText)
{
    if (mHasFailed)
        return false;
    mHasFailed = true;
    mError = theText;
    if (mParser != nullptr && mParser->GetCurrentLineNum() > 0)
        mError += " on Line " + std::to_string(mParser->GetCurrentLineNum());
    if (mParser != nullptr && !mParser->GetFileName().empty())
        mError += " in File '" + mParser->GetFileName() + "'";
    return false;
}

std::string ResourceManager::FullPath(const std::string& thePath) const
{
    // The two parts are joined without a separator, so a base folder that is not empty has to end
    // with one.
    return mBaseFolder + thePath;
}

// [SECTION] Manifest

bool ResourceManager::ParseResourcesFile(const std::string& theFileName)
{
    // Parsing and loading share this flag, so an earlier load error also keeps a further manifest
    // from being read.
    if (mHasFailed)
        return false;
    XMLParser aParser;
    if (!aParser.OpenFile(theFileName))
        return Fail("Resource file not found: " + theFileName);
    // Fail takes the error position from this pointer. It refers to a local parser and is
    // therefore cleared before the method returns.
    mParser = &aParser;
    const bool aParsed = ParseManifest(aParser);
    mParser = nullptr;
    mParseFailed = !aParsed;
    return aParsed;
}

bool ResourceManager::ParseResourcesText(const std::string& theText, const std::string& theFileName)
{
    if (mHasFailed)
        return false;
    XMLParser aParser;
    aParser.SetString(theText);
    aParser.SetFileName(theFileName);
    mParser = &aParser;
    const bool aParsed = ParseManifest(aParser);
    mParser = nullptr;
    mParseFailed = !aParsed;
    return aParsed;
}

// Checks the root element, then passes each Resources section to ParseSection with its id as the
// group name. NextElement returns false both at the end of the input and on an error; HasFailed
// tells them apart, and a plain end here counts as success.
bool ResourceManager::ParseManifest(XMLParser& theParser)
{
    XMLElement anElement;
    if (!theParser.NextElement(anElement))
        return Fail(theParser.HasFailed() ? theParser.GetErrorText() : "Expecting ResourceManifest tag");
    if (anElement.mType != XMLElement::TYPE_START || anElement.mValue != "ResourceManifest")
        return Fail("Expecting ResourceManifest tag");
    for (;;)
    {
        if (!theParser.NextElement(anElement))
            return theParser.HasFailed() ? Fail(theParser.GetErrorText()) : true;
        if (anElement.mType == XMLElement::TYPE_END)
            return true;
        if (anElement.mType == XMLElement::TYPE_TEXT)
            return Fail("Element Not Expected '" + anElement.mValue + "'");
        if (anElement.mValue != "Resources")
            return Fail("Invalid Section '" + anElement.mValue + "'");
        const std::string* anId = anElement.FindAttribute("id");
        if (anId == nullptr)
            return Fail("No id specified.");
        if (!ParseSection(theParser, *anId))
            return false;
    }
}

// Consumes everything up to and including the section's end element, so ParseManifest goes on with
// the next section. Unlike there, the end of the input is always an error here.
bool ResourceManager::ParseSection(XMLParser& theParser, const std::string& theGroup)
{
    XMLElement anElement;
    for (;;)
    {
        if (!theParser.NextElement(anElement))
            return Fail(theParser.HasFailed() ? theParser.GetErrorText() : "Unexpected End of File");
        if (anElement.mType == XMLElement::TYPE_END)
            return true;
        if (anElement.mType == XMLElement::TYPE_TEXT)
            return Fail("Element Not Expected '" + anElement.mValue + "'");
        const std::string& aName = anElement.mValue;
        if (aName != "SetDefaults" && aName != "Image" && aName != "Sound" && aName != "Font")
            return Fail("Invalid Section '" + aName + "'");
        if (!ParseResource(theParser, anElement, theGroup))
            return false;
        // An entry must be closed at once: text or a nested element before its end element stops
        // the parse.
        XMLElement anEnd;
        if (!theParser.NextElement(anEnd))
            return Fail(theParser.HasFailed() ? theParser.GetErrorText() : "Unexpected End of File");
        if (anEnd.mType != XMLElement::TYPE_END)
            return Fail("Unexpected element found.");
    }
}

// Either changes the defaults for later elements or appends one record. The record is appended
// last, after the checks, so a rejected element leaves none behind.
bool ResourceManager::ParseResource(XMLParser&, const XMLElement& theElement, const std::string& theGroup)
{
    auto anAttribute = [&](const char* theName) { return theElement.FindAttribute(theName); };
    if (theElement.mValue == "SetDefaults")
    {
        if (const std::string* aPath = anAttribute("path"))
        {
            // The new path replaces the earlier default and does not extend it. Being a member, it
            // also lasts into later sections. "images" is stored as "images/" so that file names
            // can be appended directly, while an empty path stays empty.
            mDefaultPath = *aPath;
            if (!mDefaultPath.empty() && mDefaultPath.back() != '/' && mDefaultPath.back() != '\\')
                mDefaultPath += '/';
        }
        if (const std::string* aPrefix = anAttribute("idprefix"))
            mDefaultIdPrefix = *aPrefix;
        return true;
    }

    const std::string* aRawPath = anAttribute("path");
    if (aRawPath == nullptr)
        return Fail("No path specified.");
    const std::string* anIdAttribute = anAttribute("id");
    // The prefix goes before given and derived ids alike. With the prefix "IMAGE_" and the path
    // "ui/logo.png", a missing id gives "IMAGE_logo".
    const std::string anId =
        mDefaultIdPrefix + (anIdAttribute != nullptr ? *anIdAttribute : BaseName(*aRawPath));

    auto aFill = [&](BaseRes& theRes)
    {
        theRes.mId = anId;
        theRes.mResGroup = theGroup;
        // A path that starts with "!" is a marker and not a file. It stays without the default
        // folder because LoadFont looks for "!ref:" at the very start.
        theRes.mPath = !aRawPath->empty() && (*aRawPath)[0] == '!' ? *aRawPath : mDefaultPath + *aRawPath;
        theRes.mFromProgram = *aRawPath == "!program";
        for (const auto& [aName, aValue] : theElement.mAttributes)
            theRes.mXMLAttributes[aName] = aValue;
    };

    if (theElement.mValue == "Sound")
    {
        // Ids are unique only within their kind, so a sound and an image may share one.
        if (FindRecord(mSounds, anId) != nullptr)
            return Fail("Resource already defined.");
        auto aRes = std::make_unique<SoundRes>();
        aFill(*aRes);
        if (const std::string* aVolume = anAttribute("volume"))
            aRes->mVolume = std::strtod(aVolume->c_str(), nullptr);
        if (const std::string* aPan = anAttribute("pan"))
            aRes->mPan = ToInt(*aPan);
        mSounds.push_back(std::move(aRes));
        return true;
    }
    if (theElement.mValue == "Font")
    {
        if (FindRecord(mFonts, anId) != nullptr)
            return Fail("Resource already defined.");
        auto aRes = std::make_unique<FontRes>();
        aFill(*aRes);
        // Without this attribute mImagePath stays empty, and LoadFont then hands a null image to
        // the font.
        if (const std::string* anImage = anAttribute("image"))
            aRes->mImagePath = mDefaultPath + *anImage;
        if (const std::string* aTags = anAttribute("tags"))
            aRes->mTags = *aTags;
        mFonts.push_back(std::move(aRes));
        return true;
    }

    // ParseSection lets only four names through, so whatever arrives here is an Image.
    if (FindRecord(mImages, anId) != nullptr)
        return Fail("Resource already defined.");
    auto aRes = std::make_unique<ImageRes>();
    aFill(*aRes);
    // These switches count by their presence and their value is ignored: nopal="0" still turns
    // palettizing off. nopal and noalpha switch something off, the others switch something on.
    aRes->mPalletize = anAttribute("nopal") == nullptr;
    aRes->mA4R4G4B4 = anAttribute("a4r4g4b4") != nullptr;
    aRes->mA8R8G8B8 = anAttribute("a8r8g8b8") != nullptr;
    aRes->mDDSurface = anAttribute("ddsurface") != nullptr;
    aRes->mMinSubdivide = anAttribute("minsubdivide") != nullptr;
    aRes->mAutoFindAlpha = anAttribute("noalpha") == nullptr;
    if (const std::string* anAlpha = anAttribute("alphaimage"))
        aRes->mAlphaImage = mDefaultPath + *anAlpha;
    if (const std::string* aGrid = anAttribute("alphagrid"))
        aRes->mAlphaGridImage = mDefaultPath + *aGrid;
    if (const std::string* aRows = anAttribute("rows"))
        aRes->mRows = ToInt(*aRows);
    if (const std::string* aCols = anAttribute("cols"))
        aRes->mCols = ToInt(*aCols);
    AnimInfo& anAnim = aRes->mAnimInfo;
    if (const std::string* aKind = anAttribute("anim"))
    {
        // The kind is compared without regard to case. An unknown one ends the parse before the
        // record is stored.
        const std::string aLower = Lower(*aKind);
        if (aLower == "none")
            anAnim.mAnimType = AnimInfo::ANIM_NONE;
        else if (aLower == "once")
            anAnim.mAnimType = AnimInfo::ANIM_ONCE;
        else if (aLower == "loop")
            anAnim.mAnimType = AnimInfo::ANIM_LOOP;
        else if (aLower == "pingpong")
            anAnim.mAnimType = AnimInfo::ANIM_PING_PONG;
        else
            return Fail("Invalid animation type.");
    }
    // Delays and the frame map are read only for an animated image; otherwise they remain just as
    // text in mXMLAttributes.
    if (anAnim.mAnimType != AnimInfo::ANIM_NONE)
    {
        if (const std::string* aDelay = anAttribute("framedelay"))
            anAnim.mFrameDelay = ToInt(*aDelay);
        if (const std::string* aDelay = anAttribute("begindelay"))
            anAnim.mBeginDelay = ToInt(*aDelay);
        if (const std::string* aDelay = anAttribute("enddelay"))
            anAnim.mEndDelay = ToInt(*aDelay);
        if (const std::string* aDelays = anAttribute("perframedelay"))
            anAnim.mPerFrameDelay = ToIntList(*aDelays);
        if (const std::string* aMap = anAttribute("framemap"))
            anAnim.mFrameMap = ToIntList(*aMap);
        // With rows 2 and cols 4 this gives 8. A count of zero or below is taken as 1.
        anAnim.mNumCels = std::max(aRes->mRows, 1) * std::max(aRes->mCols, 1);
    }
    mImages.push_back(std::move(aRes));
    return true;
}

// [SECTION] Loading

bool ResourceManager::LoadImage(ImageRes* theRes)
{
    auto anImage = std::make_unique<DDImage>();
    // A named alpha file supplies the alpha itself, so the loader is asked to find one only when
    // neither kind is named and noalpha is absent.
    const bool aFindAlpha =
        theRes->mAlphaImage.empty() && theRes->mAlphaGridImage.empty() && theRes->mAutoFindAlpha;
    if (!ImageLoader::Load(FullPath(theRes->mPath), *anImage, aFindAlpha))
        return Fail("Failed to load image: " + theRes->mPath);

    if (!theRes->mAlphaImage.empty())
    {
        MemoryImage anAlpha;
        if (!ImageLoader::Load(FullPath(theRes->mAlphaImage), anAlpha, false))
            return Fail("Failed to load image: " + theRes->mAlphaImage);
        if (!ImageLoader::ApplyAlpha(*anImage, anAlpha))
            return Fail("AlphaImage size mismatch between " + theRes->mPath + " and " + theRes->mAlphaImage);
    }
    if (!theRes->mAlphaGridImage.empty())
    {
        MemoryImage aGrid;
        if (!ImageLoader::Load(FullPath(theRes->mAlphaGridImage), aGrid, false))
            return Fail("Failed to load image: " + theRes->mAlphaGridImage);
        // One grid image serves all cells and must match a cell exactly. An image of 100 by 50
        // with rows 1 and cols 4 has cells of 25 by 50. The division drops remainders, so pixels
        // beyond the last full cell keep the alpha they had.
        const int32_t aRows = std::max(theRes->mRows, 1);
        const int32_t aCols = std::max(theRes->mCols, 1);
        const int32_t aCelWidth = anImage->GetWidth() / aCols;
        const int32_t aCelHeight = anImage->GetHeight() / aRows;
        if (aGrid.GetWidth() != aCelWidth || aGrid.GetHeight() != aCelHeight)
            return Fail("GridAlphaImage size mismatch between " + theRes->mPath + " and " +
                        theRes->mAlphaGridImage);
        for (int32_t aRow = 0; aRow < aRows; aRow++)
            for (int32_t aCol = 0; aCol < aCols; aCol++)
                for (int32_t y = 0; y < aCelHeight; y++)
                    for (int32_t x = 0; x < aCelWidth; x++)
                    {
                        const int32_t aX = aCol * aCelWidth + x;
                        const int32_t aY = aRow * aCelHeight + y;
                        // Keeps the lower 24 bits and puts the grid pixel's lowest byte on top:
                        // 0xFF336699 with a grid byte of 0x80 becomes 0x80336699.
                        anImage->SetPixel(aX, aY,
                                          (anImage->GetPixel(aX, aY) & 0x00FFFFFF) |
                                              (aGrid.GetPixel(x, y) & 0xFF) << 24);
                    }
    }

    anImage->SetCelGrid(theRes->mRows, theRes->mCols);
    if (theRes->mAnimInfo.mAnimType != AnimInfo::ANIM_NONE)
        anImage->SetAnimInfo(theRes->mAnimInfo);
    // Both alpha steps are over by now, so the surface conversion and the palette work from the
    // final pixels.
    if (theRes->mDDSurface)
        anImage->ConvertToSurface();
    if (theRes->mPalletize)
        anImage->Palletize();
    anImage->mHintA4R4G4B4 = theRes->mA4R4G4B4;
    anImage->mHintA8R8G8B8 = theRes->mA8R8G8B8;
    anImage->mHintMinSubdivide = theRes->mMinSubdivide;
    anImage->mName = theRes->mId.c_str();
    theRes->mImage = std::move(anImage);
    return true;
}

bool ResourceManager::LoadFont(FontRes* theRes)
{
    static const std::string kRef = "!ref:";
    std::unique_ptr<Font> aFont;
    if (theRes->mPath.compare(0, kRef.size(), kRef) == 0)
    {
        const std::string anId = theRes->mPath.substr(kRef.size());
        // The reference is looked up as a full id, with no default prefix added. Its font must be
        // loaded already, so it has to stand earlier in the manifest or belong to a group loaded
        // before.
        const FontRes* aSource = FindRecord(mFonts, anId);
        if (aSource == nullptr || !aSource->mFont)
            return Fail("Ref font not found: " + anId);
        // The unique_ptr takes ownership of the duplicate, so each record frees its own font.
        aFont.reset(aSource->mFont->Duplicate());
    }
    else
    {
        std::shared_ptr<MemoryImage> anImage;
        if (!theRes->mImagePath.empty())
        {
            anImage = std::make_shared<MemoryImage>();
            if (!ImageLoader::Load(FullPath(theRes->mImagePath), *anImage, true))
                return Fail("Failed to load image: " + theRes->mImagePath);
        }
        auto anImageFont = std::make_unique<ImageFont>();
        if (!anImageFont->Load(FullPath(theRes->mPath), anImage))
            return Fail("Failed to load font: " + theRes->mPath);
        aFont = std::move(anImageFont);
    }
    // Tags are added only to an ImageFont; a duplicate of another font type goes without them.
    if (ImageFont* anImageFont = dynamic_cast<ImageFont*>(aFont.get()))
    {
        size_t i = 0;
        const std::string& aTags = theRes->mTags;
        while (i < aTags.size())
        {
            // The min turns "not found" into the text's length, so the last tag needs no
            // separator. For "bold,big" the ends are 4 and 8, and i goes from 0 to 5 to 9, which
            // ends the loop.
            const size_t anEnd = std::min(aTags.find_first_of(", \t\r\n", i), aTags.size());
            if (anEnd > i)
                anImageFont->AddTag(aTags.substr(i, anEnd - i));
            i = anEnd + 1;
        }
    }
    aFont->mName = theRes->mId.c_str();
    theRes->mFont = std::move(aFont);
    return true;
}

// The id counter moves on only after success, so a failed load leaves its id for the next sound. A
// missing loader counts as a failure.
bool ResourceManager::LoadSound(SoundRes* theRes)
{
    if (mSoundLoader == nullptr || !mSoundLoader->LoadSound(mNextFreeSoundId, FullPath(theRes->mPath)))
        return Fail("Failed to load sound: " + theRes->mPath);
    // A negative volume or a pan of 0 is not passed on, which leaves the loader's own starting
    // value in place.
    if (theRes->mVolume >= 0.0)
        mSoundLoader->SetBaseVolume(mNextFreeSoundId, theRes->mVolume);
    if (theRes->mPan != 0)
        mSoundLoader->SetBasePan(mNextFreeSoundId, theRes->mPan);
    theRes->mSoundId = mNextFreeSoundId++;
    return true;
}

bool ResourceManager::InCurrentGroup(const BaseRes& theRes) const
{
    return mCurrentGroup.empty() || theRes.mResGroup == mCurrentGroup;
}

void ResourceManager::StartLoadResources(const std::string& theGroup)
{
    mCurrentGroup = theGroup;
    // Only the cursors go back. Loaded resources and the failed state remain, so starting a group
    // again picks up just what is still unloaded.
    mNextImage = mNextSound = mNextFont = 0;
}

// Returns false when nothing is left and also when a load fails; HadError tells the two apart.
// Records that do not qualify are passed over within the same call.
bool ResourceManager::LoadNextImage()
{
    for (; !mHasFailed && mNextImage < mImages.size(); mNextImage++)
    {
        ImageRes* aRes = mImages[mNextImage].get();
        if (InCurrentGroup(*aRes) && !aRes->mImage && !aRes->mFromProgram)
        {
            // The cursor moves before the load, so a record that fails is not met again until the
            // next StartLoadResources.
            mNextImage++;
            return LoadImage(aRes);
        }
    }
    return false;
}

bool ResourceManager::LoadNextSound()
{
    for (; !mHasFailed && mNextSound < mSounds.size(); mNextSound++)
    {
        SoundRes* aRes = mSounds[mNextSound].get();
        // An id below 0 marks an unloaded sound, as a null pointer does for images and fonts.
        if (InCurrentGroup(*aRes) && aRes->mSoundId < 0 && !aRes->mFromProgram)
        {
            mNextSound++;
            return LoadSound(aRes);
        }
    }
    return false;
}

// Visits fonts in manifest order, which decides whether the source of a "!ref:" font is loaded in
// time.
bool ResourceManager::LoadNextFont()
{
    for (; !mHasFailed && mNextFont < mFonts.size(); mNextFont++)
    {
        FontRes* aRes = mFonts[mNextFont].get();
        if (InCurrentGroup(*aRes) && !aRes->mFont && !aRes->mFromProgram)
        {
            mNextFont++;
            return LoadFont(aRes);
        }
    }
    return false;
}

bool ResourceManager::LoadNextResource()
{
    // The order drains the images before the first sound and the sounds before the first font.
    // After a failed load the remaining calls see the failed flag and return false, so the whole
    // step returns false.
    return LoadNextImage() || LoadNextSound() || LoadNextFont();
}

bool ResourceManager::LoadResources(const std::string& theGroup)
{
    // A later group may be tried again after a load error; a manifest that
    // failed to parse stays failed, since its records are incomplete.
    if (!mParseFailed)
    {
        mHasFailed = false;
        mError.clear();
    }
    StartLoadResources(theGroup);
    for (;;)
    {
        // The results are stored first because joining the calls with || would skip the later
        // ones. Each round thus takes up to one resource of each kind, and the loop ends with the
        // first round that loads nothing, which also happens after an error.
        const bool anImage = LoadNextImage();
        const bool aSound = LoadNextSound();
        const bool aFont = LoadNextFont();
        if (!anImage && !aSound && !aFont)
            break;
    }
    return !mHasFailed;
}

// Images and fonts supplied by the program are freed as well. The loaders skip those records, so
// the program has to supply them again before they can be fetched.
void ResourceManager::DeleteResources(const std::string& theGroup)
{
    auto aMatches = [&](const BaseRes& theRes) { return theGroup.empty() || theRes.mResGroup == theGroup; };
    for (const std::unique_ptr<ImageRes>& aRes : mImages)
        if (aMatches(*aRes))
            aRes->mImage.reset();
    for (const std::unique_ptr<FontRes>& aRes : mFonts)
        if (aMatches(*aRes))
            aRes->mFont.reset();
    for (const std::unique_ptr<SoundRes>& aRes : mSounds)
        if (aMatches(*aRes) && aRes->mSoundId >= 0)
        {
            if (mSoundLoader != nullptr)
                mSoundLoader->ReleaseSound(aRes->mSoundId);
            // This makes the sound loadable again. It then receives a new id, so an id fetched
            // before the deletion no longer leads to it.
            aRes->mSoundId = -1;
        }
}

// [SECTION] Getters

ImageRes* ResourceManager::FindImage(std::string_view theId) const
{
    return FindRecord(mImages, theId);
}

// Gives null for an unknown id and for an image not loaded yet, and leaves the error state
// untouched.
DDImage* ResourceManager::GetImage(std::string_view theId) const
{
    const ImageRes* aRes = FindImage(theId);
    return aRes != nullptr ? aRes->mImage.get() : nullptr;
}

Font* ResourceManager::GetFont(const std::string& theId) const
{
    const FontRes* aRes = FindRecord(mFonts, theId);
    return aRes != nullptr ? aRes->mFont.get() : nullptr;
}

// A miss also sets the failed flag and so stops further loading until LoadResources clears it.
// Since Fail keeps the first error, the exception carries that earlier text when one was already
// recorded.
DDImage* ResourceManager::GetImageThrow(const std::string& theId)
{
    const ImageRes* aRes = FindImage(theId);
    if (aRes != nullptr && aRes->mImage)
        return aRes->mImage.get();
    // The setting covers only records the manifest marks as "!program"; an unknown id still
    // throws.
    if (aRes != nullptr && aRes->mFromProgram && mAllowMissingProgramImages)
        return nullptr;
    Fail("Image resource not found: " + theId);
    throw ResourceManagerException(mError);
}

int32_t ResourceManager::GetSoundThrow(const std::string& theId)
{
    const SoundRes* aRes = FindRecord(mSounds, theId);
    if (aRes != nullptr && aRes->mSoundId >= 0)
        return aRes->mSoundId;
    Fail("Sound resource not found: " + theId);
    throw ResourceManagerException(mError);
}

// mAllowMissingProgramImages has no effect here, so a "!program" font that has not been supplied
// yet throws.
Font* ResourceManager::GetFontThrow(const std::string& theId)
{
    const FontRes* aRes = FindRecord(mFonts, theId);
    if (aRes != nullptr && aRes->mFont)
        return aRes->mFont.get();
    Fail("Font resource not found: " + theId);
    throw ResourceManagerException(mError);
}

// Takes ownership of theImage, which must not be null when the record qualifies. An image supplied
// earlier is freed, which ends the pointers handed out for it. For an unknown id or a record read
// from a file it returns false, and theImage is destroyed.
bool ResourceManager::SetProgramImage(const std::string& theId, std::unique_ptr<DDImage> theImage)
{
    ImageRes* aRes = FindImage(theId);
    if (aRes == nullptr || !aRes->mFromProgram)
        return false;
    theImage->mName = theId.c_str();
    aRes->mImage = std::move(theImage);
    return true;
}

bool ResourceManager::SetProgramFont(const std::string& theId, std::unique_ptr<Font> theFont)
{
    FontRes* aRes = FindRecord(mFonts, theId);
    if (aRes == nullptr || !aRes->mFromProgram)
        return false;
    theFont->mName = theId.c_str();
    aRes->mFont = std::move(theFont);
    return true;
}

// Leaves out program-made resources because the loaders never load them. Resources already loaded
// still count, so the number can exceed the load steps that remain.
int32_t ResourceManager::GetNumResources(const std::string& theGroup) const
{
    int32_t aCount = 0;
    auto aCounts = [&](const BaseRes& theRes)
    { return (theGroup.empty() || theRes.mResGroup == theGroup) && !theRes.mFromProgram; };
    for (const auto& aRes : mImages)
        aCount += aCounts(*aRes);
    for (const auto& aRes : mSounds)
        aCount += aCounts(*aRes);
    for (const auto& aRes : mFonts)
        aCount += aCounts(*aRes);
    return aCount;
}

} // namespace Rada
