/*
 * Answers the bottom bar's buttons and keeps the bar, the offers and the ranked strip in step with
 * the table and the banner. A press comes in through barItemAction, which passes it to one method
 * per button; most of these play a sound and tell the delegate, which has the dialogs to show,
 * while undo and hints work on the table itself. The ranked strip is made by showPkNode alone, so
 * the rest of the code tests rankedStrip_ before using it.
 */
#include "table/cards/CardLayer.h"

#include "platform/GameSound.h"
#include "platform/QVFirebaseHelper.h"
#include "profile/DataSource.h"
#include "table/cards/bar/BottomBar.h"
#include "table/cards/bar/RankedStrip.h"
#include "table/cards/bar/TableOffers.h"

namespace {

constexpr int kRankedStripZ = 1000;
constexpr float kStripLingers = 0.8f;

}  // namespace

void CardLayer::showBotttomItemSprite()
{
    bar_->show();
    checkNewGameNewSp(false);
}

void CardLayer::hiddenBottomItemSprite(bool atOnce)
{
    bar_->hide();
    offers_->hide();
    // Scaled to nothing but not removed: rankedStrip_ stays set, so a later showPkNode makes no
    // second strip.
    if (rankedStrip_)
        rankedStrip_->runAction(sequence(delay(atOnce ? 0 : kStripLingers), scaleTo(0.25f, 0)));
}

void CardLayer::checkNewGameNewSp(bool force)
{
    // With force set the model is not asked, so the bar calls for a new game even where
    // checkNoMoreMoves() would say no.
    bar_->setNewGameCalling(force || gameData_->checkNoMoreMoves());
}

void CardLayer::changeToAdUI()
{
    const float offset = bannerOffset();
    bar_->moveAboveBanner(offset);
    offers_->moveAboveBanner(offset);
    // The height is the same sum that showPkNode uses, so a strip made before the banner and one
    // made after it end up level.
    if (rankedStrip_)
        shiftForBanner(rankedStrip_, offset + getContentCenter().y);
    if (delegate_)
        delegate_->cardLayerDelegate_changeToAdUI(kBannerShiftSeconds, offset);
}

// ---- The bar's buttons

void CardLayer::barItemAction(BottomItemType item)
{
    if (isAutoCard_ || isFinishing())
        return;
    switch (item) {
    case kBottomItemSetting:
        return setItemAction();
    case kBottomItemThemes:
        return themeItemAction();
    case kBottomItemNewGame:
        return newGameItemAction();
    case kBottomItemHint:
        return hintsItemAction();
    case kBottomItemUndo:
        return undoItemAction();
    case kBottomItemMagicStick:
        return useMagicItemAction();
    }
}

void CardLayer::setItemAction()
{
    playSound(kSoundEffectButton);
    tell(&CardLayerDelegate::cardLayerDelegate_DisplaySetLayer);
}

void CardLayer::themeItemAction()
{
    playSound(kSoundEffectButton);
    tell(&CardLayerDelegate::cardLayerDelegate_DisplayThemeLayer);
}

void CardLayer::newGameItemAction()
{
    playSound(kSoundEffectButton);
    tell(&CardLayerDelegate::cardLayerDelegate_DisplayPauseLayer);
    checkNewGameNewSp(false);
}

void CardLayer::hintsItemAction()
{
    if (isBusy())
        return;
    // Once the whole table is face up, the button offers auto-complete in place of a hint.
    if (gameData_->checkTableAllCardIsUp()) {
        showAutoWinItem();
        popAutoWinItem();
    } else if (!checkAutoHints(true)) {
        tell(&CardLayerDelegate::cardLayerDelegate_DisplayNoMoreLayer);
        checkNewGameNewSp(true);
    }
    playSound(kSoundEffectCardTip);
}

void CardLayer::undoItemAction()
{
    if (isBusy() || gameData_->isEmptyRegertCardStack())
        return;
    gameData_->addUndoNum(1);
    gameData_->setClickNum(kClicksBeforeDeadEndDialog);
    playSound(kSoundEffectButton);
    // The replay accepts only the newest entry and takes it off the list itself, so nothing is
    // removed here.
    regertMoveCardToOtherStack(gameData_->getLastRegertCardStack());
}

void CardLayer::useMagicItemAction()
{
    if (isBusy() || gameData_->getGameStatus() != kGameStatusPlaying)
        return;
    playSound(kSoundEffectButton);
    // Read before the delegate is told, so the event reports what the player held at the press,
    // even if the wand is spent during that call.
    const bool hasWand = gameUser()->getPropNumber(kPropMagicStick) > 0;
    tell(hasWand ? &CardLayerDelegate::cardLayerDelegate_usePropMagicStick
                 : &CardLayerDelegate::cardLayerDelegate_showNoMoreMovesLayer);
    QVFirebaseHelper::firebaseEvents("UseMagicStick", hasWand ? "magicItem_Use" : "magicItem_Shop");
}

// ---- The ranked strip

void CardLayer::showPkNode()
{
    if (!rankedStrip_ && gameData_->getIsPkLevel())
        rankedStrip_ =
            addChildAt(RankedStrip::create(gameData_), getContentCenter() + Point{0, bannerOffset()}, kRankedStripZ);
}

void CardLayer::updatePkNode()
{
    if (rankedStrip_)
        rankedStrip_->updatePkNode();
}
