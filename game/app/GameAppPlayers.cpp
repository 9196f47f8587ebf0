// GameApp, players and the session log on disk: the player folder, reading
// players.xml without ever losing it, and writing it safely at every safe point.
#include "app/GameApp.h"

#include "core/cAsset.h"
#include "platform/SafeFile.h"
#include "platform/UserFolders.h"

#include "vpwError.h"
#include "vpwFile.h"
#include "vpwText.h"
#include <cstdio>

namespace Rada
{

namespace
{
// theTemplate with its first "%s" replaced by theText (no printf: the
// template comes from a data file).
vpwString FillIn(const vpwString& theTemplate, const std::string& theText)
{
    std::string text = theTemplate.Text();
    size_t place = text.find("%s");
    // A template without "%s" is returned unchanged, and later "%s" marks stay as they are. "Kept
    // as %s" with "/a/b" gives "Kept as /a/b".
    if (place != std::string::npos)
        text.replace(place, 2, theText);
    return vpwString(text.c_str());
}
} // namespace

std::string GameApp::PlayerFolder()
{
    std::string folder =
        std::string(UserFolders::DataHome().Text()) + "/" + UserFolders::COMPANY + "/" + mProductName.Text();
    // On failure the player is told here and the result is an empty string, which callers must
    // test for. Otherwise it ends in a slash, so a file name can be added directly.
    if (!UserFolders::MakeFolders(folder.c_str()))
    {
        MessageBox("Unable to create playerfile directory", "Error", MB_OK | MB_ICONERROR);
        return std::string();
    }
    return folder + "/";
}

void GameApp::LoadPlayers()
{
    // A file name that is already set is kept; the usual folder is only the default.
    if (mPlayerFileName.empty())
    {
        std::string folder = PlayerFolder();
        if (!folder.empty())
            mPlayerFileName = folder + "players.xml";
    }
    std::string text;
    bool exists = !mPlayerFileName.empty() && SafeFile::Exists(mPlayerFileName);
    bool read = exists && SafeFile::ReadAll(mPlayerFileName, text);
    FileState state = ReadPlayers(read ? text.c_str() : nullptr);
    // ReadPlayers is given null both for a missing file and for one that can't be read. This line
    // separates them, so that an existing file is moved aside and not taken as absent.
    if (exists && !read)
        state = FileState::Unreadable;
    switch (state)
    {
    case FileState::Loaded:
        // New ids continue from the saved seed, so they don't repeat ids already in the file.
        cAsset::SetUniqueIdSeed(mUniqueIdSeed);
        break;
    case FileState::Missing:
        break;
    case FileState::Unreadable:
    case FileState::NoPlayers:
    {
        // Never overwrite what we could not read: it may be the player's whole history.
        std::string aside = mPlayerFileName + ".unreadable-" + TimeStamp().Text();
        // If the name is taken, a number is added, starting at "-2", so an earlier file kept aside
        // is not replaced.
        for (int32_t n = 2; SafeFile::Exists(aside); ++n)
            aside = mPlayerFileName + ".unreadable-" + TimeStamp().Text() + "-" + std::to_string(n);
        // If the move fails, the original path is remembered, so the notice still names the place
        // where the file is.
        mPlayerFileMovedTo = SafeFile::MoveAside(mPlayerFileName, aside) ? aside : mPlayerFileName;
        break;
    }
    case FileState::OlderVersion:
        // Only the name is set here, for example "players.xml.v3" for version 3. SavePlayers makes
        // the copy at the first save.
        mOldVersionBackup = mPlayerFileName + ".v" + std::to_string(mFileVersion);
        break;
    }
}

void GameApp::ShowPlayerFileNotice()
{
    // LoadPlayers only leaves the path behind, since this message needs the loaded texts. The path
    // is cleared afterwards, so the notice appears once.
    if (mPlayerFileMovedTo.empty())
        return;
    vpwString text = FillIn(GetText("Messages", "message", "playerfilekept"), mPlayerFileMovedTo);
    vpwString header = GetText("Messages", "message", "playerfilekeptheader");
    MessageBox(text.Text(), header.Text(), MB_OK | MB_ICONWARNING);
    mPlayerFileMovedTo.clear();
}

bool GameApp::SavePlayers()
{
    // Having no player file to write counts as success, not as a failed save.
    if (mNoPlayerFile)
        return true;
    if (mPlayerFileName.empty())
    {
        std::string folder = PlayerFolder();
        if (folder.empty())
            return false;
        mPlayerFileName = folder + "players.xml";
    }
    // The next free id goes into the document before it is written, ready to be the seed at the
    // next load.
    PrepareForSave(cAsset::NextUniqueId());
    if (!mOldVersionBackup.empty())
    {
        // The older version's file stays as it was, under a name of its own.
        if (!SafeFile::Exists(mOldVersionBackup) && SafeFile::Exists(mPlayerFileName))
            SafeFile::Copy(mPlayerFileName, mOldVersionBackup);
        mOldVersionBackup.clear();
    }
    std::string error;
    // The function passed in writes the whole document to a temporary file. It returns false on
    // any failure, and Replace reports that through error.
    bool saved = SafeFile::Replace(
        mPlayerFileName, mPlayerFileName + ".bak",
        [this](const std::string& theTemporary)
        {
            vpwFile f;
            if (f.Create(theTemporary.c_str()) != ERR_OK)
                return false;
            try
            {
                mPlayers.Write(f);
            }
            catch (const vpwError&)
            {
                f.Close();
                return false;
            }
            // Closing can fail too, when the last data can't be written, so its result counts as
            // part of the save.
            return f.Close() == ERR_OK;
        },
        error);
    if (!saved)
    {
        std::fprintf(stderr, "tomoma: %s\n", error.c_str());
        MessageBox("Can't write player data", "Error", MB_OK | MB_ICONERROR);
    }
    return saved;
}

} // namespace Rada
