#include "toolkit/core/archive/QVKeyedArchiver.h"

#include "platform/bridge/AppCalls.h"
#include "toolkit/core/QVCoder.h"
#include "toolkit/core/archive/QVEncryptRC4.h"
#include "toolkit/core/archive/QVJSON.h"

namespace quorvanti {
namespace {

constexpr char kArchiveEntry[] = "kQVKeyedArchiverKey";
constexpr char kChecksumMark[] = "<!-- checksum ";
constexpr std::string_view kBackupSuffix = ".bk";

std::string backupOf(const std::string& path)
{
    return path + std::string(kBackupSuffix);
}

/// One damaged character of the Base64 changes one of the JSON, which may well still parse. So a comment after the
/// property list holds a checksum (FNV-1a). Other readers skip it, and a file without it is taken on trust.
std::string checksumComment(std::string_view base64)
{
    std::uint32_t sum = 2166136261;
    for (const unsigned char c : base64)
        sum = (sum ^ c) * 16777619;
    return format("%s%08x -->", kChecksumMark, sum);
}

bool isDamaged(std::string_view xml, std::string_view base64)
{
    const std::size_t comment = xml.find(kChecksumMark);
    return comment != xml.npos && !xml.substr(comment).starts_with(checksumComment(base64));
}

/// What the file holds for this JSON text.
std::string fileText(std::string_view json, std::string_view key)
{
    String* base64 = String::create(QVEncryptRC4::encrypt(json, key));
    Dictionary* file = Dictionary::create();
    file->set(kArchiveEntry, base64);
    return formatPropertyList(*file) + checksumComment(base64->getValue()) + '\n';
}

Dictionary* readRoot(std::string_view key, const std::string& path)
{
    const auto json = QVKeyedArchiver::readJson(key, path);
    return json ? dynamic_cast<Dictionary*>(QVJSON::create()->objectWithString(json->c_str())) : nullptr;
}

/// Reads the backup and, when it is whole, copies it over the file, or where the missing file belongs beside it.
Dictionary* restoreFromBackup(std::string_view key, const std::string& path)
{
    const std::string backup = files().find(backupOf(path));
    Dictionary* root = backup.empty() ? nullptr : readRoot(key, backup);
    if (root) {
        const std::string file = files().find(path);
        const std::string beside = backup.substr(0, backup.size() - kBackupSuffix.size());
        QVKeyedArchiver::copyFileWithPosixWay(backup, file.empty() ? beside : file);
    }
    return root;
}

}  // namespace

bool QVKeyedArchiver::archiveDictionarytoFile(const Dictionary* dictionary, std::string_view key,
                                              const std::string& path)
{
    const auto json = QVJSON::create()->stringWithObject(QVCoder::getEncodeDictionary(dictionary));
    return json && writeJson(*json, key, path);
}

Dictionary* QVKeyedArchiver::unarchiveFromFile(std::string_view key, const std::string& path, bool* ok)
{
    // A first save cut between its two writes leaves the backup alone, and it is the player's progress.
    const bool exists = files().exists(path);
    Dictionary* root = exists ? readRoot(key, path) : nullptr;
    if (!root)
        root = restoreFromBackup(key, path);
    if (ok)
        *ok = root || !exists;
    if (root)
        QVCoder::openEnvelopes(*root);
    return root;
}

bool QVKeyedArchiver::removeArchive(std::string_view key, const std::string& path)
{
    // While the backup could stand in for a missing file, the file says that nothing is saved.
    Files::replace(path, fileText("{}", key));
    Files::remove(backupOf(path));
    return Files::remove(path);
}

bool QVKeyedArchiver::writeJson(std::string_view json, std::string_view key, const std::string& path)
{
    if (key.empty() || path.empty())
        return false;
    const std::string xml = fileText(json, key);
    return Files::replace(backupOf(path), xml) && Files::replace(path, xml);
}

std::optional<std::string> QVKeyedArchiver::readJson(std::string_view key, const std::string& path)
{
    const auto xml = files().read(path);
    const Dictionary* file = xml ? parsePropertyList(*xml) : nullptr;
    const auto* base64 = file ? file->get<String>(kArchiveEntry) : nullptr;
    if (!base64 || base64->getValue().empty() || isDamaged(*xml, base64->getValue()))
        return std::nullopt;
    return QVEncryptRC4::decrypt(base64->getValue(), key);
}

bool QVKeyedArchiver::copyFileWithPosixWay(const std::string& source, const std::string& target)
{
    const auto bytes = files().read(source);
    return bytes && Files::replace(target, *bytes);
}

bool QVKeyedArchiver::copyFile(const std::string& source, const std::string& target)
{
    return !source.empty() && !target.empty() && QVJniKeyedArchiverCopyFile(source, target);
}

}  // namespace quorvanti
