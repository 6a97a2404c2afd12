/*
 * Draws a guide's words in a bubble with a tail, springs it open and takes it away again.
 */
#include "merge/guide/GuideSprite.h"

#include "common_ui/Buttons.h"
#include "platform/GameSound.h"
#include "toolkit/core/resolution/QVRes.h"

void GuideSprite::showTextBgSprite()
{
    hiddenText();
    bubble_ = addChildAt(NineSlice::createWithFrame("CommonResources/TipBg.png"), resPoint({0, 22}));
    bubble_->setContentSize(resSize({540, 210}));
    bubble_->setAnchorPoint(kAnchorBottom);
    Sprite* tail = Sprite::createWithFrame("CommonResources/TipBg1.png");
    tail->setAnchorPoint(kAnchorTop);
    // The tail's top sits 6 above the bubble's lower edge, so the two overlap.
    bubble_->addChildAt(tail, bubble_->getContentSize().at(kAnchorBottom) + resPoint({0, 6}));
}

void GuideSprite::showText(const std::string& key, float wait)
{
    constexpr Color kInk{45, 90, 135};
    if (key.empty())
        return;
    showTextBgSprite();
    bubble_->addChildAt(paragraph(key, 42, {480, 180}, kInk), bubble_->getContentCenter());
    // Unseen for the wait, it then takes half a second: up to 1.04, back to 0.98, and to rest at
    // 1.
    bubble_->setScale(0.2f);
    bubble_->setOpacity(0);
    bubble_->runAction(sequence(delay(wait), sineIn(spawn(scaleTo(0.3f, 1.04f), fadeIn(0.3f))), scaleTo(0.1f, 0.98f),
                                scaleTo(0.1f, 1)));
    playSound(kSoundEffectTipsShow);
}

void GuideSprite::hiddenTextAction()
{
    if (!bubble_)
        return;
    bubble_->stopAllActions();
    // The bubble is only hidden here; bubble_ still holds it until hiddenText removes it.
    bubble_->runAction(sequence(spawn(scaleTo(0.1f, 0), fadeOut(0.1f)), hide()));
}
