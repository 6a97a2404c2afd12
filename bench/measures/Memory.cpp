#include "bench/Screen.h"
#include "bench/Table.h"
#include "bench/WatchedProgram.h"
#include "bench/measures/Measures.h"
#include "drive/player/DailyPlayer.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace bench {
namespace {

constexpr Target kPeakMemory = Target::atMost(70, "MB over bare");

constexpr int kDays = 60;
/// Often enough to catch every picture that shows for half a second.
constexpr int kFramesPerLook = 30;
constexpr int kLooksPerDrawing = 100;

/// The most of the process that has been in memory at once.
double peakMegabytes(pid_t process)
{
    std::ifstream status(format("/proc/%d/status", process));
    for (std::string word; status >> word;) {
        if (double kibibytes = 0; word == "VmHWM:" && status >> kibibytes)
            return kibibytes * 1024 / 1e6;
    }
    throw std::runtime_error("the system does not tell a process's peak memory");
}

/// The peak of this process, leaving out the player's searches for a winning line: the driver's own work, which no
/// player carries, and which can take more memory than the game.
class GamePeak {
public:
    /// Before a search: what the game has reached so far counts.
    void takeIn() { peak_ = std::max(peak_, peakMegabytes(getpid())); }

    /// After one: the heap gives back what the search held, and the process's peak starts again from what is left.
    void leaveOutSearch()
    {
        malloc_trim(0);
        std::ofstream marks("/proc/self/clear_refs");
        if (!(marks << "5" << std::flush))
            throw std::runtime_error("the system does not let a process start its peak memory anew");
    }

    double get()
    {
        takeIn();
        return peak_;
    }

private:
    double peak_ = 0;
};

double barePeakMegabytes()
{
    WatchedProgram bare = WatchedProgram::bare();
    bare.nextFrame();
    bare.watch(0.5);
    return peakMegabytes(bare.getProcess());
}

}  // namespace

void measurePeakMemory()
{
    const double bare = barePeakMegabytes();
    Screen screen;
    // It is handing the textures over that takes memory; rasterising them every time would only take minutes.
    const auto look = [&screen, frame = 0]() mutable {
        if (++frame % kFramesPerLook != 0)
            return;
        screen.gather();
        frame % (kFramesPerLook * kLooksPerDrawing) == 0 ? screen.show() : screen.upload();
    };
    GamePeak peak;
    Driver driver({.clock = "2026-06-08T18:00:00",
                   .afterFrame = look,
                   .beforeSearch = [&peak] { peak.takeIn(); },
                   .afterSearch = [&peak] { peak.leaveOutSearch(); }});
    drive::DailyPlayer player(driver);
    for (int day = 0; day < kDays; ++day) {
        player.playDay();
    }
    const double game = peak.get();
    printRow("peak memory over 60 days", game - bare, kPeakMemory, format("%.0f MB, bare %.0f", game, bare));
}

}  // namespace bench
