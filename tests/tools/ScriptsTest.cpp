// What ./play and ./test decide before they build anything, and what they say around a build.

#include "desktop/CommandLine.h"
#include "drive/TemporaryFolder.h"
#include "support/Process.h"
#include "toolkit/core/language/QVLanguageHelper.h"

#include <gmock/gmock.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Runs a function of the scripts' shared part in the folder, with the arguments, and gives what it said.
Process::Result runShared(const std::string& folder, const std::string& function, std::vector<std::string> arguments)
{
    // After the script, bash takes "setup" as $0, the folder as $1 and the source tree as $2;
    // `shift 2` then leaves the function and its arguments as "$@". The cd comes first so that the
    // function's relative paths, such as build/.play-built, are found in the folder. If the cd or
    // the source fails, the function is not run and the exit code is not 0.
    std::vector<std::string> command = {
        "bash",         "-c",    "cd \"$1\" && source \"$2\"/tools/setup.sh && shift 2 && \"$@\"", "setup", folder,
        PROJECT_SOURCE, function};
    // Each argument stays a word of its own and is never parsed by the shell, so spaces need no
    // quoting.
    command.insert(command.end(), arguments.begin(), arguments.end());
    return Process(command).finish();
}

/// A checkout as it comes, before anything is installed or built: the files that the scripts read first, and a PATH
/// of its own, with the few tools they need before they install anything and a stand-in for the package query.
class FreshClone {
public:
    // The fake dpkg-query drops its first three arguments and prints "installed NAME" for each
    // package but libsdl2-dev, so that is the one package a test finds missing until it gives
    // another script.
    FreshClone()
    {
        // copy_file keeps the permissions too, so ./play and ./test can still be executed in the
        // clone.
        for (const std::string file : {"play", "test", "packages.txt", "tools/setup.sh", "src/desktop/help.txt"}) {
            fs::create_directories(fs::path(path(file)).parent_path());
            fs::copy_file(PROJECT_SOURCE "/" + file, path(file));
        }
        fs::create_directory(path("bin"));
        // `run` sets PATH to this bin folder alone. A tool that is neither linked here nor given
        // later, such as sudo or npm, does not exist for the scripts.
        for (const std::string tool : {"env", "bash", "dirname", "readlink", "comm", "sort", "sed", "cat"})
            fs::create_symlink("/usr/bin/" + tool, path("bin/" + tool));
        // Everything is installed but one package.
        give("dpkg-query", "shift 3; for package; do [ $package = libsdl2-dev ] || echo installed $package; done");
        // So that a user who is not root can read it.
        fs::permissions(folder_.getPath(),
                        fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec,
                        fs::perm_options::add);
    }

    // Adds no separator, so it counts on the folder's path ending in a slash.
    std::string path(const std::string& name) const { return folder_.getPath() + name; }

    /// A program on the clone's PATH: a line of the shell.
    void give(const std::string& name, const std::string& script) const
    {
        // The temporary stream closes the file at the end of this statement, before anyone can run
        // it. A name given again replaces its script. Never give a name that is linked to
        // /usr/bin: the write would follow the link to the real tool.
        std::ofstream(path("bin/" + name)) << "#!/bin/sh\n" << script << '\n';
        // This is mode 0755: the script must be readable as well as executable for the
        // unprivileged user that `run` may switch to.
        fs::permissions(path("bin/" + name), fs::perms::all & ~fs::perms::group_write & ~fs::perms::others_write);
    }

    /// Makes every program that installs or builds note its call and fail, so that `work` tells what was begun.
    void watchForWork() const
    {
        // The path is absolute because it is written into the scripts, which may be called from
        // any directory.
        const std::string log = path("work");
        // The log must exist beforehand, as the unprivileged user may not create files in the
        // clone. The braces matter: with parentheses this line would declare a stream named log
        // instead of opening the file.
        std::ofstream{log};
        // Mode 0666 lets the scripts append to the log whichever user they run as.
        fs::permissions(log,
                        fs::perms::all & ~fs::perms::owner_exec & ~fs::perms::group_exec & ~fs::perms::others_exec);
        // This also replaces the constructor's dpkg-query, so merely asking which packages are
        // installed counts as work.
        for (const std::string tool : {"dpkg-query", "apt-get", "sudo", "npm", "node", "cmake", "ctest", "ninja"})
            give(tool, "echo " + tool + " >>" + log + "; exit 1");
    }
    /// The programs begun since `watchForWork`, a line each.
    std::string work() const
    {
        // A log that is missing reads as empty too, so an empty answer means something only after
        // `watchForWork`.
        std::ifstream log(path("work"));
        return {std::istreambuf_iterator<char>(log), {}};
    }

    /// Runs the command in the clone with that environment and no other, as a user who is not root unless asked.
    Process::Result run(const std::vector<std::string>& command, bool asRoot = false,
                        const std::vector<std::string>& environment = {}) const
    {
        // The line is built from the outside in: the change of user, then the clean environment,
        // then a shell that enters the clone, then the command.
        std::vector<std::string> line;
        // Only a test run as root has to drop its rights, here to user and group 65534. Asking for
        // root does not grant it: without it, the command runs as the current user.
        if (!asRoot && geteuid() == 0)
            line = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
        // setpriv and env are given by full path, but env looks up bash in the PATH it has just
        // set, which is why the clone links bash.
        line.insert(line.end(), {"/usr/bin/env", "-i", "PATH=" + path("bin")});
        // The variables must stand before bash, since env takes the first word without an equals
        // sign as the command.
        line.insert(line.end(), environment.begin(), environment.end());
        // Here the folder is $0, so "$@" is exactly the command. The exec makes the command's exit
        // code the one that is returned.
        line.insert(line.end(), {"bash", "-c", "cd \"$0\" && exec \"$@\"", folder_.getPath()});
        line.insert(line.end(), command.begin(), command.end());
        return Process(line).finish();
    }

private:
    drive::TemporaryFolder folder_;
};

/// The options that the help lists, with the example value it gives, if any.
std::vector<std::vector<std::string>> listedOptions()
{
    std::vector<std::vector<std::string>> options;
    std::ifstream help(PROJECT_SOURCE "/src/desktop/help.txt");
    // The value is set off by one space and the description by at least two. So "  --mute  text"
    // gives only --mute, while "  --profile DIR  text" gives --profile and " DIR", whose leading
    // space is cut off below.
    const std::regex option(R"( +(--[a-z-]+)( [^ ]+)?  .*)");
    std::smatch found;
    for (std::string line; std::getline(help, line);) {
        // The whole line must match, which passes over headings and continued descriptions. --help
        // is left out because it answers and ends, where the caller expects the game to go on to
        // its display.
        if (std::regex_match(line, found, option) && found[1] != "--help")
            options.push_back(found[2].matched ? std::vector{found[1].str(), found[2].str().substr(1)}
                                               : std::vector{found[1].str()});
    }
    return options;
}

/// What the game says to the value of its --size or --language, or nothing when it takes it.
std::string gameRefusal(const std::string& option, const std::string& value)
{
    // The parsed value is dropped, as only the exception counts. Whatever is not --size is parsed
    // as a language, so callers must pass no third option.
    try {
        if (option == "--size")
            desktop::parseSize(value);
        else
            desktop::parseLanguage(value);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return {};
}

// Each case pairs a shell command with whether it must count as a change. New, removed and renamed
// sources count, and so does a missing stamp; files in build/ and content/node_modules do not.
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
        // The dates are set back after all files are made, because making a file also renews the
        // date of its directory. The stamp comes last and is thus an hour newer than everything it
        // is compared with. It is first written under a .new name and then moved into place.
        const std::string prepare =
            "mkdir -p src content/node_modules build && touch src/game.cpp content/texts.js "
            "packages.txt && touch -d '-1 hour' src/* content/* content/node_modules . src "
            "content packages.txt && source \"$2\"/tools/setup.sh && start_stamp build/.play-built && "
            "mv build/.play-built.new build/.play-built && ";
        // The change is the last link of the && chain, so it happens only to a tree that was fully
        // prepared, and its own failure shows in the exit code.
        const Process::Result made =
            Process({"bash", "-c", "cd \"$1\" && " + prepare + change, "change", tree.getPath(), PROJECT_SOURCE})
                .finish();
        ASSERT_EQ(made.exitCode, 0) << change << made.output;
        // The shell's 0 means yes, it has changed. Asking for exactly 1 otherwise keeps an error,
        // such as 127 for an unknown function, from passing as "unchanged".
        EXPECT_EQ(runShared(tree.getPath(), "has_changed_since", {"build/.play-built"}).exitCode, changes ? 0 : 1)
            << change;
    }
}

TEST(ScriptsTest, PlayRefusesWhatTheGameWouldRefuseInTheGamesWords)
{
    // The last size takes both ends of the allowed range, 120 and 8192.
    const std::vector<std::string> accepted[] = {
        {}, {"--mute"}, {"--profile", "/tmp/x", "--size", "720x1560"}, {"--size", "120x8192"}};
    for (const auto& options : accepted)
        EXPECT_EQ(runShared(PROJECT_SOURCE, "check_game_options", options).exitCode, 0)
            << testing::PrintToString(options);
    // The codes come from the game itself, so a language that the game learns and the script does
    // not know fails here.
    for (const std::string_view code : QVLanguageHelper::getDeviceCodes())
        EXPECT_EQ(runShared(PROJECT_SOURCE, "check_game_options", {"--language", std::string(code)}).exitCode, 0)
            << code;

    // An option followed by another option counts as lacking its value, as in --profile --mute.
    // 8193 is one past the limit, and 720x1280x has a valid size with something after it. The list
    // of languages is written out, so it must be changed here along with the game's.
    const std::pair<std::vector<std::string>, std::string> refused[] = {
        {{"--bogus"}, "unknown option --bogus (try --help)"},
        {{"--mute", "--language"}, "--language needs a value"},
        {{"--profile", "--mute"}, "--profile needs a value"},
        {{"--size", "10x10"}, "not a size such as 720x1280, each side from 120 to 8192: 10x10"},
        {{"--size", "720x8193"}, "not a size such as 720x1280, each side from 120 to 8192: 720x8193"},
        {{"--size", "720x1280x"}, "not a size such as 720x1280, each side from 120 to 8192: 720x1280x"},
        {{"--language", "xx"},
         "not a language of the game: xx (it speaks en zh zh-Hant ru pt de fr es pl it nl ja ko vi)"},
        {{"--language", "zh_TW"},
         "not a language of the game: zh_TW (it speaks en zh zh-Hant ru pt de fr es pl it nl ja ko vi)"},
    };
    for (const auto& [options, problem] : refused) {
        const Process::Result result = runShared(PROJECT_SOURCE, "check_game_options", options);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.output, "play: " + problem + "\n");
        // Only these two options have a parser that can be called directly. The other refusals,
        // such as --mute followed by a bare --language, are checked against the script alone.
        if (options.size() == 2 && (options[0] == "--size" || options[0] == "--language")) {
            EXPECT_EQ(gameRefusal(options[0], options[1]), problem);
        }
    }
}

TEST(ScriptsTest, PlayAndTheGameTakeTheOptionsThatTheHelpLists)
{
    const std::vector<std::vector<std::string>> options = listedOptions();
    // Without this, a help file that is missing or laid out differently would give an empty list,
    // and the loop would pass without checking anything.
    ASSERT_GE(options.size(), 4u);
    const drive::TemporaryFolder home;
    for (std::vector<std::string> option : options) {
        // DIR is the one placeholder that is replaced. Every other example value in the help is
        // used as it stands, so it has to be one that the script and the game accept.
        if (option.size() > 1 && option[1] == "DIR")
            option[1] = home.getPath();
        EXPECT_EQ(runShared(PROJECT_SOURCE, "check_game_options", option).exitCode, 0) << option[0];
        // Past the options, the game looks for a display.
        option.insert(option.begin(), {"env", "-i", "HOME=" + home.getPath(), Process::built("redudavuv")});
        // Four words were put in front, so the option's name is now at index 4. Reaching the
        // search for a display proves that the game took the option; the empty environment makes
        // sure that it finds none.
        EXPECT_THAT(Process(option).finish().output, HasSubstr("no display")) << option[4];
    }
}

// At once: before any package is looked for or installed, and before anything is built.
TEST(ScriptsTest, PlayAnswersHelpOnAFreshCloneAtOnceAndAsTheGameDoes)
{
    const FreshClone clone;
    clone.watchForWork();
    // The default folder in the help depends on these variables: HOME alone, an absolute
    // XDG_DATA_HOME, a relative one, and neither. The trailing slashes check how the paths are
    // joined.
    const std::vector<std::string> environments[] = {
        {"HOME=/home/someone"},
        {"HOME=/home/someone", "XDG_DATA_HOME=/data/"},
        {"HOME=/home/someone/", "XDG_DATA_HOME=relative/data"},
        {},
    };
    for (const auto& environment : environments) {
        // --dance is no option of the game, yet a --help after it must still be answered, with
        // exit code 0.
        const Process::Result said = clone.run({"./play", "--dance", "--help"}, false, environment);

        // The game gets the same bare environment, so both must work out the same default folder.
        std::vector<std::string> game = {"env", "-i"};
        game.insert(game.end(), environment.begin(), environment.end());
        game.insert(game.end(), {Process::built("redudavuv"), "--dance", "--help"});
        EXPECT_EQ(said.exitCode, 0);
        EXPECT_EQ(said.output, Process(game).finish().output) << testing::PrintToString(environment);
    }
    EXPECT_EQ(clone.work(), "");
    EXPECT_THAT(clone.run({"./play", "--help"}, false, environments[0]).output,
                HasSubstr("(default: /home/someone/.local/share/redudavuv)\n"));
    // The slash at the end of /data/ must not be doubled.
    EXPECT_THAT(clone.run({"./play", "--help"}, false, environments[1]).output,
                HasSubstr("(default: /data/redudavuv)\n"));
    EXPECT_FALSE(fs::exists(clone.path("build")));
}

TEST(ScriptsTest, TestAnswersHelpOnAFreshCloneAtOnceWithItsOwnText)
{
    const FreshClone clone;
    clone.watchForWork();
    for (const std::string help : {"--help", "-h"}) {
        // Options meant for ctest come first, so the script has to find the request for help
        // behind them.
        const Process::Result said = clone.run({"./test", "-R", "Skeleton", help});
        EXPECT_EQ(said.exitCode, 0) << said.output;
        // The leading line break requires the option to stand at the start of a line of its own.
        EXPECT_THAT(said.output, HasSubstr("\n  --sanitize    builds in build-sanitize/"));
        EXPECT_THAT(said.output, HasSubstr("The other options go to ctest"));
    }
    EXPECT_EQ(clone.work(), "");
    EXPECT_FALSE(fs::exists(clone.path("build")));
}

TEST(ScriptsTest, TestSaysWhatWasBuiltAndWhatFailedButNothingThatIsTheSameEachTime)
{
    // The fake cmake prints this on its standard output when it configures, and none of it may be
    // shown.
    const std::string configured = "Preset CMake variables:\n\n  CMAKE_BUILD_TYPE=\"Release\"\n\n-- Configuring done\n"
                                   "-- Generating done\n-- Build files have been written to: /c/build\n";
    // A build with only these steps did nothing, so the first case expects no line of it.
    const std::string idle = "[0/2] Re-checking globbed directories...\n[1/1] Building the content package\n"
                             "content: up to date\n";
    const std::string compiled = "[0/2] Re-checking globbed directories...\n[1/2] Building CXX object a.cpp.o\n"
                                 "a.cpp:3:1: warning: unused\n[2/2] Linking CXX executable tools_tests\n";
    // Of these two lines only the second, with the project, is expected in the output.
    const std::string header = "Internal ctest changing into directory: /c/build\nTest project /c/build\n";
    const std::string passed = "    Start 1: A.One\n1/2 Test #1: A.One ..........   Passed    0.01 sec\n";
    const std::string passedToo = "    Start 2: A.Two\n2/2 Test #2: A.Two ..........   Passed    0.02 sec\n";
    // A failed test keeps its result line, with the dots removed and the spaces squeezed to "A.Two
    // ***Failed 0.02 sec", and whatever it printed. Its Start line goes, as do both lines of a
    // passed test.
    const std::string failed = "    Start 2: A.Two\n2/2 Test #2: A.Two ..........***Failed    0.02 sec\n"
                               "a.cpp:9: Failure\n";
    const std::string allPassed =
        "\n100% tests passed, 0 tests failed out of 2\n\nTotal Test time (real) =   0.03 sec\n";
    const std::string oneFailed =
        "\n50% tests passed, 1 tests failed out of 2\n\nTotal Test time (real) =   0.03 sec\n\n"
        "The following tests FAILED:\n\t  2 - A.Two (Failed)\n";
    // The first three texts are what the fake tools print. `shown` is what must be left of them
    // after the script's own first line, and `exitCode` is what ctest ends with and ./test must
    // pass on.
    struct Case {
        std::string warning, build, tests, shown;
        int exitCode;
    };
    const Case cases[] = {
        {"", idle, header + passed + passedToo + allPassed, "Test project /c/build\n" + allPassed, 0},
        {"CMake Warning at CMakeLists.txt:3 (message):\n  warned\n", compiled, header + passed + failed + oneFailed,
         "CMake Warning at CMakeLists.txt:3 (message):\n  warned\n" + compiled + "Test project /c/build\n" +
             "2/2 Test #2: A.Two ***Failed 0.02 sec\na.cpp:9: Failure\n" + oneFailed,
         8},
    };
    for (const Case& each : cases) {
        const FreshClone clone;
        // A full run gets further than the help or the package check and needs these tools as
        // well.
        for (const std::string tool : {"awk", "nproc", "cmp", "mkdir", "touch", "mv"})
            fs::create_symlink("/usr/bin/" + tool, clone.path("bin/" + tool));
        // Now libsdl2-dev counts as installed too, so the script goes on to the build.
        clone.give("dpkg-query", "shift 3; for package; do echo installed $package; done");
        // One script plays both calls: with --build it prints the build's text, otherwise the
        // configuration on standard output and the warning on standard error. The texts arrive
        // through the environment that `run` is given, which spares quoting them inside the
        // script.
        clone.give("cmake", "if [ $1 = --build ]; then printf %s \"$BUILD\"; else echo \"$CONFIGURED\"; "
                            "printf %s \"$WARNING\" >&2; fi");
        clone.give("ctest", "printf %s \"$TESTS\"; exit \"$CODE\"");
        fs::create_directories(clone.path("content/node_modules"));
        // The two lock files are equal, so the content's packages count as installed. There is no
        // npm on this PATH to install them.
        std::ofstream(clone.path("content/package-lock.json")) << "{}";
        std::ofstream(clone.path("content/node_modules/.installed-lock.json")) << "{}";

        // As whoever owns the clone, which the build goes into.
        const Process::Result result =
            clone.run({"./test"}, true,
                      {"CONFIGURED=" + configured, "WARNING=" + each.warning, "BUILD=" + each.build,
                       "TESTS=" + each.tests, "CODE=" + std::to_string(each.exitCode)});
        EXPECT_EQ(result.exitCode, each.exitCode);
        // The comparison is exact, so any further line from the script or its tools fails the
        // test.
        EXPECT_EQ(result.output, "Building everything. The first time takes a few minutes.\n" + each.shown);
    }
}

TEST(ScriptsTest, WhatOnlyRootCanInstallIsSaidWholeToWhoeverMustRunIt)
{
    // Both failures end with this same advice, which holds the complete command to copy.
    const std::string byHand = "As root (su - gets you there), run this, then ./play again:\n"
                               "  apt-get update && apt-get install --no-install-recommends libsdl2-dev\n";
    const std::string installed = "Installing Debian packages: libsdl2-dev\n";
    // `programs` are added to the clone's bin. A case that lists no sudo runs on a system without
    // it.
    struct Case {
        const char* who;
        bool asRoot;
        std::vector<std::pair<const char*, const char*>> programs;
        int exitCode;
        std::string output;
    };
    // The fake sudo and apt-get echo their arguments, so the output shows the exact calls and
    // their order. The working sudo then runs the rest of its line, which is why each call appears
    // twice, once from each program. Root must call apt-get directly.
    const Case cases[] = {
        {"a user without sudo",
         false,
         {},
         1,
         "Installing Debian packages needs root, and there is no sudo here. " + byHand},
        {"a user whom sudo refuses",
         false,
         {{"sudo", "echo sudo refuses; exit 1"}},
         1,
         installed + "sudo refuses\nThe Debian packages could not be installed. " + byHand},
        {"a user with sudo",
         false,
         {{"sudo", "echo sudo \"$@\"; exec \"$@\""}, {"apt-get", "echo apt-get \"$@\""}},
         0,
         installed +
             "sudo apt-get update\napt-get update\n"
             "sudo env DEBIAN_FRONTEND=noninteractive apt-get install --no-install-recommends libsdl2-dev --yes\n"
             "apt-get install --no-install-recommends libsdl2-dev --yes\n"},
        {"root",
         true,
         {{"apt-get", "echo apt-get \"$@\""}},
         0,
         installed + "apt-get update\napt-get install --no-install-recommends libsdl2-dev --yes\n"},
    };
    for (const Case& each : cases) {
        // The other cases need no such check, since `run` gives up root for them.
        if (each.asRoot && geteuid() != 0)
            continue;  // only root can be root
        const FreshClone clone;
        for (const auto& [name, script] : each.programs)
            clone.give(name, script);
        // The last word becomes the shell's $0, and it is the script that the advice says to run
        // again.
        const Process::Result result =
            clone.run({"bash", "-c", "source tools/setup.sh && install_packages game", "./play"}, each.asRoot);
        EXPECT_EQ(result.exitCode, each.exitCode) << each.who;
        EXPECT_EQ(result.output, each.output) << each.who;
    }

    // Both scripts stop at once, with the package, and say which of them to run again.
    const FreshClone clone;
    // This clone has neither sudo nor libsdl2-dev. Cutting off the dot makes the test look for
    // "/play again:" or "/test again:".
    for (const std::string script : {"./play", "./test"}) {
        const Process::Result result = clone.run({script});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_THAT(result.output, HasSubstr(script.substr(1) + " again:\n  apt-get update && apt-get install "
                                                                "--no-install-recommends libsdl2-dev\n"));
        // Two lines are the message and its command; a third would mean that the script had gone
        // on or said something else.
        EXPECT_EQ(std::ranges::count(result.output, '\n'), 2) << result.output;
    }
    EXPECT_FALSE(fs::exists(clone.path("build")));
}

TEST(ScriptsTest, ABuildThatBuildsNothingSaysNothing)
{
    const std::string idle = "[0/2] Re-checking globbed directories...\n[1/1] Building the content package\n"
                             "content: up to date\n";
    // The content step is idle here, but other steps did work, so the whole text must stay,
    // including the idle step's lines.
    const std::string compiled = "[0/2] Re-checking globbed directories...\n[1/3] Building the content package\n"
                                 "content: up to date\n[2/3] Building CXX object main.cpp.o\n"
                                 "main.cpp:3:1: warning: unused\n[3/3] Linking CXX executable redudavuv\n";
    // The same single step as in the idle build, but its report is not "content: up to date", so
    // it must be shown.
    const std::string rendered = "[0/2] Re-checking globbed directories...\n[1/1] Building the content package\n"
                                 "content: 3 rendered, 0 from the cache, 400 up to date (1.2 s)\n";
    // CMake ran again, which is worth showing, but the build after it was idle. The expected text
    // is cut at the last "[1/1]" and so ends with "-- Configuring done".
    const std::string regenerated = "[0/2] Re-checking globbed directories...\n[1/2] Re-running CMake...\n"
                                    "-- Configuring done\n[1/1] Building the content package\ncontent: up to date\n";
    const std::pair<std::string, std::string> cases[] = {
        {idle, ""},
        {compiled, compiled},
        {rendered, rendered},
        {regenerated, regenerated.substr(0, regenerated.rfind("[1/1]"))},
    };
    for (const auto& [build, shown] : cases) {
        // The build's text is handed to the process as input, and `quiet_when_idle` filters it. No
        // folder is entered, so the source tree is $1 here.
        const Process::Result result =
            Process({"bash", "-c", "source \"$1\"/tools/setup.sh && quiet_when_idle", "quiet", PROJECT_SOURCE}, build)
                .finish();
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.output, shown) << build;
    }
}

}  // namespace
