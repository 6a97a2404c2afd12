#pragma once

// The rules by which themes are chosen and sold, the same on every screen that sells them.

#include "profile/features/ThemesData.h"
#include "profile/features/daily/DailyMissionType.h"

#include <vector>

/// One background, card face, card back or effect.
struct Theme {
    ThemesType type = kThemesNone;
    int id = -1;

    bool operator==(const Theme&) const = default;
};

namespace theme_shop {

/// The id of that kind that the player plays with.
int getChosen(ThemesType type);
/// Writes the profile and tells no one.
void choose(Theme theme);

bool isOwned(Theme theme);
/// 0 for a free one.
int listPrice(Theme theme);
/// The sum of the list prices of those not owned.
int priceOfMissing(const std::vector<Theme>& themes);
/// 70 % off, during an item's own event.
constexpr int eventPrice(int listed)
{
    return listed * 3 / 10;
}
/// 30 % off, as the day's lucky theme.
constexpr int luckyPrice(int listed)
{
    return listed * 7 / 10;
}

/// Takes the coins, makes the themes owned and posts "GoldDidChanged". False, with nothing done, when coins are short.
bool buy(const std::vector<Theme>& themes, int price);

/// An event's background, card face and card back; empty for a type that has none.
std::vector<Theme> eventSet(DailyMissionType event);
bool isRunning(DailyMissionType event);
/// Whether it belongs to the running event's set.
bool isDiscounted(Theme theme);

}  // namespace theme_shop
