/*
 * Draws a reward as a picture and an amount in front of a light. init chooses the parts by type;
 * showLightAnimation later plays the sound, the pop and the flare, and then leaves the light in
 * its idle animation. The light may be missing, so it is tested before each use.
 */
#include "merge/pieces/MergeBonusNode.h"

#include "common_ui/Buttons.h"
#include "common_ui/Effects.h"
#include "platform/GameSound.h"
#include "toolkit/core/resolution/QVRes.h"
#include "toolkit/widgets/QVLabelSpriteFrame.h"

namespace {

const char* pictureOf(MergeBonusType type)
{
    if (type == kMergeBonusMergeMagic)
        return "MergeNewItemLayer/mergeMagic.png";
    return type == kMergeBonusMagic ? "MergeNewItemLayer/magic.png" : "MergeNewItemLayer/goldPile.png";
}

}  // namespace

bool MergeBonusNode::init(MergeBonusType type, int amount)
{
    bonusType_ = type;
    bonusNum_ = amount;
    setContentSize(resSize({135, 135}));
    setAnchorPoint(kAnchorCenter);
    light_ = addChildAt(createEffect(kMapAnimationBonusLight), getContentSize().at({0.5f, 0.53f}), -1);
    if (light_)
        light_->setScale(1.2f);
    if (type != kMergeBonusFish) {
        addChildAt(Sprite::createWithFrame(pictureOf(type)), getContentCenter());
        addAmount();
    }
    return true;
}

// Runs once, from init, so a later setBonusNum does not change the figure on show.
void MergeBonusNode::addAmount()
{
    constexpr float kWidestAmount = 156;
    auto* figure = QVLabelSpriteFrame::create(std::to_string(bonusNum_), "MergeNewItemLayer/GoldNum/");
    figure->setCharacterOffset({-2, 0});
    addChildAt(rowOf({figure}, 0, kWidestAmount), getContentSize().at(kAnchorBottom) - resPoint({0, 24}), 1);
}

void MergeBonusNode::showLightAnimation(float wait)
{
    constexpr float kRestOfFlare = 0.83f;
    // With a wait of 0.5 the flare starts at 0.5 seconds and the idle light at 1.73. The pop
    // starts from whatever scale the node has, so a caller that wants it to grow from nothing sets
    // that first.
    runAction(sequence(delay(wait), call([this] { showLightAnimation(); }), scaleTo(0.2f, 1.05f), scaleTo(0.1f, 0.97f),
                       scaleTo(0.1f, 1), delay(kRestOfFlare), call([this] { showLightDone(); })));
}

void MergeBonusNode::showLightAnimation()
{
    playSound(kSoundEffectCollectionBonus);
    if (light_)
        light_->play("active");
}

void MergeBonusNode::showLightDone()
{
    if (light_)
        light_->play("idle", true);
}
