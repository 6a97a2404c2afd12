#pragma once

// Ctrl-C, a closed terminal, a kill and a reader that went away, held back from every thread, so that a tool ends as
// it ends at the end of its work, removing what it made, and then dies of the signal all the same:
//
//     int main()
//     {
//         EndingSignals signals;           // first, before any thread starts: each inherits the mask
//         try {
//             work();                       // a driver's frames call stopIfTaken, which throws Stopped
//         } catch (const Stopped&) {
//         }
//         signals.endAsTaken();            // exits as killed by the signal, if one came
//     }
//
// A forked worker inherits the watch and notices its own signals; a program started from here gets none of it.

#include <sys/types.h>

#include <csignal>

namespace drive {

/// Thrown between frames once an ending signal has come, past all the work that is left.
struct Stopped {};

class EndingSignals {
public:
    EndingSignals();
    EndingSignals(const EndingSignals&) = delete;
    EndingSignals& operator=(const EndingSignals&) = delete;
    ~EndingSignals();

    /// The one this process holds, or null.
    static EndingSignals* current();
    /// Throws `Stopped` if the one this process holds has taken a signal.
    static void stopIfTaken();

    /// Readable once one has come.
    int file() const { return file_; }
    /// The signal that came, or 0.
    int taken();
    /// Takes the signal that ended a worker, as `waitpid` reports it, for this process's own, if it is one of them.
    void takeFrom(int workerStatus);
    /// Waits until the descriptor is readable (true) or a signal has come (false).
    bool waitFor(int descriptor);
    /// If one came, ends the process by it, as it would have ended had it not been held back.
    void endAsTaken();
    /// The mask that the process began with, for a program that it starts.
    const sigset_t& originalMask() const { return original_; }

private:
    sigset_t held_;
    sigset_t original_;
    int file_ = -1;
    int taken_ = 0;
};

/// A descriptor that becomes readable once the child has ended, or -1. The caller closes it.
int watchEnd(pid_t child);

}  // namespace drive
