#pragma once

#include "bench/Moment.h"

#include <sys/types.h>

#include <string>
#include <vector>

namespace bench {

/// A program that runs in a process of its own, with the probe in it, for as long as this object lives.
class WatchedProgram {
public:
    /// The window that the game is compared with.
    static WatchedProgram bare();
    /// The desktop game, in a window of the same size.
    static WatchedProgram game(const std::string& profileFolder);

    explicit WatchedProgram(std::vector<std::string> command);
    WatchedProgram(const WatchedProgram&) = delete;
    WatchedProgram& operator=(const WatchedProgram&) = delete;
    ~WatchedProgram();

    /// Waits for the next frame, and tells how long after the start it was shown. Throws when the program has ended.
    Moment nextFrame();
    /// The frames that are shown from now until that many seconds have passed.
    std::vector<Moment> watch(double seconds);
    /// Since the start.
    Moment age() const;
    pid_t getProcess() const { return process_; }

private:
    double started_ = Moment::current().wall;
    pid_t process_ = 0;
    int frames_ = -1;
};

}  // namespace bench
