/*
 * Keeps a chip counter on an animated button: pending chips are left out of the mark, fly in
 * through showAddAction() and join the count when they land.
 */
#include "shell/home/buttons/PuzzleItem.h"

#include "common_ui/Effects.h"
#include "profile/DataSource.h"
#include "toolkit/core/resolution/QVRes.h"

bool PuzzleItem::init(MenuCallback callback)
{
    if (!initOnPlate(std::move(callback)))
        return false;
    icon_ = addChildAt(createEffect(kGameAnimationPuzzleItem), getContentCenter());
    showNewSprite();
    return true;
}

void PuzzleItem::showNewSprite()
{
    // With 7 unseen chips of which 3 are pending, the mark shows 4; at 0 or below there is none.
    if (const int unseen = gameUser()->getTemPuzzleChipNum() - gameUser()->getTempChipNum(); unseen > 0)
        showCountMark(unseen);
}

float PuzzleItem::showAddAction()
{
    const int chips = gameUser()->getTempChipNum();
    if (chips <= 0 || isReceiving())
        return 0;
    return dropIn(Sprite::create("AlertLayer/Chip.png"), 0.7f, resNumber(116), chips, [this] { didAddActionDone(); });
}

void PuzzleItem::didAddActionDone()
{
    // Cleared before the mark is redrawn, since showNewSprite() subtracts this number.
    gameUser()->setTempChipNum(0);
    updataChipNum();
    if (icon_)
        icon_->runAction(swell());
}

void PuzzleItem::updataChipNum()
{
    hiddenNewSprite();
    showNewSprite();
    if (isShowingNewSprite())
        newMark_->runAction(pulse(1.2f, 0.1f, 0.1f));
}

void PuzzleItem::startAnimation()
{
    if (icon_ && icon_->getCurrentAnimation().empty())
        icon_->play("idle", true);
}
