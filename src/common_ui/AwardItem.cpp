/*
 * Shows a reward and moves it by engine actions: up out of its box, through a change of its
 * figure, and away into a gold counter. `init` must have succeeded first, since it sets the label
 * and the amount the rest rely on. Travel times follow from distance and speed.
 */
#include "common_ui/AwardItem.h"

#include "common_ui/Buttons.h"
#include "common_ui/Effects.h"
#include "common_ui/GoldSprite.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

// Points a second.
constexpr float kRiseSpeed = 1000;
constexpr float kFlightSpeed = 500;

}  // namespace

bool AwardItem::init(AwardItemType type, int amount)
{
    if (type != kAwardItemGold && type != kAwardItemMagic)
        return false;
    amount_ = amount;
    const Size size = resSize({186, 217});
    setContentSize(size);
    setAnchorPoint(kAnchorCenter);
    const Point top = size.at(kAnchorTop);

    addChildAt(loopingEffect(kGameAnimationThemeLight, "idle", 0.8f), size.at({0.5f, 0.6f}));
    Sprite* picture = Sprite::createWithFrame(type == kAwardItemGold ? "CommonResources/gold4.png" : kMagicIcon);
    addChildAt(picture, top - resPoint({0, 90}))->setScale(1.3f);
    label_ = addChildAt(plainLabel(format("+%d", amount), 72, 0, {247, 244, 26}), top - resPoint({0, 224}));
    return true;
}

// The text changes while the figure is at its largest. It is reckoned from the unchanged
// `amount_`, so a second call does not multiply twice. The whole takes `wait` plus half a second.
float AwardItem::goldNumDidChange(float wait, int multiplier)
{
    const auto multiply = [this, multiplier] { label_->setText(format("+%d", amount_ * multiplier)); };
    return label_
        ->runAction(sequence(delay(wait), scaleTo(0.15f, 1.8f), call(multiply), scaleTo(0.15f, 1), delay(0.2f)))
        ->getDuration();
}

void AwardItem::riseTo(Point place)
{
    const float seconds = getPosition().distanceTo(place) / kRiseSpeed;
    setScale(0.1f);
    runAction(sequence(spawn(sineOut(moveTo(seconds, place)), scaleTo(seconds, 1.4f)), scaleTo(0.25f, 0.9f),
                       scaleTo(0.25f, 1)));
}

// The item needs a parent, in whose space the goal is worked out. A distance of 250 points takes
// half a second.
float AwardItem::flyInto(const GoldSprite& counter)
{
    const Point goal = getParent()->convertToNodeSpace(counter.getIconWorldPosition());
    const float seconds = getPosition().distanceTo(goal) / kFlightSpeed;
    // A rise still under way would pull at the same position and scale. This must precede the new
    // action, which it would stop too.
    stopAllActions();
    runAction(sequence(spawn(jumpTo(seconds, goal, 20), scaleTo(seconds, 0.1f)), hide()));
    return seconds;
}
