/*
 * Gives each test an engine started from nothing and moves it on by hand, in frames of a sixtieth
 * of a second.
 */
#include "support/EngineTest.h"

#include "drive/EndingSignals.h"
#include "engine/input/Input.h"

#include <cstdlib>
#include <filesystem>

EngineTest::EngineTest() : folder_(std::filesystem::temp_directory_path() / "redudavuv-XXXXXX")
{
    // mkdtemp replaces the X's in place, so folder_ holds the real name from here on.
    EXPECT_NE(mkdtemp(folder_.data()), nullptr);
    folder_ += '/';
    shutdown();
    environment().random.seed(1);
    files().setWritablePath(folder_);
    files().setPackageRoot(PACKAGE_FOLDER);
    files().setSearchPaths({"768x1280", "Sound", "Font"});
    stage().showScene(Scene::create());
    runFrames(1);
}

EngineTest::~EngineTest()
{
    shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void EngineTest::runFrames(int count)
{
    for (int i = 0; i < count; ++i) {
        stage().tick(kFrame);
        drive::EndingSignals::stopIfTaken();
    }
}

void EngineTest::wait(float seconds)
{
    // Rounded, because a division that lands just under 30 would otherwise lose a frame.
    runFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

void EngineTest::tap(Point location)
{
    input().touchDown(location);
    input().touchUp(location);
    runFrames(1);
}
