#pragma once

#include "engine/Base.h"
#include "toolkit/core/language/QVLanguageHelper.h"

#include <map>

namespace quorvanti {

/// Chooses among the versions of a file by language: "Help_ru.png".
class QVLocalizedFile : public Object {
public:
    static QVLocalizedFile* sharedInstance() { return shared<QVLocalizedFile>(); }

    void setSuffixForLanguage(std::string suffix, QVLanguageType language) { suffixes_[language] = std::move(suffix); }
    /// Empty when the language has none.
    std::string getSuffix(QVLanguageType language) const;
    /// The current language's version if it exists, else the English one, else the name itself.
    std::string getLocalizedFile(const std::string& name) const;

private:
    std::map<QVLanguageType, std::string> suffixes_{
        {kQVLanguageEnglish, "_en"},
        {kQVLanguageChinese, "_zh"},
        {kQVLanguageChineseTraditional, "_zht"},
        {kQVLanguageRussian, "_ru"},
    };
};

}  // namespace quorvanti

using quorvanti::QVLocalizedFile;
