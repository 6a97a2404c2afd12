#include "bench/Screen.h"
#include "bench/Table.h"
#include "bench/WatchedProgram.h"
#include "bench/measures/Measures.h"
#include "gallery/Gallery.h"

#include <unistd.h>

#include <fstream>

namespace bench {
namespace {

constexpr Target kPeakMemory = Target::atMost(70, "MB over bare");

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
    constexpr int kFramesPerLook = 30;
    const double bare = barePeakMegabytes();
    Screen screen;
    int frames = 0;
    const auto drawWhatIsNew = [&] {
        if (++frames % kFramesPerLook != 0)
            return;
        screen.gather();
        screen.needsUpload() ? screen.show() : screen.discard();
    };
    for (const gallery::Scene& scene : gallery::allScenes()) {
        Driver driver({.afterFrame = drawWhatIsNew});
        scene.open(driver);
        driver.wait(scene.settleSeconds);
    }
    const double game = peakMegabytes(getpid());
    printRow("peak memory over all screens", game - bare, kPeakMemory, format("%.0f MB, bare %.0f", game, bare));
}

}  // namespace bench
