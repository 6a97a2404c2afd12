/*
 * Holds the table of spoken languages and the one current language that all threads share. Unknown
 * means that nothing is chosen yet: the first question then fills in the device's language.
 * Setting a language replaces it and drops the cached texts, which are loaded again in the new one
 * on demand.
 */
#include "toolkit/core/language/QVLanguageHelper.h"

#include "engine/text/ReadersLanguage.h"
#include "toolkit/core/QVGameCommon.h"
#include "toolkit/core/language/QVLocalizedString.h"

#include <atomic>

namespace quorvanti {
namespace {

// The codes of one language can differ by use: Spanish is "es" to the device but "Sp" in tables
// and pictures.
struct Language {
    QVLanguageType type;
    std::string_view deviceCode;
    const char* column;
    const char* pictureCode;
};

// English has to stay first, since `findOrEnglish` falls back on the first row.
constexpr Language kLanguages[] = {
    {kQVLanguageEnglish, "en", "En", "En"},
    {kQVLanguageChinese, "zh", "Zh", "Zh_si"},
    {kQVLanguageChineseTraditional, "zh-Hant", "Zht", "Zh_tr"},
    {kQVLanguageRussian, "ru", "Ru", "Ru"},
    {kQVLanguagePortuguese, "pt", "Pt", "Pt"},
    {kQVLanguageGerman, "de", "De", "De"},
    {kQVLanguageFrench, "fr", "Fr", "Fr"},
    {kQVLanguageSpanish, "es", "Sp", "Sp"},
    {kQVLanguagePolish, "pl", "Pl", "Pl"},
    {kQVLanguageItalian, "it", "It", "It"},
    {kQVLanguageDutch, "nl", "Nl", "Nl"},
    {kQVLanguageJapanese, "ja", "Ja", "Ja"},
    {kQVLanguageKorean, "ko", "Ko", "Ko"},
    {kQVLanguageVietnamese, "vi", "Vi", "Vi"},
};

/// Atomic, because the Java side asks for texts from its own thread.
struct CurrentLanguage {
    std::atomic<QVLanguageType> type = kQVLanguageUnknown;
};

template <class T>
const Language& findOrEnglish(T Language::*field, T value)
{
    const auto* found = std::ranges::find(kLanguages, value, field);
    return found != std::end(kLanguages) ? *found : kLanguages[0];
}

}  // namespace

QVLanguageType QVLanguageHelper::getDeviceLanguage()
{
    const std::string_view tag = environment().language;
    // Only the part before the first separator counts, so "pt-BR" finds "pt". "zh-Hant-TW" is cut
    // to "zh" and never meets the "zh-Hant" row, which is why the script is asked for separately
    // below.
    const QVLanguageType type = findOrEnglish(&Language::deviceCode, tag.substr(0, tag.find_first_of("-_"))).type;
    const bool isTraditional = type == kQVLanguageChinese && QVGameCommon::isTraditionalChineseLanguage();
    return isTraditional ? kQVLanguageChineseTraditional : type;
}

std::vector<std::string_view> QVLanguageHelper::getDeviceCodes()
{
    std::vector<std::string_view> codes;
    std::ranges::transform(kLanguages, std::back_inserter(codes), &Language::deviceCode);
    return codes;
}

void QVLanguageHelper::prepareForOtherThreads()
{
    environment();
    files();
    shared<CurrentLanguage>();
    QVLocalizedString::sharedInstance();
}

QVLanguageType QVLanguageHelper::getCurrentLanguage()
{
    auto& current = shared<CurrentLanguage>()->type;
    // Stores the device's language only if the value is still unknown, so a language set meanwhile
    // by another thread is not overwritten.
    if (QVLanguageType language = current; language == kQVLanguageUnknown)
        current.compare_exchange_strong(language, getDeviceLanguage());
    return current;
}

void QVLanguageHelper::setCurrentLanguage(QVLanguageType language)
{
    // One that the game does not speak, from a damaged save or a later version's, leaves the device's.
    if (!isSpoken(language))
        language = kQVLanguageUnknown;
    engine::setReadersLanguage(language == kQVLanguageUnknown ? ""
                                                              : findOrEnglish(&Language::type, language).deviceCode);
    // The new language is stored before the cache is cleared. In the other order, another thread
    // could fill the empty cache with the old language in between.
    if (shared<CurrentLanguage>()->type.exchange(language) != language)
        QVLocalizedString::releaseCache();
}

bool QVLanguageHelper::isSpoken(QVLanguageType language)
{
    return std::ranges::find(kLanguages, language, &Language::type) != std::end(kLanguages);
}

bool QVLanguageHelper::isChinese()
{
    const QVLanguageType language = getCurrentLanguage();
    return language == kQVLanguageChinese || language == kQVLanguageChineseTraditional;
}

const char* QVLanguageHelper::getColumnCode(QVLanguageType language)
{
    return findOrEnglish(&Language::type, language).column;
}

const char* QVLanguageHelper::getPictureCode(QVLanguageType language)
{
    return findOrEnglish(&Language::type, language).pictureCode;
}

}  // namespace quorvanti
