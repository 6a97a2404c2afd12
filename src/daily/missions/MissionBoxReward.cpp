/*
 * Plays the opening of one box on a timeline: the chest starts at once, the rewards rise at 1.25 s
 * and the buttons appear at 1.8 s. The claim and video callbacks come from the owner, which then
 * calls showDoubling or awardItemFly and waits for the seconds they return. Both need the coins,
 * which exist only once the rewards have risen.
 */
#include "daily/missions/MissionBoxReward.h"

#include "common_ui/AwardItem.h"
#include "common_ui/Buttons.h"
#include "common_ui/Effects.h"
#include "common_ui/GoldSprite.h"
#include "common_ui/VideoButton.h"
#include "platform/GameSound.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

constexpr const char* kColors[] = {"yellow", "blue", "red"};
// Must stay below kOpeningTime, so that coins_ is set before a button can be pressed.
constexpr float kRewardsDelay = 1.25f;
constexpr float kOfferAttention = 15;

// Art pixels above the window's centre.
constexpr float kRewardsHeight = 240;
constexpr float kChestHeight = -110;
constexpr float kButtonsHeight = -400;

Point fromCenter(float x, float y)
{
    return windowCenter() + resPoint({x, y});
}

}  // namespace

bool MissionBoxReward::init(const MissionDress& dress, const DailyBoxCfg& box, MenuCallback claim, MenuCallback video)
{
    dress_ = dress;
    box_ = box;
    setContentSize(windowSize());
    addChest();
    coinCounter_ = addChild(GoldSprite::createInCorner(kGoldCoins), 2);
    wandCounter_ = addChild(GoldSprite::createInCorner(kGoldMagic), 2);
    addButtons(std::move(claim), std::move(video));
    runAfter(kRewardsDelay, [this] { showAwardItem(); });
    return true;
}

void MissionBoxReward::addChest()
{
    // Boxes count from 1, so box 1 is yellow and box 3 is red. Any other number would read outside
    // the array.
    const char* color = kColors[box_.box - 1];
    chest_ =
        openingEffect(kGameAnimationBoxActivity, format("active_%s", color), format("idle_%s", color), dress_.boxScale);
    addChildAt(chest_, fromCenter(0, kChestHeight));
}

void MissionBoxReward::addButtons(MenuCallback claim, MenuCallback video)
{
    menu_ = addChild(Menu::create(), 3);
    menu_->addChildAt(textButton(kBlueButtonSmall, "DailyMissionLayer_Claim", 58, std::move(claim)),
                      fromCenter(-175, kButtonsHeight));

    videoButton_ = menu_->addChildAt(VideoButton::create(videoItemSprite(), std::move(video), kOfferAttention),
                                     fromCenter(175, kButtonsHeight));

    // The menu is hidden as well as transparent until the chest has opened. show() has to come
    // before the fade, which would otherwise run unseen.
    menu_->setVisible(false);
    menu_->setOpacity(0);
    menu_->runAction(sequence(delay(kOpeningTime), show(), fadeIn(0.2f)));
}

Sprite* MissionBoxReward::videoItemSprite() const
{
    return buttonFace(kGreenButtonSmall, rowOf({Sprite::createWithFrame(kVideoIcon), dress_.sprite("x2")}, 8));
}

void MissionBoxReward::showVideoItemSprite(bool notReady)
{
    videoButton_->setLoading(notReady);
}

void MissionBoxReward::showAwardItem()
{
    playSound(kSoundEffectBoxOpen);
    // With wands, they go 140 to the left and the coins 140 to the right. Without them, wands_
    // stays null and the coins rise in the middle.
    const float spread = box_.wands > 0 ? 140 : 0;
    if (box_.wands > 0)
        wands_ = raise(AwardItem::create(kAwardItemMagic, box_.wands), -spread);
    coins_ = raise(AwardItem::create(kAwardItemGold, box_.gold), spread);
}

AwardItem* MissionBoxReward::raise(AwardItem* item, float offsetX)
{
    // Items start at the chest and in front of it, at depth 5, which leaves the doubling stamp at
    // 12 on top.
    addChildAt(item, fromCenter(0, kChestHeight), 5)->riseTo(fromCenter(offsetX, kRewardsHeight));
    return item;
}

float MissionBoxReward::showDoubling()
{
    // Equals the stamp's three steps, 0.25 + 0.1 + 0.1, and is handed to the reward figures along
    // with the factor 2.
    constexpr float kStampTime = 0.45f;
    const Point place = coins_->getPosition() + resPoint({125, 85});
    runAfter(0.15f, [this, place] { addChildAt(passingEffect(kGameAnimationNumberChange), place, 11); });
    doubled_ = addChildAt(dress_.sprite("double"), place, 12);
    doubled_->setScale(6);
    doubled_->runAction(sequence(sineIn(scaleTo(0.25f, 0.9f)), scaleTo(0.1f, 1.1f), scaleTo(0.1f, 1)));

    if (wands_)
        wands_->goldNumDidChange(kStampTime, 2);
    return coins_->goldNumDidChange(kStampTime, 2);
}

float MissionBoxReward::awardItemFly()
{
    // Disabled first, so that a second press cannot claim again during the flight.
    menu_->setEnabled(false);
    // Ends the opening sequence if it is still running, as its show and fade would work against
    // the fade-out.
    menu_->stopAllActions();
    menu_->runAction(fadeOut(0.2f));
    if (doubled_)
        doubled_->runAction(fadeOut(0.2f));
    if (chest_ && dress_.boxLeaves)
        chest_->runAction(sequence(delay(0.15f), scaleTo(0.4f, 0)));
    // The longer flight counts, and missing wands add 0. The chest's shrinking, 0.55 s in all, is
    // not part of the result.
    return std::max(wands_ ? wands_->flyInto(*wandCounter_) : 0, coins_->flyInto(*coinCounter_));
}
