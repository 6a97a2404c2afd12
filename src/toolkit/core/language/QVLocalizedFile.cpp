/*
 * Puts a language's suffix before a file's extension and looks for that version on disk, with the
 * English suffix as the second try.
 */
#include "toolkit/core/language/QVLocalizedFile.h"

namespace quorvanti {
namespace {

/// Where the extension begins; a compressed file has two.
std::size_t findExtension(std::string_view name)
{
    const std::size_t last = name.rfind('.');
    if (!name.ends_with(".ccz") && !name.ends_with(".gz"))
        return last;
    // For "Help.txt.gz" this gives the dot before "txt". "Help.gz" has no earlier dot, so the
    // search gives `npos` and the minimum keeps the last one.
    return std::min(name.substr(0, last).rfind('.'), last);
}

}  // namespace

std::string QVLocalizedFile::getSuffix(QVLanguageType language) const
{
    const auto suffix = suffixes_.find(language);
    return suffix != suffixes_.end() ? suffix->second : "";
}

std::string QVLocalizedFile::getLocalizedFile(const std::string& name) const
{
    const std::string suffix = getSuffix(QVLanguageHelper::getCurrentLanguage());
    // A name that already carries the suffix, such as "Help_ru.png" in Russian, is not given it
    // twice.
    if (suffix.empty() || name.find(suffix) != name.npos)
        return name;
    const std::size_t extension = findExtension(name);
    if (extension == name.npos)
        return name + suffix;

    for (const std::string& tried : {suffix, getSuffix(kQVLanguageEnglish)}) {
        if (const std::string version = std::string(name).insert(extension, tried); files().exists(version))
            return version;
    }
    return name;
}

}  // namespace quorvanti
