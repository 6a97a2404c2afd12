#include "gallery/Workers.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <thread>

namespace gallery {
namespace {

constexpr unsigned kMostWorkers = 8;
constexpr unsigned kTimeLimitSeconds = 300;

[[noreturn]] void work(const Job& job)
{
    alarm(kTimeLimitSeconds);
    std::vector<std::string> faults;
    try {
        faults = job.run();
    } catch (const std::exception& error) {
        faults = {error.what()};
    }
    for (const std::string& fault : faults)
        std::printf("%s: %s\n", job.name.c_str(), fault.c_str());
    std::fflush(stdout);
    _exit(faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
}

/// Waits for any worker to end. True when its job failed.
bool collect(std::map<pid_t, const Job*>& running)
{
    int status = 0;
    const auto ended = running.extract(wait(&status));
    if (!ended)
        throw std::runtime_error("lost track of a worker");
    if (WIFSIGNALED(status)) {
        const char* cause = WTERMSIG(status) == SIGALRM ? "took too long" : strsignal(WTERMSIG(status));
        std::printf("%s: %s\n", ended.mapped()->name.c_str(), cause);
    }
    return status != 0;
}

}  // namespace

int runJobs(const std::vector<Job>& jobs)
{
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers);
    std::map<pid_t, const Job*> running;
    int failures = 0;
    for (const Job& job : jobs) {
        if (running.size() == workers)
            failures += collect(running);
        std::fflush(stdout);
        const pid_t worker = fork();
        if (worker == 0)
            work(job);
        if (worker < 0)
            throw std::runtime_error("cannot start a worker");
        running[worker] = &job;
    }
    while (!running.empty())
        failures += collect(running);
    return failures;
}

}  // namespace gallery
