#pragma once

#include <functional>
#include <string>
#include <vector>

namespace gallery {

struct Job {
    std::string name;
    /// Returns what it found wrong, a line each.
    std::function<std::vector<std::string>()> run;
};

/// Runs each job in a process of its own, several at once, so that a crash or a hang fails that job alone.
/// Prints the faults under their jobs' names, and returns how many jobs had any. Needs the process to hold the ending
/// signals: one passes on to the workers, and once they have all ended it throws `drive::Stopped`.
int runJobs(const std::vector<Job>& jobs);

}  // namespace gallery
