/*
 * Builds one wheel segment from its index: the prize and its weight come from the tables, then a
 * picture and an amount are placed about one shared point. The winning rolls are set apart from
 * this, through `setWeightRange`.
 */
#include "themes/wheels/WheelItem.h"

#include "toolkit/core/resolution/QVRes.h"
#include "toolkit/widgets/QVLabelSpriteFrame.h"

bool WheelItem::init(const std::string& framePrefix, const WheelWeights& weights, int index)
{
    // Checked first, because `bonusFit` uses the index on both tables without a check of its own.
    if (index < 0 || index >= kWheelSegmentCount)
        return false;
    framePrefix_ = framePrefix;
    index_ = index;
    bonusFit(weights);
    setAnchorPoint(kAnchorCenter);
    setContentSize(resSize({55, 200}, {62, 200}));
    // The picture's bottom edge and the amount's top edge both sit on this point.
    const Point waist{getContentCenter().x, resNumber(52)};
    initIconSprite(waist);
    initBonusLabel(waist);
    return true;
}

void WheelItem::bonusFit(const WheelWeights& weights)
{
    bonus_ = kWheelSegments[index_];
    weight_ = weights[index_];
}

void WheelItem::initIconSprite(Point foot)
{
    addChildAt(Sprite::createWithFrame(getIconFramName()), foot)->setAnchorPoint(kAnchorBottom);
}

void WheelItem::initBonusLabel(Point top)
{
    Node* amount = addChildAt(QVLabelSpriteFrame::create(std::to_string(bonus_.amount), framePrefix_ + "gold/"), top);
    amount->setAnchorPoint(kAnchorTop);
    amount->setScale(0.52f);
}

// Until this runs the range is 0 to 0, which a roll of 1 or more never meets.
void WheelItem::setWeightRange(int start, int end)
{
    startNum_ = start;
    endNum_ = end;
}
