/*
 * Runs the chosen measures one after another and prints their results as a table. Each runs in a
 * forked worker, so a crash or an exception in one costs its own result while the rest go on. The
 * parent waits for the worker or an ending signal, whichever comes first, and hands a signal on to
 * the worker. One signal object, made before the first fork, serves the parent and the workers.
 */
#include "bench/Table.h"
#include "bench/measures/Measures.h"
#include "desktop/CommandLine.h"
#include "drive/EndingSignals.h"
#include "drive/TemporaryFolder.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <thread>

namespace bench {
namespace {

constexpr const char* kUsage =
    R"(Measures the game against its targets, and against a bare window that draws a background and 104 cards.
A missed target is a line in the table; only a measurement that cannot be taken fails. Close other programs first.

  bench [NAME]...

  NAME    only these: launch drag busiest dialogs still home memory saving keys hints drive
)";

struct Measure {
    const char* name;
    void (*take)();
};

constexpr Measure kMeasures[] = {
    {"launch", measureFirstFrame}, {"drag", measureDrag},        {"busiest", measureBusiestScreen},
    {"dialogs", measureDialogs},   {"still", measureStillTable}, {"home", measureFrameRate},
    {"memory", measurePeakMemory}, {"saving", measureSaving},    {"keys", measureRepeatedKeys},
    {"hints", measureHints},       {"drive", measureDriveSpeed},
};

std::vector<Measure> readMeasures(desktop::CommandLine& line)
{
    std::vector<Measure> chosen;
    while (line.hasMore()) {
        const auto named = std::ranges::find_if(kMeasures, [&](Measure measure) { return line.take(measure.name); });
        if (named == std::end(kMeasures))
            line.reject();
        // The order of the words is the order of the runs, and a name given twice is measured
        // twice. Execution must not get here without a match, as the end of the table has nothing
        // to copy.
        chosen.push_back(*named);
    }
    return chosen.empty() ? std::vector(std::begin(kMeasures), std::end(kMeasures)) : chosen;
}

/// In a process of its own, which inherits neither memory nor warm caches from the others, and whose temporary
/// folders go in the given one. False when it fails. An ending signal passes on to it, and throws once it has ended.
bool takeApart(Measure measure, const std::string& temporaryFolder, drive::EndingSignals& signals)
{
    // Unwritten output would be copied into the worker and printed twice.
    std::fflush(stdout);
    const pid_t worker = fork();
    if (worker == 0) {
        setenv("TMPDIR", temporaryFolder.c_str(), true);
        int code = EXIT_SUCCESS;
        try {
            measure.take();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            code = EXIT_FAILURE;
        } catch (const drive::Stopped&) {
        }
        // _exit does not flush, so the rows still in the buffer would be lost.
        std::fflush(stdout);
        signals.endAsTaken();
        // Returning would send the worker on through the parent's loop, and its copy of the
        // temporary folder object would be destroyed a second time.
        _exit(code);
    }
    const int ended = worker > 0 ? drive::watchEnd(worker) : -1;
    if (ended < 0)
        throw std::runtime_error("cannot start a measure");
    // False means that a signal came first. After passing it on, the wait below still lets the
    // worker finish.
    if (!signals.waitFor(ended))
        kill(worker, signals.taken());
    close(ended);
    int status = 0;
    // The status is zero just for a normal exit with code 0, so a worker that crashed counts as
    // failed too.
    const bool isTaken = waitpid(worker, &status, 0) == worker && status == 0;
    signals.takeFrom(status);
    drive::EndingSignals::stopIfTaken();
    return isTaken;
}

void printConditions(bool hasDisplay)
{
    double load = 0;
    // One sample is the average over the last minute. If it cannot be had, the load stays 0.
    getloadavg(&load, 1);
    std::printf("720x1280, %s; %u cores under a load of %.1f\n\n", hasDisplay ? "in a window" : "off screen",
                std::thread::hardware_concurrency(), load);
#ifndef NDEBUG
    std::printf("This build is not optimised: its figures mean little.\n\n");
#endif
}

int measureAll(desktop::CommandLine& line, drive::EndingSignals& signals)
{
    const std::vector<Measure> measures = readMeasures(line);
    const bool hasDisplay = getenv("DISPLAY") || getenv("WAYLAND_DISPLAY");
    // Set before the workers are forked, so that they inherit it. The false keeps a driver that
    // the user has already chosen.
    if (!hasDisplay)
        setenv("SDL_VIDEODRIVER", "offscreen", false);
    printConditions(hasDisplay);
    printHeading();

    // What a measure that crashed leaves behind goes with this.
    const drive::TemporaryFolder temporary;
    bool allTaken = true;
    for (const Measure measure : measures) {
        if (!takeApart(measure, temporary.getPath(), signals)) {
            std::fprintf(stderr, "bench: could not measure \"%s\"\n", measure.name);
            // A failure changes the exit code but does not keep the later measures from running.
            allTaken = false;
        }
    }
    return allTaken ? EXIT_SUCCESS : EXIT_FAILURE;
}

int run(desktop::CommandLine& line)
{
    drive::EndingSignals signals;
    // Stays a failure when a signal cuts the measuring short.
    int code = EXIT_FAILURE;
    try {
        code = measureAll(line, signals);
    } catch (const drive::Stopped&) {
    }
    std::fflush(stdout);
    // By now measureAll has unwound, and with it the temporary folder object. Ending by the signal
    // any earlier would skip that destructor.
    signals.endAsTaken();
    return code;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv)
{
    return desktop::runProgram(argc, argv, bench::kUsage, bench::run);
}
