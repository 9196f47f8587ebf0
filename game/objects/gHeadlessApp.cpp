/*
 * Sets up an application that can run games with no window, by giving the resource manager objects
 * made in memory under the ids of the resource table. The table is compiled in and filtered to
 * what game objects need; the constructor turns the chosen rows into a manifest, has it parsed and
 * then supplies a font or blank image for them. Texts and configuration are loaded last, and only
 * if a properties folder was given. Logged events are collected as strings for the caller to read.
 */
#include "objects/gHeadlessApp.h"

#include "app/ProgramFolders.h"
#include "graphics/AnimInfo.h"
#include "graphics/DDImage.h"
#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "graphics/MemoryImage.h"
#include "resources/ResourceManager.h"

#include <cstring>
#include <memory>
#include <string_view>

namespace Rada
{

namespace
{
// Every character is the same width; drawing fills its box.
class StandInFont : public Font
{
public:
    // Ascent equals height, so the whole box lies above the baseline.
    StandInFont(int32_t theCharWidth, int32_t theHeight) : mCharWidth(theCharWidth)
    {
        mHeight = theHeight;
        mAscent = theHeight;
    }
    int32_t CharWidth(uint8_t) override { return mCharWidth; }
    // theY is the baseline, so the box starts one ascent higher. Three characters of the 8 by 14
    // font fill 24 by 14 pixels. The colour and rectangle passed in are ignored.
    void DrawString(Graphics* theGraphics, int32_t theX, int32_t theY, std::string_view theText, const Color&,
                    const Rect&) override
    {
        theGraphics->FillRect(theX, theY - mAscent, mCharWidth * static_cast<int32_t>(theText.size()),
                              mHeight);
    }
    Font* Duplicate() const override { return new StandInFont(*this); }

private:
    int32_t mCharWidth;
};

// One row of the table. The strings are literals, so plain pointers remain valid for the whole
// run.
struct TableEntry
{
    const char* Id;
    const char* Group;
    const char* Kind;
    int32_t Width, Height, Rows, Cols;
    int32_t Anim;
    int32_t FrameDelay;
};

// Short names for the animation column of the table; they must be declared before the table is
// included.
constexpr int32_t NONE = AnimInfo::ANIM_NONE;
constexpr int32_t ONCE = AnimInfo::ANIM_ONCE;
constexpr int32_t LOOP = AnimInfo::ANIM_LOOP;
constexpr int32_t PINGPONG = AnimInfo::ANIM_PING_PONG;

// Each RESOURCE row of the included file becomes one entry. Id and kind are bare words there and
// are turned into strings; the number and the file name are dropped.
const TableEntry TABLE[] = {
#define RESOURCE(theNumber, theId, theGroup, theKind, theFile, theWidth, theHeight, theRows, theCols,        \
                 theAnim, theDelay)                                                                          \
    {#theId, theGroup, #theKind, theWidth, theHeight, theRows, theCols, theAnim, theDelay},
#include "../../tools/ResourceTable.def"
#undef RESOURCE
};

// The fonts, the board's own images, and of each theme's game screen the
// pictures that game objects use (the rest is scenery the headless screen does
// not show).
bool IsGameGroup(const char* theGroup)
{
    return std::strcmp(theGroup, "Init") == 0 || std::strcmp(theGroup, "GameScreen") == 0;
}

bool IsThemedGameObject(const char* theId)
{
    for (const char* id : {"IMAGE_SUMMER_GAME_FLOWER", "IMAGE_SUMMER_GAME_FLOWER_EYES",
                           "IMAGE_SUMMER_GAME_JOKER_CAP", "IMAGE_SUMMER_GAME_BEE", "IMAGE_WINTER_GAME_FLOWER",
                           "IMAGE_WINTER_GAME_JOKER_CAP", "IMAGE_WINTER_GAME_BEE", "IMAGE_BONUS_GAME_FLOWER",
                           "IMAGE_BONUS_GAME_FLOWER_EYES", "IMAGE_BONUS_GAME_JOKER_CAP"})
        if (std::strcmp(theId, id) == 0)
            return true;
    return false;
}

bool IsWanted(const TableEntry& theEntry)
{
    // Sounds are left out whatever their group.
    return std::strcmp(theEntry.Kind, "SOUND") != 0 &&
           (IsGameGroup(theEntry.Group) || IsThemedGameObject(theEntry.Id));
}
} // namespace

gHeadlessApp::gHeadlessApp(const std::string& thePropertiesFolder)
{
    mClientWidth = 800;
    mClientHeight = 600;
    // Nothing is written at the end: no player file, no session log.
    mNoPlayerFile = true;
    AddGameResources();
    if (thePropertiesFolder.empty())
        return;
    // Set before the two loads, which read from this folder.
    PropertiesFolder = thePropertiesFolder;
    LoadStrings();
    LoadConfig();
}

// Works in two passes over the same filtered rows: the first declares every id in a manifest, the
// second supplies the objects for them. Both must use IsWanted, so that no object is supplied for
// an undeclared id.
void gHeadlessApp::AddGameResources()
{
    std::string manifest = "<ResourceManifest><Resources id=\"Headless\">";
    for (const TableEntry& entry : TABLE)
        if (IsWanted(entry))
            manifest += std::string(std::strcmp(entry.Kind, "FONT") == 0 ? "<Font" : "<Image") + " id=\"" +
                        entry.Id + "\" path=\"!program\"/>";
    manifest += "</Resources></ResourceManifest>";
    mResourceManager->ParseResourcesText(manifest, "headless.xml");
    for (const TableEntry& entry : TABLE)
    {
        if (!IsWanted(entry))
            continue;
        if (std::strcmp(entry.Kind, "FONT") == 0)
        {
            // Every font id gets the same measures, whatever size the table gives.
            mResourceManager->SetProgramFont(entry.Id, std::make_unique<StandInFont>(8, 14));
            continue;
        }
        // An entry of another kind, or one without a positive size, stays declared but receives no
        // picture.
        if (std::strcmp(entry.Kind, "IMAGE") != 0 || entry.Width <= 0 || entry.Height <= 0)
            continue;
        auto image = std::make_unique<DDImage>(MemoryImage(entry.Width, entry.Height));
        image->SetCelGrid(entry.Rows, entry.Cols);
        // Animation data is attached only where the table names an animation.
        if (entry.Anim != NONE)
        {
            AnimInfo anim;
            anim.mAnimType = entry.Anim;
            anim.mFrameDelay = entry.FrameDelay;
            image->SetAnimInfo(anim);
        }
        mResourceManager->SetProgramImage(entry.Id, std::move(image));
    }
}

// The value is kept only together with a name: "Level", "Number" and 3 give "Level Number=3",
// while a null name gives just "Level".
void gHeadlessApp::LogGameEvent(const char* theEvent, const char* theName, int32_t theValue)
{
    std::string event = theEvent;
    if (theName != nullptr)
        event += std::string(" ") + theName + "=" + std::to_string(theValue);
    mEvents.push_back(event);
}

// For a repeatable game, call this before anything draws a random number.
void gHeadlessApp::SeedRandom(uint32_t theSeed)
{
    mRandom.Seed(theSeed);
}

} // namespace Rada
