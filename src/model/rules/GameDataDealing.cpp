/*
 * Starts games by choosing a level, filling the piles and clearing what the previous game left. A
 * deal from a level goes through layOut, which empties the piles, refills the tableau and the
 * stock, turns up the tableau tops and resets the play data, in that order. Given no level, layOut
 * returns with the old deal in place. createCards needs no level: it deals from a full pack and
 * leaves the play data alone.
 */
#include "model/GameData.h"

#include "model/levels/LevelConfig.h"
#include "profile/DataSource.h"
#include "profile/GameUser.h"
#include "toolkit/core/QVRandomHelper.h"

namespace {

/// Takes a random card of the other colour than the pile's top out of the pack; null when the draws find none.
RefPtr<CardData> drawAlternating(CardStackData& pack, const CardStackData& pile)
{
    // A card of the wrong colour stays in the pack and may be drawn again, so without a limit the
    // loop would never end once only one colour is left.
    for (int draw = 0; draw < kCardsInPack; ++draw) {
        // The strong reference keeps the card alive after the pack lets go of it.
        RefPtr<CardData> card = pack.getCard(QVRandomHelper::randomIntBetween(0, pack.getCardsCount()));
        if (pile.isEmpty() || card->isRedCard() != pile.isRedLastCard()) {
            pack.removeCard(card);
            return card;
        }
    }
    return nullptr;
}

}  // namespace

void GameData::createCardsForLevelConig(bool replay, LevelPatternType pattern, int year, int month, int day)
{
    GameUser* user = gameUser();
    // A replay keeps the current game's draw mode, even if the user's setting has changed since.
    if (!replay)
        cardType_ = user->getCardPatternType();
    isChallenge_ = pattern == kLevelPatternDailyChallenge;
    if (isChallenge_) {
        // Daily challenges are draw-one whatever the setting or the game before.
        cardType_ = kCardPatternDrawOne;
        layOut(user->getChallengeLevelConfig(year, month, day, replay, this));
    } else {
        layOut(user->getNewLevelConfig(replay, cardType_, this));
    }
}

void GameData::createCardsForLevelConigData(LevelConfig* config)
{
    if (!config)
        return;
    if (gameUser()->getLevelPatternType() == kLevelPatternDailyChallenge)
        isChallenge_ = true;
    cardType_ = gameUser()->getCardPatternType();
    layOut(config);
}

void GameData::layOut(LevelConfig* config)
{
    if (!config)
        return;
    curLevelConfig_ = config;
    // Only the tableau and the stock are refilled below, so cards of the old game on the
    // foundations and the waste have to go here.
    emptyPiles();
    for (const CardStackIndex index : kDealtStacks)
        pile(index).refreshDataforConfig(config->getCardStackConfig(index));
    // The last card is the top, so this has to wait until the piles are full.
    for (const CardStackIndex index : kTableStacks)
        pile(index).setLastCardFaceUp();
    resetAllPlayData();
}

void GameData::emptyPiles()
{
    for (CardStackData* each : allCardStackDic_)
        each->removeAllCards();
    hintsCardIndexInDeck_ = 0;
}

void GameData::retryCurrentLevel()
{
    createCardsForLevelConig(true, isChallenge_ ? kLevelPatternDailyChallenge : kLevelPatternNormal);
    // layOut has already reset the play data if it got a level; this call does so even if it got
    // none.
    resetAllPlayData();
}

void GameData::cutChallengeLevel(int year, int month, int day)
{
    createCardsForLevelConig(false, kLevelPatternDailyChallenge, year, month, day);
    resetAllPlayData();
}

void GameData::missionGotoPlay(LevelPatternType pattern, CardPatternType cardPattern)
{
    if (pattern == kLevelPatternDailyChallenge) {
        // Only the play data starts over here; the piles and the draw mode stay.
        resetAllPlayData();
        return;
    }
    cardType_ = cardPattern;
    isChallenge_ = false;
    // Calls layOut directly, because createCardsForLevelConig would replace the given draw mode
    // with the user's setting.
    layOut(gameUser()->getNewLevelConfig(false, cardType_, this));
}

void GameData::gotoPlayNextLevel()
{
    createCardsForLevelConig(false, kLevelPatternNormal);
    resetAllPlayData();
}

void GameData::createCards()
{
    emptyPiles();
    CardStackData& stock = pile(kCardStackDeck);
    for (int code = 1; code <= kCardsInPack; ++code)
        stock.addCard(CardData::create(suitOfCode(code), numberOfCode(code)));
    for (const CardStackIndex index : kTableStacks) {
        // Pile 0 gets one card and pile 6 seven, each drawn against the colour of the card before
        // it.
        for (int place = 0; place <= index; ++place)
            pile(index).addCard(drawAlternating(stock, pile(index)));
        pile(index).setLastCardFaceUp();
    }
}

void GameData::resetAllPlayData()
{
    playTime_ = score_ = moves_ = 0;
    gameStatus_ = kGameStatusNewDeal;
    useMagicNum_ = undoNum_ = drawNum_ = tempChipNum_ = 0;
    didStatistics_ = didPlay_ = false;
    diffTestCurHadDeadEnd_ = diffTestCurUsedWand_ = false;
    clickNum_ = kFirstClickNum;
    magicStickCardIndex_ = magicStickTwoCardIndex_ = -1;
    resetSuitCombeNum();
    clearAllHintsData();
    // Undo records name cards and piles by index, so records of the old game would act on cards of
    // the new one.
    clearAllRegertCardStackData();
}

int GameData::getLevelConfigID() const
{
    return curLevelConfig_ ? curLevelConfig_->getLevelID() : 0;
}
