/*
 * Runs the built archive program on a file and checks that JSON comes back unchanged, while a
 * missing file, cut JSON and damaged data end in exit code 1.
 */
#include "support/EngineTest.h"

#include "support/Process.h"

namespace {

using ArchiveToolTest = EngineTest;

TEST_F(ArchiveToolTest, ReadsWhatItWroteAndRefusesTheRest)
{
    const std::string path = folder() + "userdata.bin";
    const auto run = [&](const char* verb, const std::string& input = {}) {
        return Process({Process::built("archive"), verb, path}, input).finish();
    };
    const std::string json = "{\"scale\":1.19,\"name\":\"é\"}\n";
    EXPECT_EQ(run("read").exitCode, 1);
    EXPECT_EQ(run("write", json).exitCode, 0);
    // The refused write must leave the earlier file alone, which the next read proves.
    EXPECT_EQ(run("write", "{\"cut\":").exitCode, 1);
    EXPECT_EQ(run("read").output, json);

    Files::write(path, "damaged");
    EXPECT_EQ(run("read").exitCode, 1);
}

}  // namespace
