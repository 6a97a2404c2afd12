/*
 * Draws one level as a grey picture and, once showIconSprite is called, a smaller coloured one on
 * top.
 */
#include "merge/panel/MergeProgressItemSprite.h"

bool MergeProgressItemSprite::init(MergeItemTypes type)
{
    type_ = type;
    setContentSize({31, 31});
    setAnchorPoint(kAnchorCenter);
    addChildAt(Sprite::createWithFrame(MergeItemData::getGrayFileStr(type)), getContentCenter());
    return true;
}

void MergeProgressItemSprite::showIconSprite(bool pop)
{
    constexpr float kIconScale = 0.56f;
    // Lets a level be shown again without piling up pictures.
    removeAndClear(icon_);
    icon_ = addChildAt(Sprite::createWithFrame(MergeItemData::getBaseFileStr(type_)), getContentCenter(), 1);
    icon_->setScale(pop ? 0 : kIconScale);
    if (pop) {
        // Passes about 0.39, 0.67 and 0.53 on its way to 0.56.
        icon_->runAction(sequence(scaleTo(0.1f, 0.7f * kIconScale), scaleTo(0.1f, 1.2f * kIconScale),
                                  scaleTo(0.1f, 0.95f * kIconScale), scaleTo(0.1f, kIconScale)));
    }
}
