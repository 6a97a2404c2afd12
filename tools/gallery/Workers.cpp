/*
 * Runs jobs in forked children, at most eight at a time, and counts those that fail. A child
 * prints its own faults and tells the parent only through its exit status; the parent sleeps in
 * `poll` until a descriptor shows that a child has ended, then reaps it and frees its slot. Once
 * an ending signal is taken no more jobs start, but the running ones are still waited for.
 */
#include "gallery/Workers.h"

#include "drive/EndingSignals.h"
#include "drive/TemporaryFolder.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <thread>
#include <utility>

namespace gallery {
namespace {

constexpr unsigned kMostWorkers = 8;
constexpr unsigned kTimeLimitSeconds = 300;

struct Worker {
    // Points into the vector given to `runJobs`, so it stays valid after the worker's entry is
    // erased.
    const Job* job;
    /// Readable once the worker has ended.
    int file;
};

[[noreturn]] void work(const Job& job, const std::string& temporaryFolder)
{
    // Nothing here handles the alarm, so a job that overruns dies of SIGALRM, which `collect`
    // reports as "took too long".
    alarm(kTimeLimitSeconds);
    setenv("TMPDIR", temporaryFolder.c_str(), true);
    std::vector<std::string> faults;
    try {
        faults = job.run();
    } catch (const std::exception& error) {
        faults = {error.what()};
    } catch (const drive::Stopped&) {
    }
    for (const std::string& fault : faults)
        std::printf("%s: %s\n", job.name.c_str(), fault.c_str());
    // `_exit` does not flush stdio, so the faults would be lost without this.
    std::fflush(stdout);
    drive::EndingSignals::current()->endAsTaken();
    _exit(faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
}

/// Waits for any worker to end, passing an ending signal on to them all. True when its job failed.
bool collect(std::map<pid_t, Worker>& running, drive::EndingSignals& signals)
{
    // The flag keeps a signal from being sent again on each turn of the loop.
    for (bool isPassedOn = false;;) {
        if (signals.taken() != 0 && !std::exchange(isPassedOn, true)) {
            for (const auto& [id, worker] : running)
                kill(id, signals.taken());
        }
        // `poll` skips a negative descriptor, so a signal already taken cannot keep waking the
        // loop.
        std::vector<pollfd> files = {{signals.taken() == 0 ? signals.file() : -1, POLLIN, 0}};
        for (const auto& [id, worker] : running)
            files.push_back({worker.file, POLLIN, 0});
        if (poll(files.data(), files.size(), -1) < 0 && errno != EINTR)
            throw std::runtime_error("cannot wait for the workers");
        const auto ended = std::ranges::find_if(running, [&](const auto& each) {
            return std::ranges::any_of(files, [&](pollfd file) { return file.fd == each.second.file && file.revents; });
        });
        // Woken by a signal rather than by a worker: go round again, to pass it on.
        if (ended == running.end())
            continue;

        int status = 0;
        waitpid(ended->first, &status, 0);
        close(ended->second.file);
        const Job& job = *ended->second.job;
        running.erase(ended);
        signals.takeFrom(status);
        // After an ending signal, workers are expected to die of it, so their deaths go
        // unreported.
        if (WIFSIGNALED(status) && signals.taken() == 0) {
            const char* cause = WTERMSIG(status) == SIGALRM ? "took too long" : strsignal(WTERMSIG(status));
            std::printf("%s: %s\n", job.name.c_str(), cause);
        }
        return status != 0;
    }
}

}  // namespace

int runJobs(const std::vector<Job>& jobs)
{
    drive::EndingSignals& signals = *drive::EndingSignals::current();
    // The workers' temporary folders go in here, so that one that crashed or hung leaves nothing behind either.
    const drive::TemporaryFolder temporary;
    // `hardware_concurrency` may return 0, which the clamp raises to 1.
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers);
    std::map<pid_t, Worker> running;
    int failures = 0;
    for (const Job& job : jobs) {
        if (running.size() == workers)
            failures += collect(running, signals);
        // A child inherits whatever is still buffered and would print it a second time.
        std::fflush(stdout);
        if (signals.taken() != 0)
            break;
        const pid_t id = fork();
        if (id == 0)
            work(job, temporary.getPath());
        const int file = id > 0 ? drive::watchEnd(id) : -1;
        if (file < 0)
            throw std::runtime_error("cannot start a worker");
        running[id] = {&job, file};
    }
    while (!running.empty())
        failures += collect(running, signals);
    drive::EndingSignals::stopIfTaken();
    return failures;
}

}  // namespace gallery
