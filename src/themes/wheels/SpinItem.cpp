/*
 * Paints one wheel segment from its index, which selects both the picture and the amount.
 */
#include "themes/wheels/SpinItem.h"

#include "themes/wheels/WheelSegments.h"
#include "toolkit/core/resolution/QVRes.h"
#include "toolkit/widgets/QVLabelSpriteFrame.h"

bool SpinItem::init(const std::string& framePrefix, int index)
{
    // The index reads the segment table below, so it must lie within it.
    if (index < 0 || index >= kWheelSegmentCount)
        return false;
    setAnchorPoint(kAnchorCenter);
    setContentSize(resSize({55, 200}, {62, 200}));
    // The picture stands on this point and the amount hangs below it.
    const Point waist{getContentCenter().x, resNumber(52)};

    addChildAt(Sprite::createWithFrame(getIconFramName(framePrefix, index)), waist)->setAnchorPoint(kAnchorBottom);
    Node* amount = addChildAt(
        QVLabelSpriteFrame::create(std::to_string(kWheelSegments[index].amount), framePrefix + "gold/"), waist);
    amount->setAnchorPoint(kAnchorTop);
    amount->setScale(0.52f);
    return true;
}
