/*
 * Runs an idle timer and, when it fires or the player asks, shows the first move in the game
 * data's hint list. `checkAutoHints()` clears the old hint, locks the table briefly, and lets
 * `showHint()` choose between copies of the cards, a draw from the stock and a recycling of it.
 * The copies then loop by themselves, sliding or under a finger, until `stopAutoHints()` removes
 * them. That method is the single place where the hint's nodes are taken away, so it has to run
 * before new ones are made.
 */
#include "table/cards/shows/IdleHints.h"

#include "model/GameConfig.h"
#include "profile/DataSource.h"
#include "table/cards/CardLayer.h"
#include "table/cards/sprites/DeckItemSprite.h"
#include "table/cards/sprites/HintsSprite.h"
#include "table/cards/sprites/TablePictures.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

constexpr int kIdleTimerTag = 10000;
constexpr float kIdleSeconds = 10;
constexpr float kIdleHintLock = 0.1f;
constexpr float kLongestClickedLock = 0.4f;
constexpr float kPointingSeconds = 2;
constexpr float kFadeSeconds = 0.3f;
// Shares of a card's own speed.
constexpr float kMoveHintPace = 0.2f;
constexpr float kDrawHintPace = 0.1f;

// The shade lies under the hint and the finger, so that both stay bright while the table is
// dimmed.
constexpr int kShadeZ = 9999;
constexpr int kHintZ = 10000;
constexpr int kFingerZ = 10100;
constexpr int kShadeOpacity = 178;

}  // namespace

IdleHints::IdleHints(CardLayer& table) : table_(table), autoHintsEnabled_(appSetting()->getAutoHintsEnable()) {}

void IdleHints::startAutoHints()
{
    if (!autoHintsEnabled_)
        return;
    // Drops the previous timer and hint, so repeated calls restart the ten seconds and never leave
    // two timers running.
    stopAutoHints();
    table_.runAfter(
        kIdleSeconds, [this] { autoCheckAutoHints(); }, kIdleTimerTag);
}

void IdleHints::stopAutoHints()
{
    // Only the idle timer carries this tag. The unlocking scheduled by `checkAutoHints()` does
    // not, so a hint that is stopped early still gives the table back.
    table_.stopActionsByTag(kIdleTimerTag);
    table_.getDeckItem()->hiddenHintsSprite();
    table_.getDeckItem()->getParent()->setZOrder(kDeckMenuZ);
    removeAndClear(hintNode_);
    removeAndClear(hintFinger_);
    removeAndClear(hintShade_);
    isHintShowing_ = false;
}

void IdleHints::changeAutoHintsMode()
{
    // `autoHintsEnabled_` is a copy of the setting, and a difference between them means that the
    // player has switched it.
    if (autoHintsEnabled_ == appSetting()->getAutoHintsEnable())
        return;
    // Needed when hints were switched off, because `startAutoHints()` then returns before it
    // clears anything.
    stopAutoHints();
    checkAutoTip();
}

void IdleHints::checkAutoTip()
{
    autoHintsEnabled_ = appSetting()->getAutoHintsEnable();
    startAutoHints();
}

void IdleHints::autoCheckAutoHints()
{
    // A hint ends by unlocking the table, which would cut into the wand's showcase or whatever else has locked it.
    if (table_.isAtRest())
        checkAutoHints(false);
}

bool IdleHints::checkAutoHints(bool clicked)
{
    GameData* deal = table_.getGameData();
    // The search runs only when no hints are in store; if the list is empty even after it, there
    // is nothing to show.
    if (deal->hintsArrayIsEmpty())
        deal->checkNoMoreMoves();
    if (deal->hintsArrayIsEmpty())
        return false;
    // A second request during the first run of a hint counts as answered. After the first fade the
    // flag is down, and a request starts the hint afresh.
    if (isHintShowing_)
        return true;

    // Has to precede the lines below, since it resets `isHintShowing_` and removes the nodes that
    // `showHint()` is about to create.
    stopAutoHints();
    table_.layerIsLock();
    isHintShowing_ = true;
    isClickHints_ = clicked;
    const float seconds = showHint(*deal->getHintsArray().front());
    if (clicked)
        dimTable(seconds);
    // The lock is much shorter than the hint: at most 0.4 seconds after a click and 0.1 otherwise.
    // The player can move while the copies are still sliding.
    table_.runAfter(clicked ? std::min(seconds, kLongestClickedLock) : kIdleHintLock,
                    [this] { checkHintsActionDone(); });
    return true;
}

void IdleHints::checkHintsActionDone()
{
    isClickHints_ = false;
    // The wand and a finished game hold locks of their own, which the end of a hint must not lift.
    if (!table_.getIsUseMagic() && table_.getGameData()->getGameStatus() <= kGameStatusPlaying)
        table_.layerIsUnlock();
}

/// Returns how long the hint takes to make its point.
float IdleHints::showHint(const CardStackData& hint)
{
    const GameData* deal = table_.getGameData();
    // A stock or discard card can be moved only when it is the top of the discard pile. For one
    // that is still buried the hint is to draw, or to turn the pile over if the stock is empty.
    const bool isInReach = !isDeckOrDiscardIndex(hint.getOriginStackIndex()) ||
                           hint.getLastCard()->checkIsSame(deal->getDiscardStackLastCard());
    if (isInReach)
        return showTipsForOthers(checkAllAutoHintsSprite(hint));
    return deal->getIsEmpty_DeckStack() ? showRecycleHint() : showTipsForDeckToDiscard();
}

float IdleHints::showRecycleHint()
{
    table_.getDeckItem()->showHintsSprite();
    // Lifts the stock button above the shade; `stopAutoHints()` puts it back to `kDeckMenuZ`. No
    // copy is made here, so `isHintShowing_` stays set until then.
    table_.getDeckItem()->getParent()->setZOrder(kHintZ);
    return kPointingSeconds;
}

float IdleHints::showTipsForDeckToDiscard()
{
    const TableLayout& layout = table_.getLayout();
    addHintNode({HintsSprite::createWithCardTheme()}, layout.getPosForIndex_Deck());
    return gameUser()->getFingerHints() ? pointAtHint(layout.getPosForIndex_Deck())
                                        : slideHint(layout.getPosForIndex_Discard(0), kDrawHintPace);
}

/// Lays copies of the hint's cards over them.
IdleHints::HintsDetails IdleHints::checkAllAutoHintsSprite(const CardStackData& hint)
{
    const TableLayout& layout = table_.getLayout();
    std::vector<Node*> copies;
    for (const CardData* card : hint.getCardsArray())
        copies.push_back(HintsSprite::createWithData(card));
    const Point start = layout.getRestingPos(*table_.getCardSprite(hint.getFirstCard())->getCardData());
    addHintNode(copies, start);

    // In the tableau only a card's top strip is sure to be uncovered.
    const float lift = isTableStackIndex(hint.getOriginStackIndex()) ? layout.getCardOffsetY() : 0;
    return {
        .startPos = start, .targetPos = layout.getLandingPos(hint.getCardStackIndex()), .fingerPosY = start.y + lift};
}

float IdleHints::showTipsForOthers(const HintsDetails& details)
{
    return gameUser()->getFingerHints() ? pointAtHint({details.startPos.x, details.fingerPosY})
                                        : slideHint(details.targetPos, kMoveHintPace);
}

/// The copies, spread as a run, in a yellow frame.
void IdleHints::addHintNode(const std::vector<Node*>& copies, Point start)
{
    const float pitch = table_.getLayout().getCardOffsetY();
    hintNode_ = table_.addChildAt(Node::create(), start, kHintZ);
    // `exchange` hands out the old drop and stores the next: with a pitch of 30 three copies lie
    // at 0, -30 and -60.
    for (float drop = 0; Node * copy : copies)
        hintNode_->addChildAt(copy, {0, -std::exchange(drop, drop + pitch)}, 1);

    NineSlice* frame = NineSlice::createWithFrame(kYellowBox, resRect({0, 22, 126, 130}));
    const Size single = frame->getOriginalSize();
    // For those three copies the frame grows by 60 and its centre moves down by 30. There must be
    // at least one copy, as `size() - 1` is unsigned and would wrap at zero.
    const float stretch = (copies.size() - 1) * pitch;
    frame->setContentSize({single.width, single.height + stretch});
    hintNode_->addChildAt(frame, {0, -stretch / 2});
}

float IdleHints::slideHint(Point target, float speedShare)
{
    constexpr float kRestOnTarget = 0.2f;
    const Point start = hintNode_->getPosition();
    // At a move speed of 1000 and a share of 0.2, a distance of 400 takes 2 seconds, and 2.2 are
    // returned with the rest on the target.
    const float seconds = start.distanceTo(target) / (speedShare * GameConfig::sharedGameConfig()->getMoveSpeed());
    hintNode_->runAction(repeatForever(sequence(moveTo(seconds, target), delay(kRestOnTarget), fadeAndWait(start))));
    return seconds + kRestOnTarget;
}

float IdleHints::pointAtHint(Point spot)
{
    hintNode_->runAction(repeatForever(sequence(delay(kPointingSeconds), fadeAndWait(hintNode_->getPosition()))));

    hintFinger_ = table_.addChildAt(loopingEffect(kGameAnimationFinger), spot, kFingerZ);
    if (hintFinger_) {
        keepFingerOnScreen(hintFinger_, spot.x);
        hintFinger_->setOpacity(0);
        // One round lasts 0.25 + 1.75 + 0.3 + 10 = 12.3 seconds, the same as the 2 + 0.3 + 10 of
        // the copies above. Change one and the finger drifts away from the cards.
        hintFinger_->runAction(repeatForever(sequence(show(), fadeIn(0.25f), delay(kPointingSeconds - 0.25f),
                                                      fadeOut(kFadeSeconds), hide(), delay(kIdleSeconds))));
    }
    return kPointingSeconds + kFadeSeconds;
}

Action* IdleHints::fadeAndWait(Point start)
{
    // The copy goes back to its start while it is invisible, so the return is not seen, and the
    // zero-length fade brings it back for the next round.
    return sequence(fadeOut(kFadeSeconds), place(start), call([this] { isHintShowing_ = false; }), delay(kIdleSeconds),
                    fadeIn(0));
}

void IdleHints::dimTable(float seconds)
{
    constexpr float kDimming = 0.25f;
    hintShade_ = table_.addChild(ColorLayer::create(), kShadeZ);
    // `seconds` must not be below `kDimming`, or the delay turns negative. For 2.3 seconds the
    // shade is full from 0.25 to 2.3 and gone at 2.55; the hidden layer stays until
    // `stopAutoHints()`.
    hintShade_->runAction(
        sequence(fadeTo(kDimming, kShadeOpacity), delay(seconds - kDimming), fadeOut(kDimming), hide()));
}
