// What ./play decides before it builds anything.

#include "desktop/CommandLine.h"
#include "drive/TemporaryFolder.h"
#include "support/Process.h"
#include "toolkit/core/language/QVLanguageHelper.h"

#include <gmock/gmock.h>

namespace {

/// Runs a function of the scripts' shared part in the folder, with the arguments, and gives what it said.
Process::Result runShared(const std::string& folder, const std::string& function, std::vector<std::string> arguments)
{
    std::vector<std::string> command = {
        "bash",         "-c",    "cd \"$1\" && source \"$2\"/tools/setup.sh && shift 2 && \"$@\"", "setup", folder,
        PROJECT_SOURCE, function};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return Process(command).finish();
}

TEST(ScriptsTest, TheGameIsBuiltAgainAfterAnyChangeToWhatItIsMadeOf)
{
    // Each starts from a tree that was built an hour ago, and is left so.
    const std::pair<const char*, bool> cases[] = {
        {"true", false},
        {"touch src/game.cpp", true},
        {"echo edit >>content/texts.js", true},
        {"echo new >src/new.cpp", true},
        {"rm content/texts.js", true},
        {"mv src/game.cpp src/renamed.cpp", true},
        {"echo ca-certificates >>packages.txt", true},
        {"touch build/game.o content/node_modules/sharp.js build/.play-built.new", false},
        {"rm build/.play-built", true},
    };
    for (const auto& [change, changes] : cases) {
        const drive::TemporaryFolder tree;
        const std::string prepare =
            "mkdir -p src content/node_modules build && touch src/game.cpp content/texts.js "
            "packages.txt && touch -d '-1 hour' src/* content/* content/node_modules . src "
            "content packages.txt && source \"$2\"/tools/setup.sh && start_stamp build/.play-built && "
            "mv build/.play-built.new build/.play-built && ";
        const Process::Result made =
            Process({"bash", "-c", "cd \"$1\" && " + prepare + change, "change", tree.getPath(), PROJECT_SOURCE})
                .finish();
        ASSERT_EQ(made.exitCode, 0) << change << made.output;
        EXPECT_EQ(runShared(tree.getPath(), "has_changed_since", {"build/.play-built"}).exitCode, changes ? 0 : 1)
            << change;
    }
}

TEST(ScriptsTest, PlayRefusesWhatTheGameWouldRefuseInTheGamesWords)
{
    const std::vector<std::string> accepted[] = {
        {}, {"--mute"}, {"--profile", "/tmp/x", "--size", "720x1560"}, {"--size", "120x8192"}, {"--help", "--dance"}};
    for (const auto& options : accepted)
        EXPECT_EQ(runShared(".", "check_game_options", options).exitCode, 0) << testing::PrintToString(options);
    for (const std::string_view code : QVLanguageHelper::getDeviceCodes())
        EXPECT_EQ(runShared(".", "check_game_options", {"--language", std::string(code)}).exitCode, 0) << code;

    std::string gameSays;
    try {
        desktop::parseLanguage("xx");
    } catch (const std::runtime_error& error) {
        gameSays = error.what();
    }
    const std::pair<std::vector<std::string>, std::string> refused[] = {
        {{"--bogus"}, "unknown option --bogus (try --help)"},
        {{"--mute", "--language"}, "--language needs a value"},
        {{"--profile", "--mute"}, "--profile needs a value"},
        {{"--size", "119x1280"}, "not a size such as 720x1280: 119x1280"},
        {{"--size", "720x1280x"}, "not a size such as 720x1280: 720x1280x"},
        {{"--language", "xx"}, gameSays},
        {{"--language", "zh_TW"},
         "not a language of the game: zh_TW (it speaks en zh zh-Hant ru pt de fr es pl it nl "
         "ja ko vi)"},
    };
    for (const auto& [options, problem] : refused) {
        const Process::Result result = runShared(".", "check_game_options", options);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.output, "play: " + problem + "\n");
    }
}

}  // namespace
