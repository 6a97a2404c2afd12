/*
 * Builds the line of winnings of a deal. Each gain is a pair of icon and gold figure; an event,
 * pass or puzzle gain that is not above zero yields null instead of a pair, while the coins have a
 * pair even at 0. The event and pass amounts come from the user's current state, the chips from
 * the deal and the coins from the caller. The coin label is kept so that others can change its
 * text later.
 */
#include "dialogs/result/RewardRow.h"

#include "common_ui/Buttons.h"
#include "model/GameData.h"
#include "profile/DataSource.h"
#include "profile/features/pass/ActivityData2.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

constexpr int kWinsBeforeEvents = 8;
constexpr float kIconHeight = 72;  // art pixels

QVLabel* figure(const std::string& text)
{
    return plainLabel(text, 50, 0, kResultGold);
}

Node* item(const std::string& frame, QVLabel* amount)
{
    Sprite* icon = Sprite::createWithFrame(frame);
    // Scales the art to one common height; the lower bound of 1 avoids dividing by zero for an
    // empty frame.
    icon->setScale(resNumber(kIconHeight) / std::max(icon->getContentSize().height, 1.0f));
    return rowOf({icon, amount}, resNumber(8));
}

/// Null when nothing was gained.
Node* gain(const std::string& frame, int amount)
{
    return amount > 0 ? item(frame, figure(format("+%d", amount))) : nullptr;
}

Node* eventGain(const std::string& sheet)
{
    GameUser* user = gameUser();
    const ActivityType event = user->checkCurActivityType();
    if (user->getWinLevelNum() < kWinsBeforeEvents)
        return nullptr;
    // This event counts one spin for each deal, while the merge event below has its own amount.
    if (event == kActivitySpin)
        return gain(sheet + "SpinIcon.png", 1);
    return event == kActivityMerge ? gain("CommonResources/mergeMain1.png", user->getActivityChangeNum()) : nullptr;
}

int pendingPassKeys()
{
    const ActivityData2* pass = activityData();
    return pass->getCurActivityType() == kActivityPass ? pass->getActivityMonetaryChangeNum() : 0;
}

}  // namespace

bool RewardRow::init(const GameData& deal, int coins, const std::string& sheet)
{
    setContentSize(resSize({680, kIconHeight}));
    setAnchorPoint(kAnchorCenter);
    coinLabel_ = figure(std::to_string(coins));
    Node* items = rowOf({eventGain(sheet), gain("CommonResources/redudavuvPassHomeIcon.png", pendingPassKeys()),
                         gain(sheet + "puzzleIcon.png", deal.getTempChipNum()), item(kGoldIcon, coinLabel_)},
                        resNumber(33), resNumber(620));
    addChildAt(items, getContentCenter());

    // The figure grows to the right when it is doubled.
    coinLabel_->setPositionX(coinLabel_->getBoundingBox().left());
    // The position has just moved to the left edge, so the new anchor leaves the figure where it
    // was: 40 wide and centred at 100, it now stands at 80.
    coinLabel_->setAnchorPoint(kAnchorLeft);
    return true;
}
