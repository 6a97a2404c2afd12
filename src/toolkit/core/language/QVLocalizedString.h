#pragma once

#include "engine/Base.h"

#include <map>
#include <mutex>
#include <optional>

inline constexpr char kGameTextPlist[] = "Text/GameText.plist";

/// The game's text for a key, in the current language. An unknown key gives the empty text and counts as missing.
std::string localized(std::string_view key);

namespace quorvanti {

/// The texts of the platform's own dialogs.
inline constexpr char kQVLocalizedDefaultPlist[] = "Text/QVLocalizedText.plist";

/// Texts by key. One that the current language lacks comes in English (traditional Chinese tries simplified first).
class QVLocalizedString : public Object {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    static QVLocalizedString* sharedInstance() { return shared<QVLocalizedString>(); }
    static void releaseCache();
    void releaseCacheData();

    /// An empty table name means the default table. An unknown key gives the empty text and counts as missing.
    std::string getLocalizedString(std::string_view key, std::string_view table = {});
    /// For the Java side's thread. It counts nothing as missing.
    std::string getLocalizedStringThreadSafe(std::string_view key, std::string_view table = {});
    bool hasLocalizedString(std::string_view key, std::string_view table = {});

    /// "name_en.fnt", or with "zh", "zht" or "ru".
    static std::string getLocalizedFntName(const std::string& name);

private:
    std::optional<std::string> lookUp(std::string_view key, std::string_view table);
    const Table* loadLocalziedStringFile(const std::string& name);

    std::mutex cacheLock_;
    std::map<std::string, Table, std::less<>> cache_;
};

}  // namespace quorvanti

using quorvanti::kQVLocalizedDefaultPlist;
using quorvanti::QVLocalizedString;
