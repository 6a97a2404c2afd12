// Ctrl-C, a closed terminal, a kill and a reader that went away end each tool and test program as the end of its work
// does: what it made in the temporary folder goes, and it still dies of the signal.

#include "drive/TemporaryFolder.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"
#include "support/Process.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <iostream>
#include <thread>

namespace {

/// Far beyond what a start takes, even under the sanitizers on a loaded machine.
constexpr auto kLongestStart = std::chrono::minutes(5);
/// In game time: far beyond what the tests below wait.
constexpr int kLongestSeconds = 3600;

/// The command in a shell that closes standard input if asked, with its temporary folders in the given one.
std::vector<std::string> inFolder(const std::string& temporary, const std::vector<std::string>& command,
                                  bool closesInput = false)
{
    std::vector<std::string> line = {"sh", "-c",  closesInput ? R"(exec "$@" <&-)" : R"(exec "$@")",
                                     "sh", "env", "TMPDIR=" + temporary};
    line.insert(line.end(), command.begin(), command.end());
    return line;
}

/// Until something is in the folder; false when nothing came within the limit.
bool waitForAnything(const std::string& folder)
{
    const auto limit = std::chrono::steady_clock::now() + kLongestStart;
    while (std::filesystem::is_empty(folder)) {
        if (std::chrono::steady_clock::now() > limit)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

/// Signals it, or for SIGPIPE goes away as a reader does.
Process::Result endBy(Process& program, int signal)
{
    if (signal == SIGPIPE)
        program.closeOutput();
    else
        program.signal(signal);
    return program.finish();
}

TEST(EndingSignalsTest, DriveWithAStandardStreamClosedEndsAndLeavesNothing)
{
    struct Case {
        const char* redirection;
        const char* script;
    };
    // With no input it is an empty script. Without a reader or a place for errors the answers and faults go nowhere;
    // they never go into a file that the game opened in their place.
    const Case cases[] = {
        {"<&-", ""},
        {">&-", "wait 1\nbackground\nprofile\n"},
        {"2>&-", "wait 1\nbackground\n"},
        {"<&- >&- 2>&-", ""},
    };
    for (const Case& each : cases) {
        const drive::TemporaryFolder folder;
        const Process::Result result = Process({"sh", "-c", std::string(R"(exec "$@" )") + each.redirection, "sh",
                                                "env", "TMPDIR=" + folder.getPath(), Process::built("drive")},
                                               each.script)
                                           .finish();
        EXPECT_EQ(result.exitCode, 0) << each.redirection << result.output;
        EXPECT_TRUE(std::filesystem::is_empty(folder.getPath())) << each.redirection;
    }
}

TEST(EndingSignalsTest, DriveEndsWhenItsReaderGoesAway)
{
    // More answers than a pipe holds: one of them finds the reader gone.
    std::string script;
    for (int line = 0; line < 100000; ++line)
        script += "wait 0\n";
    struct Case {
        const char* shell;
        int signal;
        int exitCode;
    };
    // A caller that ignores the signal, as some do, gets a failed run all the same.
    const Case cases[] = {{R"(exec "$@")", SIGPIPE, -1}, {R"(trap "" PIPE; exec "$@")", 0, 1}};
    for (const Case& each : cases) {
        const drive::TemporaryFolder folder;
        Process drive({"sh", "-c", each.shell, "sh", "env", "TMPDIR=" + folder.getPath(), Process::built("drive")},
                      script);
        EXPECT_EQ(drive.readLine(), "{\"ok\":true}\n");
        drive.closeOutput();
        const Process::Result result = drive.finish();
        EXPECT_EQ(result.signal, each.signal) << each.shell;
        EXPECT_EQ(result.exitCode, each.exitCode) << each.shell;
        EXPECT_TRUE(std::filesystem::is_empty(folder.getPath())) << each.shell;
    }
}

TEST(EndingSignalsTest, TheGalleryAndTheBenchEndOnEachSignalAndLeaveNothing)
{
    struct Case {
        std::vector<std::string> command;
        int signal;
        bool closesInput;
    };
    // Each works in processes of its own, which make their own temporary folders.
    const std::vector<std::string> gallery = {Process::built("gallery"), "--check-only", "--only", "shell"};
    const std::vector<std::string> bench = {Process::built("bench"), "saving"};
    const Case cases[] = {
        {gallery, SIGINT, false}, {gallery, SIGTERM, true}, {gallery, SIGHUP, false}, {gallery, SIGPIPE, false},
        {bench, SIGINT, true},    {bench, SIGTERM, false},  {bench, SIGHUP, false},   {bench, SIGPIPE, true},
    };
    for (const Case& each : cases) {
        const drive::TemporaryFolder folder;
        Process program(inFolder(folder.getPath(), each.command, each.closesInput));
        ASSERT_TRUE(waitForAnything(folder.getPath())) << each.command[0];
        const Process::Result result = endBy(program, each.signal);
        EXPECT_EQ(result.signal, each.signal) << each.command[0] << ' ' << each.signal << result.output;
        EXPECT_TRUE(std::filesystem::is_empty(folder.getPath())) << each.command[0] << ' ' << each.signal;
    }
}

// Run as programs of their own by the next test, which stops them: they play until then, saying so each second.

using HeldGameTest = GameTest;
TEST_F(HeldGameTest, DISABLED_PlaysUntilStopped)
{
    launch();
    for (int second = 0; second < kLongestSeconds; ++second) {
        std::cout << "running" << std::endl;
        wait(1);
    }
}

using HeldEngineTest = EngineTest;
TEST_F(HeldEngineTest, DISABLED_RunsFramesUntilStopped)
{
    for (int second = 0; second < kLongestSeconds; ++second) {
        std::cout << "running" << std::endl;
        runFrames(60);
    }
}

TEST(EndingSignalsTest, AStoppedTestRemovesItsFolderBeforeItsProgramDies)
{
    struct Case {
        const char* test;
        int signal;
        bool closesInput;
    };
    const Case cases[] = {
        {"HeldGameTest.DISABLED_PlaysUntilStopped", SIGINT, false},
        {"HeldGameTest.DISABLED_PlaysUntilStopped", SIGTERM, true},
        {"HeldGameTest.DISABLED_PlaysUntilStopped", SIGHUP, false},
        {"HeldGameTest.DISABLED_PlaysUntilStopped", SIGPIPE, false},
        {"HeldEngineTest.DISABLED_RunsFramesUntilStopped", SIGTERM, false},
    };
    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    for (const Case& each : cases) {
        const drive::TemporaryFolder folder;
        Process program(inFolder(folder.getPath(),
                                 {self, "--gtest_also_run_disabled_tests", std::string("--gtest_filter=") + each.test},
                                 each.closesInput));
        for (std::string line; line != "running\n";)
            ASSERT_FALSE((line = program.readLine()).empty()) << each.test;
        ASSERT_FALSE(std::filesystem::is_empty(folder.getPath())) << each.test;
        const Process::Result result = endBy(program, each.signal);
        EXPECT_EQ(result.signal, each.signal) << each.test << ' ' << each.signal << result.output;
        EXPECT_TRUE(std::filesystem::is_empty(folder.getPath())) << each.test << ' ' << each.signal;
    }
}

}  // namespace
