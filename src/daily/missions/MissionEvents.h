/*
 * Ties each mission event to the texts and the picture its notices show. The lookup goes by
 * position alone, so a new event needs its row at the place its type number gives.
 */
#pragma once

#include "profile/features/daily/DailyMissionType.h"

#include <iterator>

/// What the notices show of a mission event.
struct MissionEventLook {
    const char* titleKey;
    const char* themesKey;
    const char* themesPicture;
};

/// By `DailyMissionType`, from 1.
inline constexpr MissionEventLook kMissionEventLooks[] = {
    {"Daily_title", "NewTheme_Des", "NewThemesLayer/FatherDay.png"},
    {"SummerDay_title", "NewTheme_SummerDay", "NewThemesLayer/SummerDay.png"},
    {"Anniversary_title", "NewTheme_Anniversary", "NewThemesLayer/Anniversary.png"},
    {"MapleSeason_title", "NewTheme_MapleSeason", "NewThemesLayer/AutumnDay.png"},
    {"AllSaintsDay_title", "NewTheme_AllSaintsDay", "NewThemesLayer/AllSaintsDay.png"},
    {"ThanksgivingDay_title", "NewTheme_ThanksgivingDay", "NewThemesLayer/ThanksgivingDay.png"},
    {"Christmas_title", "NewTheme_Christmas", "NewThemesLayer/Christmas.png"},
    {"Valentine_title", "NewTheme_Valentine", "NewThemesLayer/ValentinesDay.png"},
    {"SpringDay_title", "NewTheme_SpringDay", "NewThemesLayer/SpringDay.png"},
    {"MotherDay_title", "NewTheme_MotherDay", "NewThemesLayer/MotherDay.png"},
};

/// Null for a type that is no event.
constexpr const MissionEventLook* findMissionEventLook(DailyMissionType type)
{
    // Types count from 1 and rows from 0, so type 2 reads row 1, the SummerDay one. With ten rows,
    // 0 and 11 both give null. The range is checked before the address is taken.
    return type >= 1 && type <= std::ssize(kMissionEventLooks) ? &kMissionEventLooks[type - 1] : nullptr;
}
