#pragma once

/// Posted by the language dialog once the new language is set.
inline constexpr char kLanguageDidChangedNotification[] = "kLanguageDidChangedNotification";

namespace quorvanti {

enum QVLanguageType : int {
    kQVLanguageUnknown = 0,
    kQVLanguageEnglish = 1,
    kQVLanguageChinese = 2,
    kQVLanguageChineseTraditional = 3,
    kQVLanguageRussian = 4,
    kQVLanguagePortuguese = 5,
    kQVLanguageGerman = 6,
    kQVLanguageFrench = 7,
    kQVLanguageSpanish = 8,
    kQVLanguagePolish = 9,
    kQVLanguageItalian = 10,
    kQVLanguageDutch = 11,
    kQVLanguageJapanese = 12,
    kQVLanguageKorean = 13,
    kQVLanguageVietnamese = 14,
};

/// The language of the game: the device's, until the player chooses another.
class QVLanguageHelper {
public:
    static QVLanguageType getCurrentLanguage();
    /// Drops the cached texts when the language differs. Posts nothing.
    static void setCurrentLanguage(QVLanguageType language);
    /// English when the game does not speak the device's language.
    static QVLanguageType getDeviceLanguage();
    /// The languages the game speaks, as a device names them: "en" ... "zh-Hant" ... "vi".
    static std::vector<std::string_view> getDeviceCodes();
    /// Makes the shared instances behind a text look-up, so that no other thread has to.
    static void prepareForOtherThreads();

    /// Whether the game speaks the language: one of those above but the unknown one.
    static bool isSpoken(QVLanguageType language);
    /// Whether the current language is Chinese in either script.
    static bool isChinese();
    /// The language's column in the text tables: "En", "Zh", "Zht". An unknown language reads English.
    static const char* getColumnCode(QVLanguageType language);
    /// The language's suffix of picture names: "En", "Zh_si", "Zh_tr".
    static const char* getPictureCode(QVLanguageType language);
};

}  // namespace quorvanti

using quorvanti::QVLanguageHelper;
using quorvanti::QVLanguageType;
using enum quorvanti::QVLanguageType;
