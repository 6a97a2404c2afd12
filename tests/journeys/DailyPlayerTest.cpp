// A player's first days, from a fresh install, with every coin and wand accounted for.
// REDUDAVUV_DAYS=60 plays the whole two months; REDUDAVUV_SEED picks another player;
// REDUDAVUV_SHOTS=FOLDER keeps a picture of each kind of screen on each day.

#include "drive/player/DailyPlayer.h"

#include <gmock/gmock.h>

namespace {

constexpr int kUsualDays = 5;
constexpr int kFullDays = 60;

int setting(const char* name, int usual)
{
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : usual;
}

TEST(DailyPlayerTest, CoinsAndWandsAlwaysEqualWhatWasEarnedLessWhatWasSpent)
{
    const int days = setting("REDUDAVUV_DAYS", kUsualDays);
    // The mission event is running when it closes for good, on 22 June 2026.
    const int firstDay = 22 - std::clamp(days - 2, 1, 14);
    Driver driver({.clock = format("2026-06-%02dT18:00:00", firstDay),
                   .seed = static_cast<unsigned>(setting("REDUDAVUV_SEED", 1))});
    drive::DailyPlayer player(driver);

    const char* folder = std::getenv("REDUDAVUV_SHOTS");
    std::map<std::string, int> lastSeen;
    int day = 1;
    player.setWitness([&](const std::string& screen) {
        if (std::exchange(lastSeen[screen], day) != day && folder)
            driver.shot(format("%s/%02d-%s.png", folder, day, screen.c_str()));
    });
    try {
        for (; day <= days; ++day)
            player.playDay();
    } catch (const std::runtime_error& error) {
        if (folder)
            driver.shot(format("%s/failure.png", folder));
        FAIL() << error.what();
    }

    const std::map<std::string, int>& tally = player.getLedger().getTally();
    for (const auto& [entry, count] : tally)
        std::printf("%6d x %s\n", count, entry.c_str());
    EXPECT_THAT(driver.missing(), testing::IsEmpty());
    if (days < kUsualDays)
        return;
    EXPECT_LE(lastSeen["DailyMissionActivityLayer"], 22 - firstDay);
    EXPECT_EQ(lastSeen["DailyMissionLayer"], days);
    for (const char* entry : {"challenge", "mission box", "pass reward", "ranked deal", "merge", "wand used"})
        EXPECT_TRUE(tally.contains(entry)) << entry;
    if (days < kFullDays)
        return;
    for (const char* entry : {"calendar box", "season's leftovers", "lucky wheel", "wheel after a win", "theme bought",
                              "lucky theme bought", "merge piece claimed", "free coins", "mission box doubled"})
        EXPECT_TRUE(tally.contains(entry)) << entry;
}

}  // namespace
