/*
 * Drives the game from a script on standard input. Options from the command line set up a driver,
 * which launches the game; then each line read is run as a command and its answer printed as one
 * line of JSON. Reading and waiting go through the ending signals, so that a signal stops the run
 * between commands, or inside one by an exception, and the driver is still taken down in order.
 * The exit status tells whether the whole script worked.
 */
#include "desktop/CommandLine.h"
#include "drive/Commands.h"
#include "drive/EndingSignals.h"

#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <optional>

namespace {

constexpr const char* kUsage =
    R"(Runs the game without a window. Reads a command a line, and answers each with a line of JSON.

  drive [--profile DIR] [--size 720x1280] [--clock 2026-03-02T12:00:00] [--seed N] [--language en]
        [--java METHOD=VALUE]...

  wait SECONDS                       run frames
  tap X Y, drag X1 Y1 X2 Y2          touch, in design points; also down X Y, move X Y, up X Y
  press WORD                         tap the button whose class, frame name or text key contains WORD
  card CODE                          tap the visible part of a card on the table, 1 to 52
  solve                              win the deal on the table, by touches alone
  back, type TEXT                    the back key; text into the focused edit box
  background, foreground             the life cycle
  clock ISO-TIME, clock +SECONDS     move the wall clock alone
  java METHOD VALUE                  set what the Java side answers
  entry NAME [ARG]...                call an exported Java entry as the Java side does, with the arguments that its
                                     signature takes (a text is a word or "in quotes"), and answer its "result":
                                     entry TaichiUserRevenue 2.5, entry videoAdsDidDismiss 1,
                                     entry postWillDismissBannerAdNotification, entry getSaveProgressState 1 "" "" "" ""
  video complete, video abandon      how the next videos end
  monkey COUNT                       random input
  shot FILE.png                      a screenshot
  tree                               what is visible, back to front: each node's class and box [x, y, w, h], and
                                     where they apply its frame, text key, text and enabled; a label's font size
                                     in points as drawn (size) and its lines as laid out (lines)
  profile, calls                     the profile; the Java calls and sounds since the last time
)";

// Splits at the first equals sign: A=b=c sets A to b=c, and A= sets it to an empty text. An
// assignment without a name is refused. A later one for the same method replaces the earlier.
void addJavaAnswer(DriverOptions& options, const std::string& assignment)
{
    const std::size_t equals = assignment.find('=');
    if (equals == 0 || equals == std::string::npos)
        throw std::runtime_error("--java takes METHOD=VALUE");
    options.java[assignment.substr(0, equals)] = assignment.substr(equals + 1);
}

DriverOptions readOptions(desktop::CommandLine& line)
{
    DriverOptions options;
    // Each turn takes one option with its value, or rejects what is next on the line.
    while (line.hasMore()) {
        if (line.take("--profile"))
            options.profile = line.value();
        else if (line.take("--size"))
            options.size = desktop::parseSize(line.value());
        else if (line.take("--clock"))
            options.clock = line.value();
        else if (line.take("--seed"))
            options.seed = desktop::parseUnsigned(line.value());
        else if (line.take("--language"))
            options.language = desktop::parseLanguage(line.value());
        else if (line.take("--java"))
            addJavaAnswer(options, line.value());
        else
            line.reject();
    }
    return options;
}

/// The commands on standard input, a line at a time, until its end or an ending signal.
class CommandInput {
public:
    explicit CommandInput(drive::EndingSignals& signals) : signals_(signals) {}

    std::optional<std::string> next()
    {
        // Checked before each line, so that after a signal the lines already read are left alone.
        while (signals_.taken() == 0) {
            // One read may bring several lines or a part of one. Whole lines are handed out first,
            // and the rest waits in the buffer for more.
            if (const std::size_t end = pending_.find('\n'); end != std::string::npos) {
                std::string line = pending_.substr(0, end);
                pending_.erase(0, end + 1);
                return line;
            }
            // A last line without a line break still counts. Taking it empties the buffer, so the
            // next call reports the end.
            if (hasEnded_)
                return pending_.empty() ? std::nullopt : std::optional(std::exchange(pending_, {}));
            // Waits for input and signals together, because a plain read could sit blocked with a
            // signal already taken.
            if (!signals_.waitFor(STDIN_FILENO))
                break;
            char chunk[4096];
            // Reads the descriptor itself and not through std::cin, whose own buffer could hold
            // lines that the wait above knows nothing of.
            const ssize_t count = read(STDIN_FILENO, chunk, sizeof chunk);
            // An interrupted or empty-handed read is tried again. Zero bytes mean the end, and
            // other errors are treated as the end too.
            if (count > 0)
                pending_.append(chunk, static_cast<std::size_t>(count));
            else
                hasEnded_ = count == 0 || (errno != EINTR && errno != EAGAIN);
        }
        return std::nullopt;
    }

private:
    drive::EndingSignals& signals_;
    std::string pending_;
    bool hasEnded_ = false;
};

int runScript(desktop::CommandLine& commandLine)
{
    // Made before the driver and outside the try block, so that it covers the launch and outlives
    // the driver.
    drive::EndingSignals signals;
    DriverOptions options = readOptions(commandLine);

    bool allWorked = true;
    // Set only when the loop has run to its end; a run that was stopped inside a command leaves it
    // false.
    bool isComplete = false;
    try {
        Driver driver(std::move(options));
        driver.launch();
        CommandInput input(signals);
        while (const std::optional<std::string> line = input.next()) {
            // A blank line gets no answer, so a caller that counts answers must not count it.
            if (line->find_first_not_of(" \t\r") == std::string::npos)
                continue;
            const drive::Answer answer = drive::runCommand(driver, *line);
            // The flush matters: a caller at the other end of a pipe may wait for this answer
            // before it sends the next command. A failed command does not end the script, but it
            // does spoil the exit status.
            std::cout << answer.json << std::endl;
            // A reader that went away ends the run: by its signal, or here where the caller ignores that.
            allWorked &= answer.ok && std::cout.good();
            if (!std::cout)
                break;
        }
        // Goes to the error stream, to keep standard output to one answer a line. Anything missing
        // also makes the run fail.
        for (const std::string& missing : driver.missing())
            std::cerr << "drive: missing " << missing << '\n';
        isComplete = allWorked && driver.missing().empty();
    } catch (const drive::Stopped&) {
    }
    // By here the try block has ended and the driver is destroyed, so its clean-up is done even if
    // this call does not return.
    signals.endAsTaken();
    return isComplete ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv)
{
    return desktop::runProgram(argc, argv, kUsage, runScript);
}
