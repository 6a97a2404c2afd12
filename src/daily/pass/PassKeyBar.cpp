/*
 * Draws the keys held as digits and as a bar, beside a badge with the next level. showKeys sets a
 * count at once and countKeys runs up to one, and both go through showCount, so digits and bar
 * stay in step.
 */
#include "daily/pass/PassKeyBar.h"

#include "common_ui/Effects.h"
#include "daily/pass/PassPieces.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

constexpr Size kBarSize{260, 34};
constexpr int kCountTag = 1001;
constexpr int kSwellTag = 1002;
constexpr float kSwellTime = 0.167f;

}  // namespace

bool PassKeyBar::init()
{
    group_ = addChild(Node::create(), 4);
    group_->addChild(passSprite("menuProgressBG"))->setScale(1.6f);
    bar_ =
        group_->addChildAt(NineSlice::createWithFrame(passFrame("menuProgress")), resPoint({-kBarSize.width / 2, 0}));
    bar_->setAnchorPoint(kAnchorLeft);
    group_->addChildAt(passSprite("key"), resPoint({-166, 0}));
    group_->addChildAt(passSprite("curLv"), resPoint({168, 0}));
    keys_ = group_->addChild(passDigits("", "levelNum"));
    nextLevel_ = group_->addChildAt(passDigits("", "levelNum"), resPoint({168, 0}));
    return true;
}

void PassKeyBar::showKeys(int keys, int need)
{
    // A count still running would overwrite this value at its next step.
    stopActionsByTag(kCountTag);
    showCount(static_cast<float>(keys), need);
}

void PassKeyBar::showCount(float keys, int need)
{
    keys_->setString(format("%dA%d", static_cast<int>(keys), need));
    // 5 keys of 20 fill 65 of the 260 art pixels. need is the divisor and must be above zero.
    bar_->setContentSize(resSize({kBarSize.width * keys / static_cast<float>(need), kBarSize.height}));
}

void PassKeyBar::showNextLevel(int level)
{
    nextLevel_->setString(std::to_string(level));
}

void PassKeyBar::countKeys(int from, int to, int need, float seconds)
{
    // Ends an earlier count and shows the starting value before the new one begins.
    showKeys(from, need);
    const auto showValue = [this, need](float keys) { showCount(keys, need); };
    runAction(tween(seconds, static_cast<float>(from), static_cast<float>(to), showValue), kCountTag);
}

void PassKeyBar::celebrate(int nextLevel)
{
    // Depths 3 and 5 put one effect behind the group, which lies at 4, and one in front.
    addChild(passingEffect(kGameAnimationPassLevel, "loop"), 3);
    addChild(passingEffect(kGameAnimationPassLevel, "loop2"), 5);
    // Drops an unfinished swell together with its pending badge change; the new one brings the
    // scale back to 1.
    group_->stopActionsByTag(kSwellTag);
    group_->runAction(sequence(scaleTo(kSwellTime, 1.2f), call([this, nextLevel] { showNextLevel(nextLevel); }),
                               scaleTo(kSwellTime, 1)),
                      kSwellTag);
}
