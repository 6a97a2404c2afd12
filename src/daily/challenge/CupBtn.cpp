/*
 * Draws the cup count on a button, with a mark that starts hidden. The month total is read once at
 * creation, so it does not move while the button lives.
 */
#include "daily/challenge/CupBtn.h"

#include "common_ui/Buttons.h"
#include "daily/challenge/ChallengePage.h"
#include "toolkit/core/resolution/QVRes.h"

bool CupBtn::init(MenuCallback callback)
{
    if (!QVMenuItemNormalSprite::init(Sprite::createWithFrame("DailyChallengeLayer/cupBg.png"), std::move(callback)))
        return false;
    months_ = presentMonthNumber();
    const Size size = getContentSize();
    count_ = addChildAt(plainLabel("", 30, 84, kChallengeGold), {size.width / 2, resNumber(20)}, 1);
    newMark_ = addChildAt(Sprite::createWithFrame("CommonResources/New.png"), size.at({0.88f, 0.9f}), 1000);
    // Prints `months_`, so that must be set before; in March 2022 the label starts as "0/15".
    updatePassNum(0);
    hiddenNewSprite();
    return true;
}

void CupBtn::updatePassNum(int cups)
{
    count_->setPlainText(format("%d/%d", cups, months_));
}
