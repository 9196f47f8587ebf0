// RadaAppBase, settings: the values the application keeps between runs, in
// one table. Each row names a value once and says how it is read into the
// application and how (and when) it is written back, so a value the program
// reads can never silently go unwritten: a row either writes at the end of
// the run, is written by one named operation, or is marked as set by hand.
#include "app/RadaAppBase.h"

#include "platform/UserFolders.h"

namespace Rada
{

namespace
{

// "InProgress" stays 1 on disk while a run is going, so a crash leaves it set.
// It is a marker for whoever looks at the file, not a value the program reads.
constexpr const char* IN_PROGRESS = "InProgress";

} // namespace

std::span<const RadaAppBase::SettingRow> RadaAppBase::SettingRows()
{
    using Store = SettingsStore;
    using App = RadaAppBase;
    static const SettingRow rows[] = {
        {"MusicVolume", SettingWritten::AtExit,
         [](App& a, const Store& s, const char* n)
         {
             int32_t value = 0;
             if (s.ReadInt(n, value))
                 a.mMusicVolume = value * 0.01;
         },
         [](const App& a, Store& s, const char* n)
         { s.WriteInt(n, static_cast<int32_t>(a.mMusicVolume * 100.0)); }},
        {"SfxVolume", SettingWritten::AtExit,
         [](App& a, const Store& s, const char* n)
         {
             int32_t value = 0;
             if (s.ReadInt(n, value))
                 a.mSfxVolume = value * 0.01;
         },
         [](const App& a, Store& s, const char* n)
         { s.WriteInt(n, static_cast<int32_t>(a.mSfxVolume * 100.0)); }},
        // Only the player's own mutes are kept; automatic ones (focus lost) are not.
        {"Muted", SettingWritten::AtExit,
         [](App& a, const Store& s, const char* n) { s.ReadInt(n, a.mMuteCount); },
         [](const App& a, Store& s, const char* n)
         { s.WriteInt(n, a.mMuteCount - a.mAutoMuteCount > 0 ? 1 : 0); }},
        {"ScreenMode", SettingWritten::AtExit,
         [](App& a, const Store& s, const char* n)
         {
             int32_t value = 0;
             if (s.ReadInt(n, value))
                 a.mWindowed = value == 0;
         },
         [](const App& a, Store& s, const char* n) { s.WriteInt(n, a.mWindowed ? 0 : 1); }},
        {"PreferredX", SettingWritten::AtExit,
         [](App& a, const Store& s, const char* n) { s.ReadInt(n, a.mPreferredX); },
         [](const App& a, Store& s, const char* n) { s.WriteInt(n, a.mPreferredX); }},
        {"PreferredY", SettingWritten::AtExit,
         [](App& a, const Store& s, const char* n) { s.ReadInt(n, a.mPreferredY); },
         [](const App& a, Store& s, const char* n) { s.WriteInt(n, a.mPreferredY); }},
        {"CustomCursors", SettingWritten::AtExit,
         [](App& a, const Store& s, const char* n)
         {
             if (s.ReadBool(n, a.mCustomCursors) && a.mInitialised)
                 a.ReapplyCursor();
         },
         [](const App& a, Store& s, const char* n) { s.WriteInt(n, a.mCustomCursors ? 1 : 0); }},
        {"WaitForVSync", SettingWritten::AtExit,
         [](App& a, const Store& s, const char* n) { s.ReadBool(n, a.mWaitForVSync); },
         [](const App& a, Store& s, const char* n) { s.WriteInt(n, a.mWaitForVSync ? 1 : 0); }},
        // Hardware acceleration is stored only once the player has confirmed it.
        {"Is3D", SettingWritten::WhenConfirmed,
         [](App& a, const Store& s, const char* n) { s.ReadBool(n, a.mHardware3D); },
         [](const App& a, Store& s, const char* n) { s.WriteInt(n, a.mHardware3D ? 1 : 0); }},
        // Set by hand (or by an installer) in the settings file.
        {"ReportHost", SettingWritten::ByHand,
         [](App& a, const Store& s, const char* n) { s.ReadString(n, a.mReportHost); }, nullptr},
        {"ScreenSaverTimeout", SettingWritten::ByHand,
         [](App& a, const Store& s, const char* n) { s.ReadInt(n, a.mScreenSaverTimeoutS); }, nullptr},
    };
    return rows;
}

void RadaAppBase::WriteSettingRow(const char* theName)
{
    for (const SettingRow& row : SettingRows())
        if (row.Write != nullptr && std::string_view(row.Name) == theName)
            row.Write(*this, mSettings, row.Name);
}

void RadaAppBase::ReadSettings()
{
    if (mRegistryKey.IsEmpty())
        return;
    mSettings.SetFileName(UserFolders::SettingsFile(mRegistryKey.Text()));
    if (mPlayback)
    {
        // A demo plays with the settings it was recorded with.
        mSettings.Clear();
        for (const auto& [name, value] : mDemo.Settings)
            mSettings.WriteString(name.c_str(), value.c_str());
    }
    else
        mSettings.Load();
    if (Recording())
        for (const auto& [name, value] : mSettings.Values())
            mRecorder.WriteSetting(name.c_str(), value.c_str());

    for (const SettingRow& row : SettingRows())
        row.Read(*this, mSettings, row.Name);
    mSettingsRead = true;

    if (!mScreenSaverMode && !mPlayback)
    {
        mSettings.WriteInt(IN_PROGRESS, 1);
        mSettings.Save();
    }
}

void RadaAppBase::WriteSettings()
{
    if (mRegistryKey.IsEmpty() || !mSettingsRead || mPlayback)
        return;
    for (const SettingRow& row : SettingRows())
        if (row.When == SettingWritten::AtExit)
            row.Write(*this, mSettings, row.Name);
    if (!mScreenSaverMode)
        mSettings.WriteInt(IN_PROGRESS, 0);
    mSettings.Save();
}

void RadaAppBase::ConfirmHardwareAcceleration()
{
    if (!mHardware3DSwitchedOn || mSettings.Has("Is3D") || mRegistryKey.IsEmpty() || mPlayback)
        return;
    bool keep = false;
    if (mHardware3D)
    {
        vpwString text = TranslateText("Hardware Acceleration was switched on during this session.") +
                         "\r\n" +
                         TranslateText("If this resulted in slower performance, it should be switched off.") +
                         "\r\n" + TranslateText("Would you like to keep Hardware Acceleration switched on?");
        keep = MessageBox(text.Text(), TranslateText("Hardware Acceleration Confirmation").Text(),
                          MB_YESNO) == IDYES;
    }
    mHardware3D = keep;
    WriteSettingRow("Is3D");
}

} // namespace Rada
