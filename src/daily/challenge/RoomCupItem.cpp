/*
 * Builds one month's place in the trophy room. A month with a cup gets it on a pedestal that
 * carries the days passed out of the month's days, with a twinkling star; a month without one gets
 * only the dark cup. Pressing the item dims it to about half until it is released.
 */
#include "daily/challenge/RoomCupItem.h"

#include "common_ui/Buttons.h"
#include "common_ui/Effects.h"
#include "daily/challenge/ChallengePage.h"
#include "profile/features/daily/DailyChallengeData.h"
#include "toolkit/core/QVRandomHelper.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

/// Where the light catches each of the four designs, by the month's remainder.
constexpr Point kSparklePlaces[] = {{0.3f, 0.35f}, {0.25f, 0.79f}, {0.48f, 0.92f}, {0.35f, 0.6f}};

}  // namespace

bool RoomCupItem::init(int year, int month, const DailyChallengeData& data)
{
    year_ = year;
    month_ = month;
    setContentSize(resSize({190, 210}));
    const Point foot = getContentSize().at(kAnchorBottom);
    // An empty name means that the month has no cup.
    const std::string picture = data.getCupNameOfDate(year, month, 0);
    Sprite* cup = addChildAt(Sprite::create(picture.empty() ? "AlertLayer/cup/darkCup.png" : picture), foot, 1);
    cup->setAnchorPoint(kAnchorBottom);
    if (picture.empty())
        return true;

    Sprite* pedestal = addChildAt(Sprite::createWithFrame("TrophyRoomLayer/pedestal.png"), foot);
    pedestal->setAnchorPoint(kAnchorBottom);
    const std::string days =
        format("%d/%d", data.getPassNumOfDate(year, month), DailyChallengeData::getMonthAllDayNum(year, month));
    pedestal->addChildAt(plainLabel(days, 30, 0, kChallengeGold), pedestal->getContentSize().at({0.5f, 0.45f}));
    // Sets the cup 8 art pixels into the pedestal's top; its higher z-order keeps it in front.
    cup->setPositionY(pedestal->getContentSize().height - resNumber(8));
    addSparkle(cup);
    return true;
}

void RoomCupItem::addSparkle(Sprite* cup)
{
    // Month 5 takes place 1, month 12 place 0.
    const Point place = cup->getContentSize().at(kSparklePlaces[month_ % std::size(kSparklePlaces)]);
    // A random wait of up to 2 seconds keeps the cups from twinkling in step.
    cup->runAfter(QVRandomHelper::randomFloatBetween(0, 2),
                  [cup, place] { cup->addChildAt(loopingEffect(kGameAnimationCupStar, "active"), place, 100); });
}

void RoomCupItem::selected()
{
    MenuItem::selected();
    setOpacity(127);
}

void RoomCupItem::unselected()
{
    MenuItem::unselected();
    setOpacity(255);
}
