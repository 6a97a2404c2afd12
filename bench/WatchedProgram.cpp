/*
 * Starts a program with the probe library preloaded and receives from it, through a pipe, a pair
 * of clock readings for each frame. The constructor forks, the child turns into the program, and
 * the parent keeps the reading end. Waiting for a frame also watches for an ending signal, if the
 * process handles those. The destructor kills the program and reaps it.
 */
#include "bench/WatchedProgram.h"

#include "bench/probe/Probe.h"
#include "drive/EndingSignals.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace bench {
namespace {

[[noreturn]] void becomeProgram(std::vector<std::string>& command, int frames)
{
    std::vector<char*> arguments;
    for (std::string& argument : command)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    // The pipe's own ends close on exec, but a duplicate does not inherit that flag, so this one
    // stays open in the program.
    dup2(frames, kProbeDescriptor);
    // The game takes its own signals: a kill saves its profile.
    if (const drive::EndingSignals* signals = drive::EndingSignals::current())
        pthread_sigmask(SIG_SETMASK, &signals->originalMask(), nullptr);
    setenv("LD_PRELOAD", PROBE_LIBRARY, true);
    execv(arguments.front(), arguments.data());
    // Reached if execv fails. It skips the exit handlers and buffered output copied from the
    // parent.
    _exit(EXIT_FAILURE);
}

}  // namespace

WatchedProgram WatchedProgram::bare()
{
    return WatchedProgram({BARE_PROGRAM});
}

WatchedProgram WatchedProgram::game(const std::string& profileFolder)
{
    return WatchedProgram({GAME_PROGRAM, "--size", "720x1280", "--language", "en", "--profile", profileFolder});
}

WatchedProgram::WatchedProgram(std::vector<std::string> command)
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0 || (process_ = fork()) < 0)
        throw std::runtime_error("cannot start " + command.front());
    if (process_ == 0)
        becomeProgram(command, ends[1]);
    frames_ = ends[0];
    // While the parent held a writing end, a read after the program's death would block instead of
    // reporting the end.
    close(ends[1]);
}

WatchedProgram::~WatchedProgram()
{
    kill(process_, SIGKILL);
    // SIGKILL cannot be ignored, so this wait ends, and it leaves no zombie.
    waitpid(process_, nullptr, 0);
    close(frames_);
}

Moment WatchedProgram::nextFrame()
{
    if (drive::EndingSignals* signals = drive::EndingSignals::current(); signals && !signals->waitFor(frames_))
        throw drive::Stopped();
    Moment shown;
    if (read(frames_, &shown, sizeof shown) != sizeof shown)
        throw std::runtime_error("the program has ended");
    // The subtracted moment has zero processor time, so only the wall clock is shifted to the
    // start.
    return shown - Moment{started_};
}

std::vector<Moment> WatchedProgram::watch(double seconds)
{
    const double end = age().wall + seconds * 1000;
    std::vector<Moment> frames;
    const drive::EndingSignals* signals = drive::EndingSignals::current();
    for (double left; (left = end - age().wall) > 0;) {
        // Poll ignores an entry whose descriptor is -1, which covers a process without signal
        // handling.
        pollfd files[] = {{frames_, POLLIN, 0}, {signals ? signals->file() : -1, POLLIN, 0}};
        // The cast rounds down, so 0.4 ms left would become a timeout of 0 and spin; adding one
        // waits 1 ms. A signal wakes it too, and then nextFrame throws.
        if (poll(files, 2, static_cast<int>(left) + 1) > 0)
            frames.push_back(nextFrame());
    }
    return frames;
}

Moment WatchedProgram::age() const
{
    clockid_t cpuClock{};
    clock_getcpuclockid(process_, &cpuClock);
    return {Moment::current().wall - started_, Moment::read(cpuClock)};
}

}  // namespace bench
