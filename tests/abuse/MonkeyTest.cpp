/*
 * Plays one random life for each seed and turns a thrown runtime_error into a test failure with a
 * screenshot.
 */
#include "Ordeal.h"

#include "support/Scale.h"

#include <gtest/gtest.h>

namespace {

using MonkeyTest = testing::TestWithParam<int>;

TEST_P(MonkeyTest, NothingCrashesOrIsMissingAndHomeIsAlwaysReached)
{
    // Constructed outside the try block, so that the handler can still photograph the screen on
    // which the fault arose.
    Ordeal ordeal(GetParam());
    try {
        ordeal.run(scaled("ABUSE_INPUTS", 500));
    } catch (const std::runtime_error& fault) {
        const std::string picture = testing::TempDir() + format("monkey-%d.png", GetParam());
        ordeal.driver().shot(picture);
        ADD_FAILURE() << fault.what() << ": see " << picture;
    }
    std::puts(ordeal.summary().c_str());
}

const int kFirstSeed = scaled("ABUSE_SEED", 1);
INSTANTIATE_TEST_SUITE_P(, MonkeyTest, testing::Range(kFirstSeed, kFirstSeed + scaled("ABUSE_LIVES", 6)),
                         testing::PrintToStringParamName());

}  // namespace
