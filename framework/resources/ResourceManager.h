// ResourceManager: reads the resource manifest (resources.xml) and loads its
// images, sounds and fonts group by group.
//
//     ResourceManager aManager(aPropertiesFolder, &aSoundManager);
//     if (!aManager.ParseResourcesFile(aPropertiesFolder + "resources.xml")) fail(aManager.GetErrorText());
//     aManager.StartLoadResources("Init");
//     while (aManager.LoadNextResource()) progress++;
//     if (aManager.HadError()) fail(aManager.GetErrorText());
//     DDImage* aLogo = aManager.GetImageThrow("IMAGE_MENU_LOGO");
//
// Manifest paths are relative to the base folder given at construction (the
// properties folder, where the generated manifest's files lie). A
// resource is loaded at most once. The failed state is sticky: after the first
// error nothing further loads and that error's text is kept. Rules for
// callers: the manager has no lock of its own; a loading thread may parse and
// load while the main thread uses groups loaded before, and the main thread
// touches a group only after its loading has finished. Pointers handed out
// stay valid until their group is deleted or the manager destroyed.
#pragma once

#include "resources/ResourceManagerException.h"
#include "resources/ResourceRecords.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Rada
{

class Font;
class SoundLoader;
class XMLParser;
struct XMLElement;

class ResourceManager
{
public:
    explicit ResourceManager(const std::string& theBaseFolder = "", SoundLoader* theSoundLoader = nullptr);
    virtual ~ResourceManager();

    bool ParseResourcesFile(const std::string& theFileName);
    // Where loaded sounds go (the sound manager, once it exists); may stay null.
    void SetSoundLoader(SoundLoader* theSoundLoader) { mSoundLoader = theSoundLoader; }
    // Parses a manifest held in memory; theFileName only names it in errors.
    bool ParseResourcesText(const std::string& theText, const std::string& theFileName);

    virtual bool LoadImage(ImageRes* theRes);
    virtual bool LoadFont(FontRes* theRes);

    // Makes theGroup current ("" for every group) and rewinds the iterators.
    void StartLoadResources(const std::string& theGroup);
    // Loads the whole group; true unless an error was recorded.
    virtual bool LoadResources(const std::string& theGroup);
    // Loads one image, else one sound, else one font of the current group;
    // true when something was loaded.
    bool LoadNextResource();
    // Frees the loaded resources of theGroup ("" for all); the records stay.
    void DeleteResources(const std::string& theGroup);

    DDImage* GetImage(std::string_view theId) const;
    // The loaded font, or null (without recording an error).
    Font* GetFont(const std::string& theId) const;
    // The loaded resource, else the manager records the error and throws it.
    DDImage* GetImageThrow(const std::string& theId);
    int32_t GetSoundThrow(const std::string& theId);
    Font* GetFontThrow(const std::string& theId);

    // Registers the image of a "!program" resource, made by the program.
    bool SetProgramImage(const std::string& theId, std::unique_ptr<DDImage> theImage);
    // The same for a "!program" font.
    bool SetProgramFont(const std::string& theId, std::unique_ptr<Font> theFont);
    // Lets "!program" images be fetched before they exist (as null).
    void SetAllowMissingProgramImages(bool theAllow) { mAllowMissingProgramImages = theAllow; }

    bool HadError() const { return mHasFailed; }
    const std::string& GetErrorText() const { return mError; }
    // Number of resources of theGroup ("" for all), for loading progress.
    int32_t GetNumResources(const std::string& theGroup) const;

private:
    bool Fail(const std::string& theText);
    bool ParseManifest(XMLParser& theParser);
    bool ParseSection(XMLParser& theParser, const std::string& theGroup);
    bool ParseResource(XMLParser& theParser, const XMLElement& theElement, const std::string& theGroup);
    bool LoadNextImage();
    bool LoadNextSound();
    bool LoadNextFont();
    bool LoadSound(SoundRes* theRes);
    bool InCurrentGroup(const BaseRes& theRes) const;
    std::string FullPath(const std::string& thePath) const;
    ImageRes* FindImage(std::string_view theId) const;

    std::string mBaseFolder;
    SoundLoader* mSoundLoader;
    std::vector<std::unique_ptr<ImageRes>> mImages;
    std::vector<std::unique_ptr<SoundRes>> mSounds;
    std::vector<std::unique_ptr<FontRes>> mFonts;
    std::string mCurrentGroup;
    size_t mNextImage = 0;
    size_t mNextSound = 0;
    size_t mNextFont = 0;
    std::string mDefaultPath;
    std::string mDefaultIdPrefix;
    std::string mError;
    bool mHasFailed = false;
    bool mParseFailed = false;
    int32_t mNextFreeSoundId = 0;
    bool mAllowMissingProgramImages = false;
    XMLParser* mParser = nullptr;
};

} // namespace Rada
