// What the play screen asks of the table, and the table leaves to one of its helpers.

#include "table/cards/CardLayer.h"

#include "table/cards/bar/BottomBar.h"
#include "table/cards/bar/RankedStrip.h"
#include "table/cards/bar/TableOffers.h"
#include "table/cards/shows/IdleHints.h"
#include "table/cards/shows/MagicWand.h"

float CardLayer::usePropMagicStick(RegretData* move, CardStackIndex target, float wait)
{
    // This and the next two methods take the same arguments but start different wand shows, so a
    // mix-up between them would still compile.
    return wand_->flyCard(move, target, wait);
}

float CardLayer::NewUsePropMagicStick(RegretData* move, CardStackIndex target, float wait)
{
    return wand_->showFirstCard(move, target, wait);
}

float CardLayer::NewUsePropMagicStick1(RegretData* move, CardStackIndex target, float wait)
{
    return wand_->showSecondCard(move, target, wait);
}

void CardLayer::noTwoCard()
{
    wand_->noTwoCard();
}

void CardLayer::showMagicItem()
{
    bar_->showMagicItem();
}

void CardLayer::magicItemAction()
{
    bar_->pulseMagicItem();
}

Point CardLayer::getMagicItemPos() const
{
    return bar_->getMagicItemPos();
}

void CardLayer::startAutoHints()
{
    // Called when the table opens again, after an action that leaves a move or after an undo.
    // Picking a card, tapping the stock and undoing stop the hints first.
    hints_->startAutoHints();
}

void CardLayer::stopAutoHints()
{
    hints_->stopAutoHints();
}

bool CardLayer::checkAutoHints(bool clicked)
{
    // The hint button passes true, and takes a false result to mean that no move was found: it
    // then opens the dialog for that.
    return hints_->checkAutoHints(clicked);
}

void CardLayer::changeAutoHintsMode()
{
    hints_->changeAutoHintsMode();
}

void CardLayer::checkAutoTip()
{
    hints_->checkAutoTip();
}

bool CardLayer::getIsClickHints() const
{
    return hints_->getIsClickHints();
}

void CardLayer::stopPkNodeAction()
{
    // There is no strip outside ranked levels or before showPkNode, and the call then does
    // nothing.
    if (rankedStrip_)
        rankedStrip_->stopPkNodeAction();
}

void CardLayer::hiddenLuckySpinItem()
{
    offers_->hiddenLuckySpinItem();
}

void CardLayer::hiddenWatchVideoItem()
{
    offers_->hiddenWatchVideoItem();
}
