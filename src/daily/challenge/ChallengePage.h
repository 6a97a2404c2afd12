#pragma once

#include "engine/Engine.h"
#include "toolkit/core/QVDate.h"

// What the calendar and the trophy room share.

/// The calendar begins with this year.
inline constexpr int kFirstChallengeYear = 2021;
inline constexpr char kCrownPicture[] = "AlertLayer/Daily_crown.pvr.ccz";
inline constexpr Color kChallengeGold{253, 221, 64};
inline constexpr Color kChallengeWhite{249, 246, 246};

/// Today; a clock set before the calendar's beginning counts as its first day.
QVDate* challengeToday();
/// 1 for January of the first year.
int monthNumber(int year, int month);
int presentMonthNumber();
std::string monthNameKey(int month);
/// The month as a date writes it after its day ("20 марта", "20 de marzo").
std::string monthInADateKey(int month);

/// Fills a window-sized panel with the green page, its title band and the cross.
void addChallengePage(Node* panel, Menu* menu, const std::string& titleKey, MenuCallback close);
/// The height below the title band.
float challengePageHeight();
