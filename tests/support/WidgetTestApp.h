// WidgetTestApp: a GameApp for tests of the game's controls, dialogs and
// screens. It holds the resource groups it is asked for as they are listed in
// the real resource table (tools/ResourceTable.def), but made by the program:
// images of the table's sizes, cel grids and animations, one fixed-width font
// for every font id, and silent sounds; each group is bound to the Res
// handles as the game binds it. Sounds played and the busy answer are under
// the test's control.
#pragma once

#include "app/GameApp.h"
#include "app/Res.h"
#include "resources/ResourceManager.h"
#include "support/GameTestApp.h"
#include "support/SilentSounds.h"
#include "widgets/WidgetManager.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace GameTest
{

class WidgetTestApp : public Rada::GameApp
{
public:
    // Every font is GLYPH_WIDTH wide per character and FONT_HEIGHT high.
    static constexpr int32_t GLYPH_WIDTH = 8;
    static constexpr int32_t FONT_HEIGHT = 16;

    explicit WidgetTestApp(std::initializer_list<const char*> theGroups = {"Init", "Dialogs",
                                                                           "SummerDialogs"})
    {
        mClientWidth = 800;
        mClientHeight = 600;
        mRandom.Seed(1234);
        mResourceManager->SetSoundLoader(&mSounds);
        std::string manifest = "<ResourceManifest>";
        for (const char* group : theGroups)
        {
            manifest += std::string("<Resources id=\"") + group + "\">";
#define RES_LINE_IMAGE(theId) "<Image id=\"" #theId "\" path=\"!program\"/>"
#define RES_LINE_FONT(theId) "<Font id=\"" #theId "\" path=\"!program\"/>"
#define RES_LINE_SOUND(theId) "<Sound id=\"" #theId "\" path=\"silent\"/>"
#define RESOURCE(theNumber, theId, theGroup, theKind, ...)                                                   \
    if (std::string(theGroup) == group)                                                                      \
        manifest += RES_LINE_##theKind(theId);
#include "../../tools/ResourceTable.def"
#undef RES_LINE_IMAGE
#undef RES_LINE_FONT
#undef RES_LINE_SOUND
            manifest += "</Resources>";
        }
        manifest += "</ResourceManifest>";
        EXPECT_TRUE(mResourceManager->ParseResourcesText(manifest, "table.xml"))
            << mResourceManager->GetErrorText();
        for (const char* group : theGroups)
        {
            MakeProgramResources(group);
            EXPECT_TRUE(mResourceManager->LoadResources(group)) << mResourceManager->GetErrorText();
            EXPECT_TRUE(Rada::ExtractResourcesByName(mResourceManager.get(), group))
                << group << ": " << mResourceManager->GetErrorText();
        }
    }

    // The silent loader is a member of this class and dies before the base
    // releases its resources: detach it first (its sounds hold nothing).
    ~WidgetTestApp() override
    {
        mResourceManager->SetSoundLoader(nullptr);
    }

    void PlaySample(int32_t theId) override
    {
        mPlayed.push_back(theId);
    }
    bool IsBusy(Rada::Widget*) override
    {
        return mBusy;
    }

    Rada::WidgetManager& Manager()
    {
        return *mWidgetManager;
    }
    // Each event of the session log, as "Name Attr=Value ..." (without its time stamp).
    std::vector<std::string> LoggedEvents()
    {
        std::vector<std::string> events;
        for (const vpwXMLEntity* event = mSessionLog.Document().Root()->FirstChild(); event != nullptr;
             event = mSessionLog.Document().Root()->NextChild(event))
        {
            std::string line = event->Name.Text();
            for (const vpwXMLAttribute* attribute = event->Attributes.First(); attribute != nullptr;
                 attribute = event->Attributes.Next(attribute))
                if (!attribute->Name.Equals("Stamp"))
                    line += std::string(" ") + attribute->Name.Text() + "=" + attribute->Value.Text();
            events.push_back(line);
        }
        return events;
    }
    // One update of the widgets, then the deferred deletions.
    void Tick(int32_t theCount = 1)
    {
        for (int32_t i = 0; i < theCount; ++i)
        {
            mWidgetManager->Update();
            ProcessDeferredDeletions();
        }
    }
    void Click(int32_t theX, int32_t theY)
    {
        mWidgetManager->MouseMove(theX, theY);
        mWidgetManager->MouseDown(theX, theY, 1);
        mWidgetManager->MouseUp(theX, theY, 1);
    }

    std::vector<int32_t> mPlayed;
    bool mBusy = false;

private:
    void MakeProgramResources(const char* theGroup)
    {
        auto image = [this](const char* theId, int32_t theWidth, int32_t theHeight, int32_t theRows,
                            int32_t theCols, int32_t theAnim, int32_t theDelay)
        {
            auto made = std::make_unique<Rada::DDImage>(Rada::MemoryImage(theWidth, theHeight));
            made->Fill(0xFF808080u);
            made->SetCelGrid(theRows, theCols);
            if (theAnim != Rada::AnimInfo::ANIM_NONE)
            {
                Rada::AnimInfo anim;
                anim.mAnimType = theAnim;
                anim.mFrameDelay = theDelay;
                made->SetAnimInfo(anim);
            }
            mResourceManager->SetProgramImage(theId, std::move(made));
        };
        (void)image;
        const int32_t NONE = Rada::AnimInfo::ANIM_NONE, ONCE = Rada::AnimInfo::ANIM_ONCE,
                      LOOP = Rada::AnimInfo::ANIM_LOOP, PINGPONG = Rada::AnimInfo::ANIM_PING_PONG;
        (void)NONE, (void)ONCE, (void)LOOP, (void)PINGPONG;
#define RES_MAKE_IMAGE(theId, theWidth, theHeight, theRows, theCols, theAnim, theDelay)                      \
    image(#theId, theWidth, theHeight, theRows, theCols, theAnim, theDelay);
#define RES_MAKE_FONT(theId, ...)                                                                            \
    mResourceManager->SetProgramFont(#theId, std::make_unique<FixedFont>(GLYPH_WIDTH, FONT_HEIGHT));
#define RES_MAKE_SOUND(...)
#define RESOURCE(theNumber, theId, theGroup, theKind, theFile, theWidth, theHeight, theRows, theCols,        \
                 theAnim, theDelay)                                                                          \
    if (std::string(theGroup) == theGroup_)                                                                  \
    {                                                                                                        \
        RES_MAKE_##theKind(theId, theWidth, theHeight, theRows, theCols, theAnim, theDelay)                  \
    }
        const std::string theGroup_ = theGroup;
#include "../../tools/ResourceTable.def"
#undef RES_MAKE_IMAGE
#undef RES_MAKE_FONT
#undef RES_MAKE_SOUND
    }

    SilentSounds mSounds;
};

} // namespace GameTest
