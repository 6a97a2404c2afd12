/*
 * Draws the bar as one nine-slice whose size is worked out anew from the percentage. init() finds
 * the part of the picture that may stretch, then setProgressFlipX() pins the bar to its starting
 * edge and has setProgressPercentage() size it.
 */
#include "toolkit/widgets/QVProgressSprite.h"

#include "toolkit/core/QVResourcesManager.h"

QVProgressSprite* QVProgressSprite::create(const std::string& file, Rect capRect, bool keepCaps, QVProgressType type)
{
    const Sprite* picture = QVResourcesManager::sharedDataSource()->createAutoRelSp(file);
    return picture ? make<QVProgressSprite>(picture->getFrame(), capRect, keepCaps, type) : nullptr;
}

bool QVProgressSprite::init(SpriteFrame* picture, Rect capRect, bool keepCaps, QVProgressType type)
{
    if (!picture)
        return false;
    capRect_ = capRect;
    keepCaps_ = keepCaps;
    type_ = type;
    const Size size = picture->getSize();
    setContentSize(size);
    setAnchorPoint(kAnchorCenter);

    // A full bar may be far longer than its picture: only what lies between the picture's ends can stretch.
    const Rect betweenEnds{capRect.origin, {size.width - 2 * capRect.left(), size.height - 2 * capRect.bottom()}};
    // With a picture 30 wide, ends of 10 and a capRect 180 long, the part from 10 to 20 is what
    // stretches.
    bar_ = addChild(NineSlice::createWithFrame(picture, capRect.intersection(betweenEnds)));
    // Gives the bar its first anchor, position and size, so bar_ and the content size must be set
    // by now.
    setProgressFlipX(false);
    return true;
}

void QVProgressSprite::setProgressPercentage(float percentage)
{
    percentage_ = std::clamp(percentage, 0.0f, 1.0f);
    // Ends of 10 and a capRect 180 long give 2 * 10 + 180 * 0.5 = 110 at one half.
    const Point length = capRect_.origin * 2 + capRect_.size.at({percentage_, percentage_});
    if (percentage_ == 0 && !keepCaps_)
        bar_->setContentSize({});
    else if (isVertical())
        bar_->setContentSize({getContentSize().width, length.y});
    else
        bar_->setContentSize({length.x, getContentSize().height});
}

void QVProgressSprite::setProgressFlipX(bool flipped)
{
    flipped_ = flipped;
    bar_->setAnchorPoint(startingEdge());
    bar_->setPosition(getContentSize().at(startingEdge()));
    setProgressPercentage(percentage_);
}

Point QVProgressSprite::startingEdge() const
{
    if (isVertical())
        return type_ == kQVProgressTopToBottom ? kAnchorTop : kAnchorBottom;
    // A flip reverses the type: right to left, once flipped, starts at the left.
    return (type_ == kQVProgressRightToLeft) != flipped_ ? kAnchorRight : kAnchorLeft;
}
