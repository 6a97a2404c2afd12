// How the play screen scores the table's moves and ends a deal.

#include "common_ui/Effects.h"
#include "platform/GameSound.h"
#include "platform/QVAdController.h"
#include "profile/DataSource.h"
#include "table/DealBookkeeping.h"
#include "table/GameLayer.h"
#include "table/cards/CardLayer.h"
#include "table/cards/bar/BottomItemSprite.h"
#include "table/cards/sprites/ScoreFigure.h"
#include "toolkit/widgets/QVLabelSpriteFrame.h"

namespace {

// Suit effects lie lowest, score figures above them and chips on top, so the numbers stay readable
// when all appear at the same spot.
constexpr int kEffectZOrder = 3;
constexpr int kFigureZOrder = 4;
constexpr int kChipZOrder = 10;

GameAnimationType suitEffect(CardSuitTypes suit)
{
    // Indexed by distance from clubs, so the entries must follow the order of the suit values.
    // There is no range check here; showCardSuitEffect() turns away other suits first.
    constexpr GameAnimationType kBySuit[] = {kGameAnimationSuitClubs, kGameAnimationSuitHearts,
                                             kGameAnimationSuitSpades, kGameAnimationSuitDiamonds};
    return kBySuit[suit - kCardSuitClubs];
}

}  // namespace

// Handles a move in two parts. Effects, clock and floating figure are set up as the card sets off,
// while the totals and the move count change in cardDidLand() once the duration has passed.
void GameLayer::cardLayerDelegate_movedCards(CardSprite* sprite, CardStackIndex from, CardStackIndex to, Point target,
                                             float duration, CardSuitTypes suit, int extraScore, bool first)
{
    // A card shifted between two suit stacks earns no effect. The combo is read before showScore()
    // can raise it, so the sound goes with the count from before this move.
    if (!isSuitStackIndex(from) && isSuitStackIndex(to))
        showCardSuitEffect(target, duration, gameData_->getSuitCombeNum(), suit);
    if (from != kCardStackNone || to != kCardStackNone)
        gameData_->setHintsCardIndexInDeck(0);
    // Must come before startUpdateTime(), which does nothing until the layer knows that play has
    // begun.
    topLayer_->setDidPlayGames(true);
    topLayer_->updateMovesLabel();
    // Once a ranked countdown has run out, a late move must not set the clock going again.
    if (!isTimeOver_)
        topLayer_->startUpdateTime();
    showAddChipAction(sprite, duration);

    // The extra score goes into the ordinary score alone; the ranked score depends only on the two
    // stacks.
    const Landing landing{
        sprite, from, to, GameData::moveCardScore(from, to) + extraScore, GameData::movePkCardScore(from, to), first};
    // Scheduled on dealSteps_, so a card still in flight when endRankedDeal() stops those actions
    // no longer scores.
    dealSteps_->runAfter(duration, [this, landing] { cardDidLand(landing); });
    showScore(landing, target, duration);
}

// A score of 10 or more raises the combo. One of 5 or less plays the card sound and, unless it is
// 0, ends the combo. Values from 6 to 9 do neither.
void GameLayer::showScore(const Landing& landing, Point target, float wait)
{
    constexpr int kComboScore = 10;
    constexpr int kPlainScore = 5;
    const int score = landing.score;
    if (score >= kComboScore)
        gameData_->addSuitCombeNum();
    if (score <= kPlainScore) {
        playSound(kSoundEffectCardOpen);
        if (score != 0)
            gameData_->resetSuitCombeNum();
    }

    // A penalty is shown only while there is a score to take it from: -15 at a total of 0 shows
    // nothing. The plain score decides this even in a ranked deal, where the figure itself is the
    // ranked score.
    const bool changesScore = score > 0 || (score < 0 && gameData_->getScore() > 0);
    const int shown = gameData_->getIsPkLevel() ? landing.rankedScore : score;
    if (changesScore && shown != 0)
        addChild(risingScoreFigure(shown, target, wait), kFigureZOrder);
}

void GameLayer::cardDidLand(const Landing& landing)
{
    gameData_->addPkScore(landing.rankedScore);
    gameData_->addScore(landing.score);
    if (gameData_->getPkStatus() == kGameStatusNone) {
        cardLayer_->stopPkNodeAction();
        cardLayer_->updatePkNode();
    }
    // The first argument of cardLayerDelegate_movedCards() ends up in counts. A landing without it
    // still scores, but adds no move and starts no follow-up.
    if (landing.counts) {
        gameData_->addMoves(1);
        followMove(landing);
    }
    topLayer_->updateScoreLabel();
    topLayer_->updateMovesLabel();
}

void GameLayer::followMove(const Landing& landing)
{
    // Each counted landing on a suit stack may send the next card after it, and that card's
    // landing comes back here, so a chain runs until no card fits. The RefPtr keeps the card alive
    // until the delayed call.
    if (const RefPtr<CardData> next = isSuitStackIndex(landing.to) ? gameData_->chekcCanAuotMoveToSuit() : nullptr) {
        cardLayer_->setIsAutoCard(true);
        dealSteps_->runAfter(next->getIsDraw() ? 0.05f : 0, [this, next] { cardLayer_->cardAutoMove(next); });
    }
    if (!landing.sprite)
        return;
    // A card taken back from a suit stack is checked itself. After a move from the discard pile,
    // it is the newly uncovered card that gets the check.
    if (isSuitStackIndex(landing.from))
        cardLayer_->checkCardMoveTip(landing.sprite);
    else if (const CardData* uncovered = gameData_->getDiscardStackLastCard();
             uncovered && landing.from == kCardStackDiscard)
        cardLayer_->checkCardMoveTip(cardLayer_->getCardSprite(uncovered));
}

void GameLayer::showCardSuitEffect(Point point, float wait, int combo, CardSuitTypes suit)
{
    if (suit < kCardSuitClubs || suit > kCardSuitDiamonds)
        return;
    dealSteps_->runAfter(wait, [=, this] {
        // Asked when the effect is due and not when it is scheduled, so a skip pressed in between
        // silences effects already waiting.
        if (cardLayer_->getIsClickSkip())
            return;
        GameSound::sharedGameSound()->playSuitCollectSoundEffect(combo);
        const GameAnimationType type = suitEffect(suit);
        addChildAt(passingEffect(type, GameAnimationData::getAnimationName(type)), point, kEffectZOrder);
    });
}

void GameLayer::showAddChipAction(CardSprite* sprite, float wait)
{
    CardData* card = sprite ? sprite->getCardData() : nullptr;
    if (!card || !card->getHaveChip() || !gameUser()->checkCanShowPuzzle())
        return;
    // Cleared at once, though the chip appears only after the wait. A second call for the same
    // card, as when both the wand and the move report it, then pays nothing.
    card->setHaveChip(false);
    gameData_->addTempChipNum();
    sprite->hiddenChipSprite(wait);

    Node* prize = addChildAt(Node::create(), sprite->getPosition(), kChipZOrder);
    Sprite* chip = prize->addChildAt(Sprite::create("AlertLayer/Chip.png"), {-12, 0});
    chip->setScale(0.38f);
    prize->addChild(QVLabelSpriteFrame::create("+1", "GameLayer/chipNum/"))->setAnchorPoint(kAnchorLeft);
    prize->setOpacity(0);
    prize->setScale(0.5f);
    // Half a card's height, used twice below. For a card 100 high the prize climbs 50 at full
    // strength and 50 while fading, and is gone 1.05 seconds after the wait.
    const Point rise{0, cardLayer_->getLayout().getCardSize().height / 2};
    prize->runAction(sequence(delay(wait), spawn(fadeIn(0.05f), scaleTo(0.05f, 1)), moveBy(0.5f, rise),
                              spawn(moveBy(0.5f, rise), fadeOut(0.5f)), removeSelf()));
}

void GameLayer::cardLayerDelegate_StartShowGameSuccessAction()
{
    // Lets only the first call through. cardLayerDelegate_GameSuccess() and endRankedDeal() both
    // come here too, and the deal must not be booked twice.
    if (std::exchange(winRecorded_, true))
        return;
    topLayer_->stopUpdateTime();
    topLayer_->stopAiUpdateTime();
    bookFinishedDeal(*gameData_);

    topLayer_->updateMovesLabel();
    topLayer_->updateScoreLabel();
    topLayer_->updatePlayTime();
    cardLayer_->layerIsLock();
    cardLayer_->stopAutoHints();
    cardLayer_->hiddenBottomItemSprite(false);

    // A ranked result is booked for a loss as well as a win, while the win statistics need a won
    // deal. Saving comes last so that it takes in all of these bookings.
    if (gameData_->getIsPkLevel())
        bookRankedResult(*gameData_);
    // Now, and not after the celebration: the game may be closed during it.
    if (gameData_->checkWin())
        bookWinStatistics(*gameData_);
    DataSource::sharedDataSource()->saveDataSource();
}

void GameLayer::cardLayerDelegate_GameSuccess()
{
    // Makes sure the deal is booked before the table disappears, and does nothing if that has
    // already happened. The status check below keeps a repeated call from showing the result
    // twice.
    cardLayerDelegate_StartShowGameSuccessAction();
    cardLayer_->hiddenBottomItemSprite(true);
    if (!gameData_->checkWin() || gameData_->getGameStatus() == kGameStatusSuccess)
        return;
    gameData_->setGameStatus(kGameStatusSuccess);
    cardLayer_->layerIsLock();
    cardLayer_->stopAllActions();
    cardLayer_->setVisible(false);
    topLayer_->setVisible(false);
    gameSucceeSkiplayer();
}

void GameLayer::gameSucceeSkiplayer()
{
    // The deal just won does not count towards the wins after which ads begin.
    const bool adsHadBegun = gameUser()->getWinLevelNum() > gameUser()->getShowInterstitialAdLevels();
    // With little memory the scene shows the ad later, once the table is gone.
    if (adsHadBegun && !gameUser()->isIsUnder2G())
        QVAdController::showInterstitialAd();
    if (delegate_)
        delegate_->gameLayerDelegate_showGameOverLayer();
}

void GameLayer::gameTopLayerDelegate_Update()
{
    if (gameData_->getIsPkLevel())
        cardLayer_->updatePkNode();
    // The right side runs only once time is over, so the flag is not set early. It then lets a
    // single end be scheduled, however many clock ticks still report here.
    if (gameData_->getPkStatus() == kGameStatusPkTimeOver && !std::exchange(isTimeOver_, true))
        dealSteps_->runAfter(0.5f, [this] { endRankedDeal(); });
}

void GameLayer::endRankedDeal()
{
    // Time running out and giving up both end here. Whichever comes second finds the deal booked
    // and must not ask for the result again.
    if (winRecorded_)
        return;
    // Nothing still under way may change the deal once it is judged.
    dealSteps_->stopAllActions();
    cardLayerDelegate_StartShowGameSuccessAction();
    if (delegate_)
        delegate_->gameLayerDelegate_showGameOverLayer();
}

void GameLayer::markDeadEnd()
{
    // waveWand() reads this mark later to tell whether a wand was used after a dead end.
    if (gameUser()->getLevelDifficultyTest())
        gameData_->setDiffTestCurHadDeadEnd(true);
}

void GameLayer::cardLayerDelegate_DidNoMoreMoves()
{
    constexpr int kClicksBetweenRescues = 5;
    markDeadEnd();
    cardLayer_->layerIsUnlock();
    // Four clicks since the last rescue still leave the player alone, the fifth lets one open. The
    // table has been unlocked in either case.
    if (appSetting()->getNoMoveTip() && gameData_->getClickNum() >= kClicksBetweenRescues) {
        topLayer_->stopUpdateTime();
        showNoMoreMovesLayer(false);
    }
}

void GameLayer::bottomLayerItemAction(BottomItemType item)
{
    if (item == kBottomItemHint && !cardLayer_->checkAutoHints(false)) {
        showNoMoreMovesLayer(false);
    } else if (item == kBottomItemUndo && !gameData_->isEmptyRegertCardStack()) {
        cardLayer_->regertMoveCardToOtherStack(gameData_->getLastRegertCardStack());
        // Hints worked out for the position before the undo no longer fit the table.
        gameData_->clearAllHintsData();
    } else if (item == kBottomItemNewGame) {
        showPauseLayer();
    } else if (item == kBottomItemMagicStick) {
        useWand();
    }
}
