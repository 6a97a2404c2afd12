/*
 * Sets an animated cup on a side button's plate; it starts looping once startAnimation is called.
 */
#include "shell/home/buttons/CupItem.h"

#include "common_ui/Effects.h"

bool CupItem::init(MenuCallback callback)
{
    if (!initOnPlate(std::move(callback)))
        return false;
    cup_ = addChildAt(createEffect(kGameAnimationCupItem), getContentCenter());
    return true;
}

void CupItem::startAnimation()
{
    if (cup_)
        cup_->play("idle", true);
}
