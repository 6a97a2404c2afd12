// A taste of what tools/fuzz/run does, without its guidance by coverage.

#include "drive/Monkey.h"
#include "fuzz/Targets.h"

#include <gtest/gtest.h>

namespace {

std::string mutated(std::string text, drive::Dice& dice)
{
    // The offset may equal the length, which find_first_of, replace and substr all accept, so an
    // edit can also append to the text, and an empty text does not throw.
    const auto somewhere = [&] { return dice.below(static_cast<int>(text.size()) + 1); };
    for (int edits = 1 + dice.below(4); edits > 0; --edits) {
        const std::string word(fuzz::words()[dice.below(static_cast<int>(fuzz::words().size()))]);
        const std::size_t at = somewhere();
        const std::size_t digit = text.find_first_of("0123456789", at);
        // An edit that finds a digit at or after its place mostly swaps it for a word, so 120 can
        // become 1, the word, and 0.
        if (digit != text.npos && dice.chance(60))
            text.replace(digit, 1, word);
        else if (dice.chance(50))
            text.replace(at, dice.below(3), word);
        else
            text.replace(at, dice.below(20), text.substr(somewhere(), dice.below(40)));
    }
    return text;
}

using ReadersTest = testing::TestWithParam<const fuzz::Target*>;

TEST_P(ReadersTest, NoMutationOfAGoodInputBreaksIt)
{
    const fuzz::Target& target = *GetParam();
    const bool savesProfiles = target.name == "archive" || target.name == "cloud";
    // The generator starts from 1 for each target, so a failing input comes up again on the next
    // run.
    std::mt19937 random(1);
    drive::Dice dice(random);
    for (const std::string& seed : target.seeds()) {
        ASSERT_NO_THROW(target.run(seed));
        for (int round = 0; round < (savesProfiles ? 20 : 2000); ++round) {
            const std::string input = mutated(seed, dice);
            ASSERT_NO_THROW(target.run(input)) << input;
        }
    }
}

// The parameters are pointers into the list that targets() returns, so that list has to outlive
// the tests.
INSTANTIATE_TEST_SUITE_P(, ReadersTest, testing::Range(fuzz::targets().data(), std::to_address(fuzz::targets().end())),
                         [](const auto& reader) { return std::string(reader.param->name); });

}  // namespace
