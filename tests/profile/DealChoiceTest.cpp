/*
 * Checks which level a player is dealt next, given the number of deals played, the country, the
 * mode and the test settings. Early deals follow the count, later ones are drawn from blocks of
 * levels whose unused part is kept in the profile, and a daily challenge follows from its date.
 * Most tests plant counters through a relaunch, apply settings to the loaded user, then deal and
 * read the level's number.
 */
#include "SavedProfile.h"

#include "model/GameData.h"
#include "model/levels/LevelConfig.h"

#include <set>

namespace {

class DealChoiceTest : public SavedProfileTest {
protected:
    static int next(CardPatternType pattern = kCardPatternDrawOne) { return dealNext(pattern)->getLevelConfigID(); }
};

TEST_F(DealChoiceTest, TheFirstDealsComeInOrder)
{
    struct Case {
        int played, country;
        CardPatternType pattern;
        int level;
    };
    // Draw-three levels lie 10000 higher, so 50 played gives 10050. Country 2 takes its first
    // draw-one deals 50000 higher, so 20 gives 50020 but 21 gives plain 21. With nothing played,
    // country 3 begins at 21.
    for (const Case& c : std::initializer_list<Case>{{1, 3, kCardPatternDrawOne, 1},
                                                     {50, 0, kCardPatternDrawOne, 50},
                                                     {0, 3, kCardPatternDrawOne, 21},
                                                     {5, 1, kCardPatternDrawOne, 5},
                                                     {20, 2, kCardPatternDrawOne, 50020},
                                                     {21, 2, kCardPatternDrawOne, 21},
                                                     {0, 2, kCardPatternDrawThree, 10001},
                                                     {50, 2, kCardPatternDrawThree, 10050}}) {
        relaunchWithUser({{"PlayLevelNum", c.played}, {"PlayLevelNum_3", c.played}});
        gameUser()->setCountryNum(static_cast<QVCountryNum>(c.country));
        EXPECT_EQ(next(c.pattern), c.level);
    }
    // The test setting wins over the count of 50 left by the last case.
    gameUser()->setIsTestLv(true);
    EXPECT_EQ(next(kCardPatternDrawThree), 2001);
}

TEST_F(DealChoiceTest, ABlockIsUsedUpAcrossLaunchesBeforeAnotherBegins)
{
    for (const auto& [pattern, base, pool, blockKey] :
         {std::tuple{kCardPatternDrawOne, 0, "PlayedLevelDic", "RandPlayedLevel"},
          {kCardPatternDrawThree, 10000, "PlayedCard3LevelDic", "RandCard3PlayedLevel"}}) {
        // With 51 played the player is past the deals that come in order, and levels are drawn
        // from a block of fifty.
        relaunchWithUser({{"PlayLevelNum", 51}, {"PlayLevelNum_3", 51}});
        std::set<int> dealt{next(pattern)};
        const int block = savedUser()[blockKey];
        // The pool holds what is left of the block after the first deal, so one more is the
        // block's full size.
        const std::size_t size = savedUser()[pool].size() + 1;
        // The rest of the block must now come from the saved pool.
        relaunch();
        for (std::size_t i = 1; i < size; ++i)
            dealt.insert(next(pattern));

        EXPECT_EQ(dealt.size(), size);
        EXPECT_EQ(*dealt.begin(), base + 50 * block + 1);
        // Block 2 runs from 101 to 150, or from 10101 to 10150 for draw-three. The last block is
        // shorter: block 30 ends at 1537 and not at 1550.
        EXPECT_EQ(*dealt.rbegin(), std::min(base + 50 * block + 50, base ? 10752 : 1537));
        // The pool is used up, so this deal has to open a block, and not the same one again.
        next(pattern);
        EXPECT_NE(savedUser()[blockKey], block);
    }
}

TEST_F(DealChoiceTest, AnUnknownLevelInThePoolIsPassedOver)
{
    // Of the three entries only 77 is a level that can be dealt, so it must come whichever entry
    // is drawn first.
    relaunchWithUser({{"PlayLevelNum", 51}, {"PlayedLevelDic", {{"9999", "9999"}, {"x", "x"}, {"77", "77"}}}});
    EXPECT_EQ(next(), 77);
}

TEST_F(DealChoiceTest, FittedDifficultyWaitsForAGoodRunAndSpacesHardDeals)
{
    // A run of 3.5 is just short of the 4 that starts fitted difficulty, so the count still
    // decides and gives 45.
    relaunchWithUser({{"PlayLevelNum", 45}, {"ConsecutiveNoDeadNum", 3.5}});
    gameUser()->setLevelDifficultyTest(true);
    EXPECT_EQ(next(), 45);
    EXPECT_EQ(gameUser()->getLastDiffType(), 0);

    gameUser()->setConsecutiveNoDeadNum(4);
    std::vector<int> levels, types;
    for (int i = 0; i < 200; ++i) {
        // A relaunch after every ten deals shows that the recent levels and types are remembered
        // in the profile.
        if (i % 10 == 0) {
            saved();
            relaunch();
            gameUser()->setLevelDifficultyTest(true);
        }
        const LevelConfig* config = dealNext(kCardPatternDrawOne)->getCurLevelConfig();
        EXPECT_GT(config->getLevelID(), 30);
        EXPECT_EQ(config->getLevelType(), gameUser()->getLastDiffType());
        // None of the last 20 levels may come again. `min` keeps the range inside the vector while
        // fewer have been dealt.
        EXPECT_EQ(std::count(levels.end() - std::min(i, 20), levels.end(), config->getLevelID()), 0);
        levels.push_back(config->getLevelID());
        types.push_back(config->getLevelType());
        // The window includes the deal just added, hence i + 1: at most one of any five in a row
        // is hard.
        EXPECT_LE(std::count(types.end() - std::min(i + 1, 5), types.end(), kLevelTypeHard), 1);
    }
    // Without this the limit above would also hold if no hard deal ever came.
    EXPECT_GT(std::ranges::count(types, kLevelTypeHard), 0);
    EXPECT_EQ(savedUser()["DiffTestRecentIDs"], Json(std::vector(levels.end() - 20, levels.end())));
}

TEST_F(DealChoiceTest, AReplayIsOfTheDealItselfWhateverTheSettingsAreNow)
{
    relaunchWithUser({{"PlayLevelNum", 7}, {"PlayLevelNum_3", 9}});
    gameUser()->setCountryNum(static_cast<QVCountryNum>(2));
    GameData* drawOne = dealNext(kCardPatternDrawOne);
    const GameData* drawThree = dealNext(kCardPatternDrawThree);
    gameUser()->setLevelDifficultyTest(true);

    // By now another mode has dealt and fitted difficulty is on. The replay still goes by the
    // deal's own level, 50000 + 7.
    drawOne->retryCurrentLevel();
    EXPECT_EQ(drawOne->getLevelConfigID(), 50007);
    EXPECT_EQ(drawThree->getLevelId(), 10009);
}

TEST_F(DealChoiceTest, ADayHasTheSameChallengeEverywhere)
{
    for (const char* zone : {"UTC", "America/New_York", "Australia/Sydney"}) {
        setTimeZone(zone);
        // The numbers run from 1 on 1 January 2021 to 366 and then start again. 1 July 2025 is
        // 1642 days later, and 1642 modulo 366 is 178, which gives 179. Summer time in any of the
        // zones must not shift the day.
        for (const auto& [year, month, day, number] : {std::array{2021, 1, 1, 1},
                                                       {2021, 12, 31, 365},
                                                       {2022, 1, 1, 366},
                                                       {2022, 1, 2, 1},
                                                       {2019, 1, 2, 2},
                                                       {2025, 7, 1, 179}})
            EXPECT_EQ(gameUser()->getChallengeLevelConfig(year, month, day, false)->getLevelID(), 20000 + number)
                << zone;
    }
}

TEST_F(DealChoiceTest, AChallengeKeepsItsDayThroughARetry)
{
    // February has no 31st, so a date that mixed today's day with the challenge's month would roll
    // over into March.
    clock_ += 29 * kSecondsPerDay;  // the 31st
    GameData* ordinary = dealNext(kCardPatternDrawOne);
    gameUser()->setLevelPatternType(kLevelPatternDailyChallenge);
    gameUser()->resetGameData(false);
    GameData* challenge = gameUser()->getGameData();
    challenge->cutChallengeLevel(2026, 2, 14);
    const int level = challenge->getLevelId();

    challenge->retryCurrentLevel();
    EXPECT_EQ(challenge->getLevelConfigID(), level);
    EXPECT_EQ(challenge->getChallengeDate()->getMonth(), 2);
    EXPECT_EQ(challenge->getChallengeDate()->getDay(), 14);
    // The challenge has a slot of its own, so going back to the normal mode finds the very deal
    // that was left there.
    gameUser()->setLevelPatternType(kLevelPatternNormal);
    EXPECT_EQ(gameUser()->getGameData(), ordinary);
}

}  // namespace
