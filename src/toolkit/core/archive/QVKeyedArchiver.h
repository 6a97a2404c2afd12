#pragma once

#include "engine/Base.h"

#include <optional>

namespace quorvanti {

/// The archive file: a property list around the Base64 text of RC4-enciphered JSON.
/// The keys are `kProfileArchiveKey` and `kConfigArchiveKey` of "BuildSettings.h".
class QVKeyedArchiver {
public:
    /// Saves values and records, first to path + ".bk" and then over the path, so one of the two is always whole.
    static bool archiveDictionarytoFile(const Dictionary* dictionary, std::string_view key, const std::string& path);
    /// What was saved, with a `QVCoder` for every record. An unusable or missing file is restored from a whole backup.
    /// Null with `ok` true when there is neither a file nor a whole backup; null with `ok` false when there is a file
    /// and neither copy is usable.
    static Dictionary* unarchiveFromFile(std::string_view key, const std::string& path, bool* ok = nullptr);
    /// Removes the file and its backup, so that a cut anywhere on the way leaves nothing saved, never the backup alone
    /// to stand in for the file. False when there was no file.
    static bool removeArchive(std::string_view key, const std::string& path);

    // The same file at the level of its JSON text.
    static bool writeJson(std::string_view json, std::string_view key, const std::string& path);
    static std::optional<std::string> readJson(std::string_view key, const std::string& path);

    /// True once the copy is on the disk.
    static bool copyFileWithPosixWay(const std::string& source, const std::string& target);
    /// Has the Java side copy the file.
    static bool copyFile(const std::string& source, const std::string& target);
};

}  // namespace quorvanti

using quorvanti::QVKeyedArchiver;
