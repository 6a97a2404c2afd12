/*
 * Holds the rules for choosing, pricing and buying themes. It keeps no state: choices, ownership
 * and coins live in the player's profile. A caller works out the amount first, for instance with
 * priceOfMissing(), and hands it to buy(), which takes that price as given.
 */
#include "themes/shop/ThemeShop.h"

#include "platform/Notifications.h"
#include "profile/DataSource.h"
#include "profile/features/DataCfg.h"

#include <algorithm>

namespace theme_shop {

namespace {

struct Choice {
    int (GameUser::*get)() const;
    void (GameUser::*set)(int);
};

// Looked up by type minus kThemesBg, so the rows must follow the order of ThemesType.
constexpr Choice kChoices[] = {
    {&GameUser::getGameBgID, &GameUser::setGameBgID},
    {&GameUser::getCardFaceType, &GameUser::setCardFaceType},
    {&GameUser::getCardBackType, &GameUser::setCardBackType},
    {&GameUser::getGameBgEffID, &GameUser::setGameBgEffID},
    {&GameUser::getClickCardEffID, &GameUser::setClickCardEffID},
};

}  // namespace

int getChosen(ThemesType type)
{
    return (gameUser()->*kChoices[type - kThemesBg].get)();
}

void choose(Theme theme)
{
    (gameUser()->*kChoices[theme.type - kThemesBg].set)(theme.id);
}

bool isOwned(Theme theme)
{
    return gameUser()->getThemesData()->isOwned(theme.type, theme.id);
}

int listPrice(Theme theme)
{
    return ThemesData::getPrice(theme.type, theme.id);
}

// Owned themes count as 0: with prices of 100, 200 and 300 and the first one owned, the sum is
// 500. A theme listed twice is counted twice.
int priceOfMissing(const std::vector<Theme>& themes)
{
    int price = 0;
    for (const Theme theme : themes)
        price += isOwned(theme) ? 0 : listPrice(theme);
    return price;
}

// All or nothing: with 499 coins a price of 500 changes nothing, while exactly 500 is enough. The
// notification comes last, so listeners find both the coins and the ownership up to date.
bool buy(const std::vector<Theme>& themes, int price)
{
    GameUser* user = gameUser();
    if (user->getGoldCoinsNum() < price)
        return false;
    user->addGoldCoinsNum(-price);
    for (const Theme theme : themes)
        user->getThemesData()->setOwned(theme.type, theme.id);
    notifications().post(kGoldDidChanged);
    return true;
}

std::vector<Theme> eventSet(DailyMissionType event)
{
    const DailyMissionActivityCfg set = DataCfg::getDailyMissionActiviyCfg(event);
    // A negative background marks an event without a set of themes.
    if (set.background < 0)
        return {};
    return {{kThemesBg, set.background}, {kThemesCardFace, set.cardFace}, {kThemesCardBack, set.cardBack}};
}

// The cool time is a moment, not a duration: the event runs until the clock reaches it.
bool isRunning(DailyMissionType event)
{
    return event == gameUser()->getDailyMissionType() && gameUser()->getDailyMissionCoolTime() > now();
}

// An event without a set discounts nothing, as the count over an empty list is 0.
bool isDiscounted(Theme theme)
{
    const DailyMissionType event = gameUser()->getDailyMissionType();
    return isRunning(event) && std::ranges::count(eventSet(event), theme) > 0;
}

}  // namespace theme_shop
