#include "desktop/CommandLine.h"
#include "desktop/DesktopHost.h"
#include "shell/AppDelegate.h"

namespace {

constexpr const char* kUsage =
    R"(Redudavuv, a game of Klondike solitaire. The mouse is the finger, and Esc is the back key.

  --profile DIR      where progress is kept (default: $XDG_DATA_HOME/redudavuv)
  --size 540x960     the window's size (default: as tall as fits the screen)
  --language en      the language of a new profile (default: the desktop's)
  --mute             no sound
  --help             this text
)";

desktop::HostOptions readOptions(desktop::CommandLine& line)
{
    desktop::HostOptions options{.profile = {}, .language = desktop::userLanguage()};
    while (line.hasMore()) {
        if (line.take("--profile"))
            options.profile = line.value();
        else if (line.take("--size"))
            options.size = desktop::parseSize(line.value());
        else if (line.take("--language"))
            options.language = desktop::parseLanguage(line.value());
        else if (line.take("--mute"))
            options.muted = true;
        else
            line.reject();
    }
    if (options.profile.empty())
        options.profile = desktop::defaultProfileFolder();
    return options;
}

int play(desktop::CommandLine& line)
{
    desktop::DesktopHost host(readOptions(line));
    host.run(*AppDelegate::sharedApplication());
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv)
{
    return desktop::runProgram(argc, argv, kUsage, play);
}
