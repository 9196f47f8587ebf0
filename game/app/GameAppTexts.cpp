// GameApp, configuration, themes and texts: strings.xml and config.xml, the
// lookups and formatting that screens and dialogs use, the themed resources.
#include "app/GameApp.h"

#include "app/ProgramFolders.h"
#include "app/Res.h"
#include "app/SunIrisesInfo.h"
#include "app/cCountText.h"
#include "app/cTextFormat.h"
#include "graphics/DDImage.h"
#include "vpwBuffer.h"
#include "vpwError.h"
#include "vpwFile.h"
#include "widgets/Widget.h"
#include "widgets/WidgetManager.h"

namespace Rada
{

// There is no result to test: callers learn of a failure through the vpwError they catch.
void GameApp::LoadDocument(vpwXMLDocument& theDocument, const std::string& theFileName)
{
    vpwFile StringFile;
    vpwBuffer Buffer;
    const char* FileName = theFileName.c_str();
    VPW_CHECK(StringFile.Load(&Buffer, FileName));
    theDocument.Parse(Buffer.Data());
}

bool GameApp::LoadStrings()
{
    try
    {
        LoadDocument(mStrings, PropertiesFolder + "strings.xml");
    }
    catch (const vpwError&)
    {
        // Clearing drops whatever was parsed before the error, so later lookups find no entry
        // rather than part of a file. The cached texts below keep their earlier values.
        mStrings.Clear();
        MessageBox("Can't load strings.xml", "Error", MB_OK | MB_ICONERROR);
        return false;
    }
    // A missing entry means no separator (an empty text has only its NUL).
    mThousandsChar = GetText("General", "character", "thousands").Text()[0];
    // These copies are taken once per load, so they must follow LoadDocument and do not change
    // until LoadStrings runs again.
    mYesText = GetText("General", "button", "yes");
    mNoText = GetText("General", "button", "no");
    mOkText = GetText("General", "button", "ok");
    mCancelText = GetText("General", "button", "cancel");
    mContinueText = GetText("General", "button", "continue");
    return true;
}

bool GameApp::LoadConfig()
{
    try
    {
        LoadDocument(mConfig, PropertiesFolder + "config.xml");
        // Read works on a copy, so an error halfway through leaves mConfiguration whole. The copy
        // starts from the present values because keys that only winter reads, such as mCarrotX,
        // are left alone by the other themes. mLoadedTheme must be set before this call, as it
        // chooses the sections.
        cConfiguration configuration = mConfiguration;
        configuration.Read(mConfig, mLoadedTheme);
        mConfiguration = configuration;
        return true;
    }
    catch (const vpwError& error)
    {
        vpwString text = "config.xml: " + error.Describe();
        MessageBox(text.Text(), "Error", MB_OK | MB_ICONERROR);
        return false;
    }
}

// The lookup goes from section to tag to the name attribute, and the first match wins. For
// example, General, button, yes finds the button element named yes inside General. A missing
// section or entry gives an empty text, not an error.
vpwString GameApp::GetText(const char* theSection, const char* theTag, const char* theName) const
{
    const vpwXMLEntity* xSection = FindElement(mStrings.Root(), theSection);
    if (xSection == nullptr)
        return vpwString();
    for (const vpwXMLEntity* xEntry = xSection->FirstChild(theTag); xEntry != nullptr;
         xEntry = xSection->NextChild(xEntry, theTag))
    {
        const vpwXMLAttribute* name = xEntry->Attributes.Find("name");
        // An entry without a name attribute is passed over.
        if (name != nullptr && name->Value.SameAs(theName))
            return ElementValue(xEntry, nullptr);
    }
    return vpwString();
}

// The key is the English text itself, held in the english attribute. Without a match the input
// comes back, so an untranslated text still shows, whereas GetText would return an empty one.
vpwString GameApp::TranslateText(const char* theText)
{
    const vpwXMLEntity* xSection = FindElement(mStrings.Root(), "VerUvi");
    if (xSection != nullptr)
        for (const vpwXMLEntity* xEntry = xSection->FirstChild("text"); xEntry != nullptr;
             xEntry = xSection->NextChild(xEntry, "text"))
        {
            const vpwXMLAttribute* english = xEntry->Attributes.Find("english");
            if (english != nullptr && english->Value.SameAs(theText))
                return ElementValue(xEntry, nullptr);
        }
    return vpwString(theText);
}

vpwString GameApp::FormatNumber(int32_t theValue) const
{
    // mThousandsChar is NUL when strings.xml names no separator.
    return cTextFormat::FormatNumber(theValue, mThousandsChar);
}

vpwString GameApp::CountText(const vpwString& theFormat, int32_t theCount) const
{
    // Fill receives the count twice: for 12500, once as the plain digits 12500 and once as
    // FormatNumber writes it.
    return cCountText::Fill(theFormat, vpwString(std::to_string(theCount).c_str()), FormatNumber(theCount));
}

vpwString GameApp::FormatTime(int32_t theSeconds) const
{
    return cTextFormat::FormatTime(theSeconds);
}

DDImage* GameApp::GetThemedImage(int32_t theTheme, int32_t theSummerId) const
{
    // The id is mapped to the theme first and its handle read afterwards, so the result is null
    // while the group of the themed image is not bound.
    return GetImageById(GetThemedResourceId(theSummerId, theTheme));
}

// The incoming id is a table number, but the result is the sound id held in a handle, which is -1
// while unbound.
int32_t GameApp::GetThemedSound(int32_t theTheme, int32_t theSoundId) const
{
    // Each theme's dialogs click with their own sound.
    if (theSoundId == SOUND_SUMMER_DIALOG_BUTTON_ID && theTheme == THEME_WINTER)
        return SOUND_WINTER_DIALOG_BUTTON;
    if (theSoundId == SOUND_SUMMER_DIALOG_BUTTON_ID && theTheme == THEME_BONUS)
        return SOUND_BONUS_DIALOG_BUTTON;
    // All other sounds ignore the theme.
    return GetSoundById(theSoundId);
}

// The choice follows mLoadedTheme and not the player's theme, so bonus levels get their own
// flower. The result is a string id, not a handle.
const char* GameApp::FlowerImageName() const
{
    switch (mLoadedTheme)
    {
    case THEME_WINTER:
        return "IMAGE_WINTER_GAME_FLOWER";
    case THEME_BONUS:
        return "IMAGE_BONUS_GAME_FLOWER";
    default:
        return "IMAGE_SUMMER_GAME_FLOWER";
    }
}

void GameApp::UpdateIris(SunIrisesInfo& theIris)
{
    // Every call moves the iris one more step, so a second call in the same update would make it
    // move faster.
    theIris.Track(mWidgetManager->MouseX(), mWidgetManager->MouseY());
}

} // namespace Rada
