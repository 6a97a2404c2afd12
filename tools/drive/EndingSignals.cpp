/*
 * Turns ending signals into something a program can poll. The constructor blocks them and opens a
 * signalfd, taken() reads the first one and remembers it, and endAsTaken raises it again for real
 * once the work is wound up.
 */
#include "drive/EndingSignals.h"

#include <poll.h>
#include <pthread.h>
#include <sys/signalfd.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace drive {
namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

EndingSignals* held = nullptr;

}  // namespace

EndingSignals::EndingSignals()
{
    if (held)
        throw std::logic_error("signals are held once in a process");
    sigemptyset(&held_);
    for (const int number : kEndingSignals) {
        // What the caller ignores, as nohup does, stays ignored.
        struct sigaction action = {};
        if (sigaction(number, nullptr, &action) == 0 && action.sa_handler != SIG_IGN)
            sigaddset(&held_, number);
    }
    // Blocked before the descriptor exists, since an unblocked signal would still take its usual
    // action instead of waiting to be read.
    pthread_sigmask(SIG_BLOCK, &held_, &original_);
    file_ = signalfd(-1, &held_, SFD_NONBLOCK | SFD_CLOEXEC);
    if (file_ < 0) {
        pthread_sigmask(SIG_SETMASK, &original_, nullptr);
        throw std::runtime_error("cannot watch for signals");
    }
    held = this;
}

EndingSignals::~EndingSignals()
{
    held = nullptr;
    close(file_);
}

EndingSignals* EndingSignals::current()
{
    return held;
}

void EndingSignals::stopIfTaken()
{
    if (held && held->taken() != 0)
        throw Stopped();
}

int EndingSignals::taken()
{
    signalfd_siginfo info;
    // The read does not block: with nothing pending it fails and the result stays 0. Once a signal
    // is remembered, later ones are not read.
    if (taken_ == 0 && read(file_, &info, sizeof info) == sizeof info)
        taken_ = static_cast<int>(info.ssi_signo);
    return taken_;
}

void EndingSignals::takeFrom(int workerStatus)
{
    if (taken() == 0 && WIFSIGNALED(workerStatus) && sigismember(&held_, WTERMSIG(workerStatus)) == 1)
        taken_ = WTERMSIG(workerStatus);
}

bool EndingSignals::waitFor(int descriptor)
{
    while (taken() == 0) {
        pollfd files[] = {{descriptor, POLLIN, 0}, {file_, POLLIN, 0}};
        if (poll(files, 2, -1) < 0 && errno != EINTR)
            throw std::runtime_error("cannot wait for input");
        // Tested before the signal, so input wins when both are ready. An interrupted poll leaves
        // this at zero and the loop goes round again.
        if (files[0].revents != 0)
            return true;
    }
    return false;
}

void EndingSignals::endAsTaken()
{
    if (taken() == 0)
        return;
    std::signal(taken_, SIG_DFL);
    // Still blocked here, so it stays pending until the next line unblocks it and the default
    // action ends the process.
    raise(taken_);
    pthread_sigmask(SIG_UNBLOCK, &held_, nullptr);
}

int watchEnd(pid_t child)
{
    return static_cast<int>(syscall(SYS_pidfd_open, child, 0));
}

}  // namespace drive
