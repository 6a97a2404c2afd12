// The programs `drive` and `gallery`, from outside.

#include "drive/TemporaryFolder.h"
#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "support/Process.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>

namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Runs a built program to its end, with the script as its input, and gives back its output and
// exit code. A test that reads answers one by one, or sends a signal, uses Process directly.
Process::Result run(const std::string& program, std::vector<std::string> options, const std::string& script = {})
{
    options.insert(options.begin(), Process::built(program));
    return Process(options, script).finish();
}

engine::Image readPicture(const std::string& path)
{
    // A file that cannot be read is decoded as no data, so a missing picture shows up in the
    // checks on the result and not here.
    return engine::Image::decode(engine::files().read(path).value_or(""));
}

TEST(DriveTest, TheSameScriptAndSeedGiveTheSameScreenshotAndProfile)
{
    const drive::TemporaryFolder folder;
    // The deal, the win animation and the fish's ways are all drawn by chance.
    const auto play = [&](const char* seed, const std::string& name) {
        const auto shot = [&](const char* screen) { return "shot " + folder.getPath() + name + screen + ".png\n"; };
        // The script plays a deal to its win, goes home, lets the monkey loose for 30 actions and
        // ends with the profile, so the output covers the tree and the saved state as well.
        const std::string script = "wait 8\n" + shot("-table") + "solve\nwait 20\npress GameOver_Ok\nwait 8\n" +
                                   shot("-home") + "tree\nmonkey 30\n" + shot("-later") + "profile\n";
        const Process::Result result = run("drive", {"--seed", seed, "--size", "720x1560"}, script);
        // Of a long output just the last 2000 characters are shown. Without the minimum, a shorter
        // output would make the subtraction wrap round and substr throw.
        EXPECT_EQ(result.exitCode, 0) << result.output.substr(result.output.size() -
                                                              std::min<std::size_t>(result.output.size(), 2000));
        return result.output;
    };
    const std::string output = play("7", "first");
    // The fish move by chance, so finding one in the tree shows that the home picture has
    // something random in it to compare.
    EXPECT_NE(output.find("FishSprite"), std::string::npos);
    // The runs write to differently named pictures, so the answers must not repeat the names.
    // EXPECT_TRUE keeps a failure from printing both outputs in full.
    EXPECT_TRUE(output == play("7", "again"));
    play("8", "other");

    const auto pixels = [&](const std::string& name) { return readPicture(folder.getPath() + name + ".png").pixels; };
    // Two pictures that are both missing could pass for equal, so the height shows that a real one
    // was read.
    EXPECT_EQ(readPicture(folder.getPath() + "first-home.png").height, 1560);
    for (const std::string screen : {"-table", "-home", "-later"})
        EXPECT_TRUE(pixels("first" + screen) == pixels("again" + screen)) << screen;
    // A different seed has to change the picture; otherwise the equality above would say nothing
    // about the seed.
    EXPECT_FALSE(pixels("first-home") == pixels("other-home"));
}

TEST(DriveTest, ShowsTheProfileWithoutWrappersAndTheCallsOnce)
{
    Process drive({Process::built("drive")}, "profile\nbackground\ncalls\ncalls\n");
    EXPECT_THAT(drive.readLine(), AllOf(StartsWith(R"({"ok":true,"profile":{")"), Not(HasSubstr("CodingValue"))));
    // Each command is answered by one line, so the answer to background has to be read and dropped
    // before that to calls.
    drive.readLine();
    EXPECT_THAT(drive.readLine(), StartsWith(R"({"ok":true,"calls":[[")"));
    // Reading the calls empties the list, so the second command finds none.
    EXPECT_EQ(drive.readLine(), "{\"ok\":true,\"calls\":[]}\n");
}

TEST(DriveTest, TheTreeGivesALabelItsLinesAndItsSizeAsDrawn)
{
    // A first launch deals and teaches: the lesson's text wraps.
    Process drive({Process::built("drive")}, "wait 5\ntree\n");
    drive.readLine();
    const nlohmann::json nodes = nlohmann::json::parse(drive.readLine()).at("nodes");
    int labels = 0;
    bool sawWrappedText = false;
    for (const nlohmann::json& node : nodes) {
        // The two keys come together or not at all. The next line adds that a QVLabel must have
        // them, though a node of another class may have them too.
        EXPECT_EQ(node.contains("size"), node.contains("lines")) << node;
        EXPECT_TRUE(node.at("class") != "QVLabel" || node.contains("size")) << node;
        if (!node.contains("size"))
            continue;
        ++labels;
        EXPECT_GT(node.at("size").get<double>(), 5) << node;
        std::string joined;
        // Wrapping replaces a space by a line break, so the lines joined by single spaces must
        // give the whole text again.
        for (const std::string line : node.at("lines"))
            joined += (joined.empty() ? "" : " ") + line;
        EXPECT_EQ(joined, node.value("text", "")) << node;
        sawWrappedText |= node.at("lines").size() > 1;
    }
    EXPECT_GT(labels, 5);
    // Without one wrapped label, the check on joined lines would have tested nothing but single
    // lines.
    EXPECT_TRUE(sawWrappedText);
    EXPECT_EQ(drive.finish().exitCode, 0);
}

TEST(DriveTest, AnEndingSignalEndsTheRunWithoutLeavingTheProfileItMade)
{
    struct Case {
        int signal;
        const char* script;
        bool hasOwnProfile;
    };
    // Signalled in a long command, and twice while waiting on an open pipe for the next one, as a terminal makes it.
    const Case cases[] = {
        {SIGTERM, "wait 0\nwait 100000\n", false},
        {SIGINT, "wait 0\n", false},
        {SIGHUP, "background\n", true},
    };
    for (const Case& each : cases) {
        const drive::TemporaryFolder folder;
        // The program is given a temporary folder of its own, so that whatever it leaves behind
        // can be seen there.
        const std::string temporary = folder.getPath() + "tmp/", input = folder.getPath() + "input",
                          profile = folder.getPath() + "profile/";
        std::filesystem::create_directory(temporary);
        ASSERT_EQ(mkfifo(input.c_str(), 0600), 0);
        // Opened for reading and writing, the pipe does not wait for a partner. It also keeps a
        // writing end open, so the program waits for its next command instead of meeting the end
        // of its input.
        const int pipe = open(input.c_str(), O_RDWR);
        ASSERT_EQ(write(pipe, each.script, strlen(each.script)), static_cast<ssize_t>(strlen(each.script)));

        // The word after the shell's script becomes $0, here the pipe, and the rest becomes $@.
        // Both exec and env replace the running process instead of starting a child, so the signal
        // reaches drive itself.
        std::vector<std::string> command = {
            "sh", "-c", R"(exec "$@" <"$0")", input, "env", "TMPDIR=" + temporary, Process::built("drive")};
        if (each.hasOwnProfile)
            command.insert(command.end(), {"--profile", profile});
        Process drive(command);
        // The first answer shows that the program is up and reading commands, so the signal cannot
        // arrive before it has started.
        EXPECT_EQ(drive.readLine(), "{\"ok\":true}\n") << each.signal;
        drive.signal(each.signal);
        const Process::Result result = drive.finish();
        close(pipe);

        // The program has to die of the signal itself and not exit with a code of its own, so that
        // its parent can tell that it was interrupted.
        EXPECT_EQ(result.signal, each.signal) << result.output;
        EXPECT_TRUE(std::filesystem::is_empty(temporary)) << each.signal;
        // A profile folder named by the caller must survive with its files. In the other cases the
        // option is not given, so nothing may appear at that path.
        EXPECT_EQ(std::filesystem::exists(profile) && !std::filesystem::is_empty(profile), each.hasOwnProfile);
    }
}

TEST(DriveTest, EntryCallsAJavaEntryWithItsArgumentsReadByItsSignature)
{
    Process drive({Process::built("drive"), "--language", "de"},
                  "wait 5\n"
                  "entry TaichiUserRevenue 2.5\n"
                  "entry setAdPriceRV 1.25\n"
                  "entry getAdPriceRV\n"
                  "entry getLocalizedString Help_Begin_Btn Text/GameText.plist\n"
                  "entry getLocalizedString \"Help_Begin_Btn\" \"\"\n"
                  "entry didShareFailed 2 \"a \\\"quoted\\\" text\"\n"
                  "entry isChartboostEnable\n"
                  "profile\n");
    // These are the answers to wait and to the two entries that return nothing.
    for (int line = 0; line < 3; ++line)
        EXPECT_EQ(drive.readLine(), "{\"ok\":true}\n");
    EXPECT_EQ(drive.readLine(), "{\"ok\":true,\"result\":1.25}\n");
    EXPECT_EQ(drive.readLine(), "{\"ok\":true,\"result\":\"Starten\"}\n");
    EXPECT_EQ(drive.readLine(), "{\"ok\":true,\"result\":\"\"}\n");
    // An entry without a return value is answered without a result, even when its text holds
    // escaped quotes.
    EXPECT_EQ(drive.readLine(), "{\"ok\":true}\n");
    EXPECT_EQ(drive.readLine(), "{\"ok\":true,\"result\":true}\n");
    const std::string profile = drive.readLine();
    // The two numbers passed above must have reached the profile as numbers: 2.5 as the day's
    // revenue and 1.25 as the price.
    EXPECT_THAT(profile, HasSubstr(R"("OneDayRevenue":2.5)"));
    EXPECT_THAT(profile, HasSubstr(R"("m_dAdPriceRV":1.25)"));
    EXPECT_EQ(drive.finish().exitCode, 0);
}

TEST(DriveTest, AnEntryRefusesArgumentsThatItsSignatureDoesNotTake)
{
    // The error names what the entry takes and, after a colon, what is wrong with the argument.
    // For surplus arguments it ends with what the entry takes.
    const std::pair<std::string, std::string> cases[] = {
        {"entry NoSuchEntry", "there is no Java entry NoSuchEntry"},
        {"entry TaichiUserRevenue", "TaichiUserRevenue takes a number: an argument is missing"},
        {"entry TaichiUserRevenue much", "TaichiUserRevenue takes a number: not a number: much"},
        {"entry checkResetAdPrice 1.5", "checkResetAdPrice takes a whole number: not a whole number: 1.5"},
        {"entry didPressRateButton now", "didPressRateButton takes no argument"},
        {"entry videoAdsDidDismiss 1 2", "videoAdsDidDismiss takes a whole number"},
        {"entry getSaveProgressState 7 a b c", "getSaveProgressState takes a whole number, a text, a text, a text, a "
                                               "text: an argument is missing"},
        {"entry didShareFailed 1 \"open",
         "didShareFailed takes a whole number, a text: a text lacks its closing quote"},
    };
    for (const auto& [line, error] : cases) {
        // A refused command makes the whole run exit with 1, so each case gets a process of its
        // own to show that it does so alone.
        Process drive({Process::built("drive")}, line + "\n");
        // None of the messages holds a quote or a backslash, so they can be put into the expected
        // JSON as they are.
        EXPECT_EQ(drive.readLine(), R"({"ok":false,"error":")" + error + "\"}\n") << line;
        EXPECT_EQ(drive.finish().exitCode, 1);
    }
}

TEST(DriveTest, ABadCommandIsAnsweredAndFailsTheRunWhichGoesOn)
{
    // Besides unknown commands and wrong arguments, the list has a picture path below /dev/null,
    // which is no folder, and two bytes that are not valid UTF-8 and would break the JSON if they
    // were copied into it.
    for (const std::string line : {"dance", "tap 1", "tap 1 2 3", "tap 1 nan", "wait -1", "press NoSuchButton",
                                   "type x", "clock noon", "video pause", "shot /dev/null/x.png", "\xff\xfe"}) {
        Process drive({Process::built("drive")}, line + "\nwait 0\n");
        EXPECT_THAT(drive.readLine(), StartsWith(R"({"ok":false,"error":")")) << line;
        // The good command after the bad one must still be answered, yet it does not bring the
        // exit code back to 0.
        EXPECT_EQ(drive.readLine(), "{\"ok\":true}\n");
        EXPECT_EQ(drive.finish().exitCode, 1);
    }
}

TEST(DriveTest, ABadOptionIsOneLine)
{
    const std::vector<std::string> cases[] = {{"--fast"},          {"--seed", "x"},     {"--size", "0x0"},
                                              {"--java", "no"},    {"--clock", "noon"}, {"--language"},
                                              {"--language", "xx"}};
    for (const auto& options : cases) {
        const Process::Result result = run("drive", options);
        EXPECT_EQ(result.exitCode, 1) << options[0];
        // One line means a plain message, without a usage text or a stack trace around it.
        EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
    }
}

TEST(ToolsTest, EveryToolAnswersAMistakeInOneLine)
{
    const std::vector<std::string> cases[] = {
        {"gallery", "--fast"}, {"gallery"}, {"archive"},        {"archive", "dance", "x"},
        {"archive", "read"},   {"deals"},   {"deals", "dance"}, {"deals", "generate", "--seed", "x"},
        {"bench", "dance"},
    };
    // The command is copied, because its first word, the program, is taken off and the table
    // itself is constant.
    for (auto command : cases) {
        const std::string program = command.front();
        command.erase(command.begin());
        const Process::Result result = run(program, command);
        EXPECT_NE(result.exitCode, 0) << program << ' ' << result.output;
        EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
        // The message opens with the name of the tool, so that in a longer script one can tell
        // which of them complained.
        EXPECT_THAT(result.output, StartsWith(program + ": ")) << result.output;
    }
}

TEST(GalleryTest, WritesBothLayoutsAContactSheetAndTheTextsOfEachView)
{
    const drive::TemporaryFolder folder;
    const Process::Result result = run("gallery", {folder.getPath(), "--only", "widgets-labels"});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    // The short and the tall layout differ in the height of their pictures, which also shows that
    // both files could be read.
    EXPECT_EQ(readPicture(folder.getPath() + "widgets-labels-short.png").height, 1280);
    EXPECT_EQ(readPicture(folder.getPath() + "widgets-labels-tall.png").height, 1560);
    EXPECT_FALSE(readPicture(folder.getPath() + "sheet-1.png").isEmpty());
    // A name that matches no scene is an error and not an empty gallery, so a misspelt name does
    // not pass unnoticed.
    EXPECT_EQ(run("gallery", {folder.getPath(), "--only", "no-such-scene"}).exitCode, 1);

    // A title, one text at five sizes, and a word underlined, outlined, shadowed (which draws its letters twice) and
    // in a bitmap font, whose label takes the key of the node that holds it. Figures drawn from pictures are no text.
    const std::string texts = engine::files().read(folder.getPath() + "texts.json").value_or("");
    const nlohmann::json views = nlohmann::json::parse(texts);
    ASSERT_EQ(views.size(), 2u) << texts;
    for (const char* layout : {"short", "tall"}) {
        const nlohmann::json& labels = views.at(std::string("widgets-labels-") + layout);
        // One title, five sizes of one text and four decorated words make ten. A shadowed word
        // counted twice, or a figure taken for text, would change the number.
        ASSERT_EQ(labels.size(), 10u) << labels;
        EXPECT_EQ(labels[0], nlohmann::json::parse(
                                 R"({"key": "SetLaley_Des_HowToPlay", "lines": ["How to Play"], "size": 43.8})"));
        const double sizes[] = {23.8, 21.9, 20, 18.1, 15};  // the art's sizes in points
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(labels[1 + i],
                      nlohmann::json(
                          {{"key", "Shop_Des_NotEnoughCoins"}, {"lines", {"Not enough coins"}}, {"size", sizes[i]}}));
        for (int i = 6; i < 10; ++i)
            EXPECT_EQ(labels[i].at("key"), "GameOverLayer_Des_Reward") << labels[i];
    }

    // Without pictures, the same bytes again.
    const drive::TemporaryFolder checked;
    EXPECT_EQ(run("gallery", {checked.getPath(), "--only", "widgets-labels", "--check-only"}).exitCode, 0);
    // The texts must be the same whether or not pictures are written, so a quick check can stand
    // in for a full run when only the texts matter.
    EXPECT_EQ(engine::files().read(checked.getPath() + "texts.json"), texts);
    // A count of 1 means that texts.json is alone in the folder and no picture was written beside
    // it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(checked.getPath()), {}), 1);
}

}  // namespace
