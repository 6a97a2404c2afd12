#include "desktop/CommandLine.h"
#include "drive/Commands.h"

#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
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

/// Ctrl-C, a closed terminal and a kill, held back from every thread: the run notices them between frames and while
/// it waits for a command, and ends as it ends at the end of its script, which removes the profile it made.
class EndingSignals {
public:
    /// Before the game starts a thread, so that each inherits the mask.
    EndingSignals()
    {
        sigemptyset(&held_);
        for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
            // What the caller ignores, as nohup does, stays ignored.
            struct sigaction action = {};
            if (sigaction(number, nullptr, &action) == 0 && action.sa_handler != SIG_IGN)
                sigaddset(&held_, number);
        }
        pthread_sigmask(SIG_BLOCK, &held_, nullptr);
        file_ = signalfd(-1, &held_, SFD_NONBLOCK | SFD_CLOEXEC);
        if (file_ < 0)
            throw std::runtime_error("cannot watch for signals");
    }
    EndingSignals(const EndingSignals&) = delete;
    EndingSignals& operator=(const EndingSignals&) = delete;
    ~EndingSignals() { close(file_); }

    /// Readable once one has come.
    int file() const { return file_; }
    /// The signal that came, or 0.
    int taken()
    {
        signalfd_siginfo info;
        if (taken_ == 0 && read(file_, &info, sizeof info) == sizeof info)
            taken_ = static_cast<int>(info.ssi_signo);
        return taken_;
    }
    /// If one came, ends the process by it, as it would have ended had it not been held back.
    void endAsTaken()
    {
        if (taken() == 0)
            return;
        std::signal(taken_, SIG_DFL);
        raise(taken_);
        pthread_sigmask(SIG_UNBLOCK, &held_, nullptr);
    }

private:
    sigset_t held_;
    int file_ = -1;
    int taken_ = 0;
};

/// Thrown from a frame once an ending signal has come, past every command.
struct Stopped {};

/// The commands on standard input, a line at a time, until its end or an ending signal.
class CommandInput {
public:
    explicit CommandInput(EndingSignals& signals) : signals_(signals) {}

    std::optional<std::string> next()
    {
        while (signals_.taken() == 0) {
            if (const std::size_t end = pending_.find('\n'); end != std::string::npos) {
                std::string line = pending_.substr(0, end);
                pending_.erase(0, end + 1);
                return line;
            }
            if (hasEnded_)
                return pending_.empty() ? std::nullopt : std::optional(std::exchange(pending_, {}));
            pollfd files[] = {{STDIN_FILENO, POLLIN, 0}, {signals_.file(), POLLIN, 0}};
            const int ready = poll(files, 2, -1);
            hasEnded_ = ready < 0 && errno != EINTR;
            if (ready <= 0 || files[0].revents == 0)
                continue;
            char chunk[4096];
            const ssize_t count = read(STDIN_FILENO, chunk, sizeof chunk);
            if (count > 0)
                pending_.append(chunk, static_cast<std::size_t>(count));
            else
                hasEnded_ = count == 0 || (errno != EINTR && errno != EAGAIN);
        }
        return std::nullopt;
    }

private:
    EndingSignals& signals_;
    std::string pending_;
    bool hasEnded_ = false;
};

int runScript(desktop::CommandLine& commandLine)
{
    EndingSignals signals;
    DriverOptions options = readOptions(commandLine);
    options.afterFrame = [&signals] {
        if (signals.taken() != 0)
            throw Stopped();
    };

    bool allWorked = true;
    bool isComplete = false;
    try {
        Driver driver(std::move(options));
        driver.launch();
        CommandInput input(signals);
        while (const std::optional<std::string> line = input.next()) {
            if (line->find_first_not_of(" \t\r") == std::string::npos)
                continue;
            const drive::Answer answer = drive::runCommand(driver, *line);
            std::cout << answer.json << std::endl;
            allWorked &= answer.ok;
        }
        for (const std::string& missing : driver.missing())
            std::cerr << "drive: missing " << missing << '\n';
        isComplete = allWorked && driver.missing().empty();
    } catch (const Stopped&) {
    }
    signals.endAsTaken();
    return isComplete ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv)
{
    return desktop::runProgram(argc, argv, kUsage, runScript);
}
