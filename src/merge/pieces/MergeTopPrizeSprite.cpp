/*
 * A menu button that shows a prize through a replaceable skeleton. The prize number picks the
 * animation names, and displayCardAction plays the entrance and then, 1.5 s later, the loop;
 * without a skeleton it does nothing.
 */
#include "merge/pieces/MergeTopPrizeSprite.h"

#include "toolkit/core/resolution/QVRes.h"

namespace {

constexpr int kFirstFishPrize = 4001;
constexpr int kLastFishPrize = 5000;
constexpr Color kPressedTint{185, 185, 185};

}  // namespace

bool MergeTopPrizeSprite::init(MenuCallback callback, int prizeID)
{
    prizeID_ = prizeID;
    // Lets the pressed tint reach the skeleton.
    setCascadeColorEnabled(true);
    // The empty node gives the button its size, since the skeleton comes later.
    return MenuItemSprite::init(Node::create(resSize({102, 140})), nullptr, nullptr, std::move(callback));
}

void MergeTopPrizeSprite::setPrizeAnimation(Skeleton* animation)
{
    removeAndClear(animation_);
    animation_ = addChildAt(animation, getContentCenter());
}

void MergeTopPrizeSprite::displayCardAction()
{
    if (!animation_)
        return;
    const bool isFish = prizeID_ >= kFirstFishPrize && prizeID_ <= kLastFishPrize;
    // 4001 to 5000 give names such as fish4001, other numbers names such as dec5001.
    const std::string name = format(isFish ? "fish%d" : "dec%d", prizeID_);
    animation_->play(name + "_play");
    animation_->runAfter(1.5f, [animation = animation_, name] { animation->play(name + "_loop", true); });
}

void MergeTopPrizeSprite::selected()
{
    MenuItemSprite::selected();
    setColor(kPressedTint);
}

void MergeTopPrizeSprite::unselected()
{
    MenuItemSprite::unselected();
    setColor(kWhite);
}
