/*
 * Stacks a turning wheel and a fixed icon on a button face, and pauses the wobble while a finger
 * holds it.
 */
#include "common_ui/LuckySpinItem.h"

#include "toolkit/core/resolution/QVRes.h"

bool LuckySpinItem::init(MenuCallback callback)
{
    if (!initWithFace(Sprite::create("GameLayer/luckySpinBg.png"), std::move(callback)))
        return false;
    const Size size = getContentSize();
    addChildAt(Sprite::create("GameLayer/luckySpinCircle.png"), size.center())->runAction(turnLikeAWheel());
    addChildAt(Sprite::create("GameLayer/luckySpinIcon.png"), {size.width / 2, size.height - resNumber(11)});
    return true;
}

void LuckySpinItem::selected()
{
    // This resets the scale to 1, so it must come before the base class shrinks the button.
    stopWobble(this);
    SideButton::selected();
}

void LuckySpinItem::unselected()
{
    SideButton::unselected();
    startShakeAction();
}
