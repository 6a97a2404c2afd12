/*
 * Finds texts by key in tables that are loaded on first use, cut down to the current language and
 * cached by file name. The public getters share `lookUp` and differ in what they make of a missing
 * text. One lock guards look-up, loading and clearing, and texts leave it as copies, because a
 * pointer into the cache may die once it is released.
 */
#include "toolkit/core/language/QVLocalizedString.h"

#include "engine/io/StringTable.h"
#include "toolkit/core/language/QVLanguageHelper.h"

std::string localized(std::string_view key)
{
    return QVLocalizedString::sharedInstance()->getLocalizedString(key, kGameTextPlist);
}

namespace quorvanti {
namespace {

// Tries the language's own column and then calls itself for the next best: traditional Chinese
// goes Zht, Zh, En, and French goes Fr, En. English ends the chain with null.
const std::string* textIn(const StringTable::mapped_type& row, QVLanguageType language)
{
    if (const auto text = row.find(QVLanguageHelper::getColumnCode(language)); text != row.end())
        return &text->second;
    if (language == kQVLanguageChineseTraditional)
        return textIn(row, kQVLanguageChinese);
    return language == kQVLanguageEnglish ? nullptr : textIn(row, kQVLanguageEnglish);
}

}  // namespace

void QVLocalizedString::releaseCache()
{
    // An instance that was never made has nothing cached, so none is made just to be cleared.
    if (auto* texts = sharedIfMade<QVLocalizedString>())
        texts->releaseCacheData();
}

void QVLocalizedString::releaseCacheData()
{
    const std::lock_guard lock(cacheLock_);
    cache_.clear();
}

std::string QVLocalizedString::getLocalizedString(std::string_view key, std::string_view table)
{
    auto text = lookUp(key, table);
    // An empty key gives an empty text without being reported.
    if (!text && !key.empty())
        reportMissing("text", key);
    return std::move(text).value_or("");
}

std::string QVLocalizedString::getLocalizedStringThreadSafe(std::string_view key, std::string_view table)
{
    return lookUp(key, table).value_or("");
}

bool QVLocalizedString::hasLocalizedString(std::string_view key, std::string_view table)
{
    return lookUp(key, table).has_value();
}

std::string QVLocalizedString::getLocalizedFntName(const std::string& name)
{
    const QVLanguageType language = QVLanguageHelper::getCurrentLanguage();
    // Languages without a case here, French for one, share the "en" font.
    const char* code = language == kQVLanguageChinese              ? "zh"
                       : language == kQVLanguageChineseTraditional ? "zht"
                       : language == kQVLanguageRussian            ? "ru"
                                                                   : "en";
    return format("%s_%s.fnt", name.c_str(), code);
}

std::optional<std::string> QVLocalizedString::lookUp(std::string_view key, std::string_view table)
{
    const std::string_view name = table.empty() ? kQVLocalizedDefaultPlist : table;
    QVLanguageHelper::getCurrentLanguage();  // the first time this asks Java, which must not happen under the lock

    const std::lock_guard lock(cacheLock_);
    const auto cached = cache_.find(name);
    // A table that fails to load is not cached, so the next look-up tries the file again.
    const Table* texts = cached != cache_.end() ? &cached->second : loadLocalziedStringFile(std::string(name));
    if (!texts)
        return std::nullopt;
    const auto text = texts->find(key);
    return text != texts->end() ? std::optional(text->second) : std::nullopt;
}

// The caller has to hold `cacheLock_`, as this writes to the cache and returns a pointer into it.
const QVLocalizedString::Table* QVLocalizedString::loadLocalziedStringFile(const std::string& name)
{
    const auto rows = readStringTable(name);
    if (!rows)
        return nullptr;
    const QVLanguageType language = QVLanguageHelper::getCurrentLanguage();
    Table& texts = cache_[name];
    for (const auto& [key, row] : *rows) {
        // A key with no text in any column tried is left out, so `lookUp` finds nothing for it.
        if (const std::string* text = textIn(row, language))
            texts.emplace(key, *text);
    }
    return &texts;
}

}  // namespace quorvanti
