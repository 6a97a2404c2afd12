#pragma once

#include <ctime>

namespace bench {

/// A reading of two clocks, or the span between two readings, in milliseconds.
struct Moment {
    /// The same clock in every process.
    double wall = 0;
    /// Summed over all threads of the process, the graphics driver's among them.
    double cpu = 0;

    static double read(clockid_t clock)
    {
        timespec time{};
        clock_gettime(clock, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    }
    static Moment current() { return {read(CLOCK_MONOTONIC), read(CLOCK_PROCESS_CPUTIME_ID)}; }

    Moment operator-(Moment earlier) const { return {wall - earlier.wall, cpu - earlier.cpu}; }
};

}  // namespace bench
