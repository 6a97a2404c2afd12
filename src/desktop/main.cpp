#include "BuildSettings.h"
#include "GameHelp.h"
#include "desktop/CommandLine.h"
#include "desktop/DesktopHost.h"
#include "profile/DataSource.h"
#include "shell/AppDelegate.h"
#include "toolkit/core/QVCoder.h"
#include "toolkit/core/archive/QVKeyedArchiver.h"

#include <iostream>

namespace {

constexpr std::string_view kProfilePlace = "{profile}";

/// The help, with the folder that a game started without --profile keeps its progress in.
std::string gameHelp()
{
    std::string folder;
    try {
        folder = desktop::defaultProfileFolder();
    } catch (const std::runtime_error&) {
        folder = "none, as there is no home folder";
    }
    std::string help = kGameHelp;
    help.replace(help.find(kProfilePlace), kProfilePlace.size(), folder);
    return help;
}

struct Options {
    desktop::HostOptions host{.profile = {}, .language = desktop::userLanguage()};
    /// The --language given, if any.
    std::string language;
};

Options readOptions(desktop::CommandLine& line)
{
    Options options;
    while (line.hasMore()) {
        if (line.take("--profile"))
            options.host.profile = line.value();
        else if (line.take("--size"))
            options.host.size = desktop::parseSize(line.value());
        else if (line.take("--language"))
            options.host.language = options.language = desktop::parseLanguage(line.value());
        else if (line.take("--mute"))
            options.host.muted = true;
        else
            line.reject();
    }
    if (options.host.profile.empty())
        options.host.profile = desktop::defaultProfileFolder();
    return options;
}

/// The language a saved profile speaks, as the game reads it when it starts: none without a profile, or for one that
/// names a language the game lacks.
QVLanguageType savedLanguage()
{
    const Dictionary* roots = QVKeyedArchiver::unarchiveFromFile(kProfileArchiveKey, DataSource::getArchivePath());
    const QVCoder* setting = roots ? QVCoder::coderOf(roots->get("appSetting")) : nullptr;
    const QVLanguageType saved =
        setting ? QVLanguageType(setting->decodeIntForKey("CurLanguageType")) : kQVLanguageUnknown;
    return QVLanguageHelper::isSpoken(saved) ? saved : kQVLanguageUnknown;
}

/// A saved profile keeps its language, so the option would go unheeded without a word. Call it once the host has
/// set the asked language as the device's.
void noteKeptLanguage(const std::string& asked)
{
    const QVLanguageType saved = savedLanguage();
    if (saved != kQVLanguageUnknown && saved != QVLanguageHelper::getDeviceLanguage())
        std::cerr << "redudavuv: --language " << asked
                  << " is for a new profile, and this one keeps its own: change it in the game's Settings, under "
                     "Language\n";
}

int play(desktop::CommandLine& line)
{
    const Options options = readOptions(line);
    desktop::DesktopHost host(options.host);
    if (!options.language.empty())
        noteKeptLanguage(options.language);
    host.run(*AppDelegate::sharedApplication());
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv)
{
    return desktop::runProgram(argc, argv, gameHelp().c_str(), play);
}
