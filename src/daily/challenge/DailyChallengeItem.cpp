/*
 * Shows one day as a number, with a badge under it for a day that has come. A future day leaves
 * `init` before the badge is made, so a null `badge_` marks it later on.
 */
#include "daily/challenge/DailyChallengeItem.h"

#include "common_ui/Buttons.h"
#include "daily/challenge/ChallengePage.h"
#include "daily/challenge/IconNode.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

constexpr int kFutureOpacity = 50;
constexpr Color kSelectedNumber{127, 242, 18};

}  // namespace

bool DailyChallengeItem::init(DailyChItemData* record, DailyItemType state, int day)
{
    record_ = record;
    // The record's state wins, and `state` counts only for a day without one.
    state_ = record ? record->getDailyItemType() : state;
    day_ = day;
    setContentSize(resSize({100, 86}));
    number_ = addChildAt(plainLabel(std::to_string(day), 42, 0, kChallengeWhite), getContentCenter(), 2);
    if (state_ == kDailyItemFuture) {
        number_->setOpacity(kFutureOpacity);
        setEnabled(false);
        return true;
    }
    badge_ = addChildAt(IconNode::create(state_, isNewSolve()), getContentCenter());
    // A new solve keeps its number until `showSweepAction` fades it out; an older solve shows the
    // badge alone.
    number_->setVisible(!isSolved(state_) || isNewSolve());
    return true;
}

float DailyChallengeItem::showSweepAction(float wait)
{
    if (!badge_)
        return 0;
    number_->runAction(sequence(delay(wait), fadeOut(0.2f)));
    return badge_->showSweepAction(wait);
}

void DailyChallengeItem::showSelected()
{
    // A second node here would overwrite the pointer to the first, which could then not be
    // removed.
    if (selection_)
        return;
    number_->setColor(kSelectedNumber);
    selection_ = addChildAt(Node::create(), getContentCenter(), 1);
    selection_->addChild(Sprite::createWithFrame("DailyChallengeLayer/item_selected.png"));
    Sprite* ripple = selection_->addChild(Sprite::createWithFrame("DailyChallengeLayer/item_selected1.png"));
    // Each round takes 2.06 seconds: an instant reset to 0.95, one second of growth, then the fade
    // at full size.
    ripple->runAction(
        repeatForever(sequence(spawn(scaleTo(0.01f, 0.95f), fadeIn(0.01f)), scaleTo(1, 1.15f), fadeOut(1.05f))));
}

void DailyChallengeItem::hiddenSelected()
{
    number_->setColor(kChallengeWhite);
    removeAndClear(selection_);
}
