#pragma once

/// The seasonal mission events. Each brings a set of themes.
enum DailyMissionType : int {
    kDailyMissionNone = 0,
    kDailyMissionFatherDay = 1,
    kDailyMissionSummerDay = 2,
    kDailyMissionAnniversary = 3,
    kDailyMissionMapleSeason = 4,
    kDailyMissionAllSaintsDay = 5,
    kDailyMissionThanksgivingDay = 6,
    kDailyMissionChristmas = 7,
    kDailyMissionValentine = 8,
    kDailyMissionSpringDay = 9,
    kDailyMissionMotherDay = 10,
};
