// SafeFile: writing a file so that a crash, a full disk or a power cut never
// leaves it half written. Replace() writes the new contents into a temporary
// file in the same folder, checks every write, flushes it to the disk
// (fsync), and only then renames it over the old file; the old file stays as
// a backup. The player file and the session log go through it.
//
//     std::string error;
//     if (!SafeFile::Replace(path, bytes, path + ".bak", error)) report(error);
//     SafeFile::Replace(path, path + ".bak", [&](const std::string& theTemporary) {
//         return WriteMyFormat(theTemporary);      // true when every write succeeded
//     }, error);
//
// Rule: paths use "/"; a failed Replace leaves the old file (and the backup)
// exactly as they were and removes its temporary file.
#pragma once

#include <functional>
#include <string>

namespace Rada
{

class SafeFile
{
public:
    // Replaces thePath by theBytes as described above. When theBackupPath is
    // not empty and thePath exists, the old file becomes theBackupPath (an
    // older backup is replaced; where no backup can be made the new contents
    // still replace the old). False with a reason in theError.
    static bool Replace(const std::string& thePath, const std::string& theBytes,
                        const std::string& theBackupPath, std::string& theError);
    // The same with a writer that fills the temporary file (an empty file of
    // that name exists when it is called) and answers whether every write and
    // the close succeeded.
    static bool Replace(const std::string& thePath, const std::string& theBackupPath,
                        const std::function<bool(const std::string& theTemporary)>& theWriter,
                        std::string& theError);
    // Reads the whole file; false when it does not exist or cannot be read.
    static bool ReadAll(const std::string& thePath, std::string& theBytes);
    static bool Exists(const std::string& thePath);
    // Renames theFrom to theTo (replacing nothing: false when theTo exists).
    static bool MoveAside(const std::string& theFrom, const std::string& theTo);
    // Copies theFrom to theTo through Replace (no backup of theTo).
    static bool Copy(const std::string& theFrom, const std::string& theTo);
};

} // namespace Rada
