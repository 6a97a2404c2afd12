// Every test program's start. A test that is interrupted (Ctrl-C, a closed terminal, a kill or a reader that went
// away) stops at its next frame and removes its folders as it does when it ends; then the program dies of the signal.

#include "drive/EndingSignals.h"

#include <gtest/gtest.h>

namespace {

/// Runs after each test has removed what it made.
class EndOnSignal : public testing::EmptyTestEventListener {
public:
    explicit EndOnSignal(drive::EndingSignals& signals) : signals_(signals) {}

    void OnTestEnd(const testing::TestInfo&) override { signals_.endAsTaken(); }

private:
    drive::EndingSignals& signals_;
};

}  // namespace

int main(int argc, char** argv)
{
    drive::EndingSignals signals;
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new EndOnSignal(signals));
    const int result = RUN_ALL_TESTS();
    signals.endAsTaken();
    return result;
}
