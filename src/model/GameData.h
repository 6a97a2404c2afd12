#pragma once

#include "model/CardStackData.h"
#include "model/GameTypes.h"
#include "model/RegretStackData.h"
#include "toolkit/core/EncryptValue.h"
#include "toolkit/core/QVDate.h"

class LevelConfig;

/// One deal of Klondike: its thirteen piles, its counters and undo list, the rules, and the searches built on them.
/// It never draws or animates. It is saved whole with the profile, so an unfinished deal is resumed.
class GameData : public QVCoding {
public:
    static GameData* create() { return make<GameData>(); }
    bool init();

    // ---- Piles. All thirteen always exist; an index of another kind gives null or 0.

    CardStackData* getCardStackData(int index) const;
    TableStackData* getTableStackData(int index) const;
    SuitStackData* getSuitStackData(int index) const;
    int getTableStackCardCount(CardStackIndex index) const;
    int getStackBackCardsCont(int index) const;
    CardData* getSuitStackLastCard(CardStackIndex index) const;
    CardData* getDeckStackLastCard() const { return pile(kCardStackDeck).getLastCard(); }
    CardData* getDiscardStackLastCard() const { return pile(kCardStackDiscard).getLastCard(); }
    int getDeckStackRemainNum() const { return pile(kCardStackDeck).getCardsCount(); }
    bool getIsEmpty_DeckStack() const { return pile(kCardStackDeck).isEmpty(); }

    // ---- Dealing. When the profile finds no level, the cards stay as they are.

    /// Deals the level that the profile chooses, or this one again. The date is that of a daily challenge.
    void createCardsForLevelConig(bool replay, LevelPatternType pattern, int year = 0, int month = 0, int day = 0);
    /// Deals a given level in the player's draw mode.
    void createCardsForLevelConigData(LevelConfig* config);
    /// Deals a given level as this deal's mode stands, without asking the profile.
    void layOut(LevelConfig* config);
    void retryCurrentLevel();
    /// Switches to the daily challenge of that day.
    void cutChallengeLevel(int year, int month, int day);
    /// Deals the next level of the draw mode that a mission asks for.
    void missionGotoPlay(LevelPatternType pattern, CardPatternType cardPattern);
    void gotoPlayNextLevel();
    /// A random deal that belongs to no level and may not be winnable; the tableau's colours alternate.
    void createCards();
    /// Restarts the counters and empties the undo list; the cards stay where they are.
    void resetAllPlayData();

    /// Whether a deal read back from a save can be played on: one whole deck of 52 different cards (or none yet, in a
    /// deal not begun), foundations that each climb from the ace in one suit, and undo steps that name only piles and
    /// cards. Any deal that play leaves passes.
    bool isIntact() const;

    /// Null in a deal that was restored from the archive; `getLevelId` still names it.
    LevelConfig* getCurLevelConfig() const { return curLevelConfig_; }
    int getLevelConfigID() const;

    // ---- Rules

    /// Judges the card alone, not whether it is face up or covered.
    bool canMoveToSuitStack(const CardData* card, CardStackIndex target) const;
    bool canMoveToTableStack(const CardData* card, CardStackIndex target) const;
    /// Whichever of the two rules applies to the target.
    bool checkOperationIsLawful(const CardData* card, CardStackIndex target) const;
    /// The first tableau pile that takes the card.
    CardStackIndex canMoveToTalbleStack(const CardData* card) const;
    /// The first foundation that takes the card.
    CardStackIndex checkCanMoveToSuit(const CardData* card) const;
    /// Moves without asking the rules.
    void movedCardToOtherStack(CardData* card, CardStackIndex from, CardStackIndex to);
    void movedCardToOtherStackForArray(RefVector<CardData> cards, CardStackIndex from, CardStackIndex to);
    /// Every move scores the negative of its reverse, so undo takes back what it gave.
    static int moveCardScore(CardStackIndex from, CardStackIndex to);
    static int movePkCardScore(CardStackIndex from, CardStackIndex to);
    bool checkWin() const;
    /// No tableau card is face down.
    bool checkCanAutoWin() const;
    bool checkTableAllCardIsUp() const;

    // ---- Undo list

    void addRegertCardStack(RegretStackData* step);
    RegretStackData* getLastRegertCardStack() const;
    bool isEmptyRegertCardStack() const { return allRegretCardStackArray_.empty(); }
    void removeRegertLastCardStack();
    void clearAllRegertCardStackData() { allRegretCardStackArray_.clear(); }

    /// Takes the step back in the piles, as undo does on the table. False, with nothing changed, when the step does
    /// not fit the table: a card it names does not lie where it says, or taking it back would leave a position that
    /// play cannot reach. So no undo turns a top face down or moves a card from elsewhere.
    bool takeBack(const RegretStackData& step);
    /// For a deal read back from a save: turns the cards as play would have left them, takes a saved state that play
    /// could not have written for these cards as what the cards show (a win already booked, or else a deal under way),
    /// and cuts the undo list back to the newest steps that fit the table, each tried on a copy in the order undo
    /// takes them. A deal that is not one whole deck is left as it is, for `isIntact` to refuse.
    void mendAfterReading();
    /// The pile is as play leaves it: a column has its face-down cards at its foot under a face-up run built down in
    /// alternate colours, its top up; a foundation is built up from the ace in one suit; the waste shows its faces and
    /// the stock its backs.
    bool isPlayable(CardStackIndex index) const;
    /// The cards as they lie, and the draw mode, in a deal of their own that shares no card with this one.
    RefPtr<GameData> copyOfPiles() const;

    // ---- Automatic play and move tips, each behind its switch in the profile

    /// A card that may go up by itself, with its `AutoCardStackIndex` set; or null.
    CardData* chekcCanAuotMoveToSuit();
    /// False while a covered face-up tableau card could still need this one to land on.
    bool checkTabelCardCanAuto(const CardData* card) const;
    /// The cards to mark when this one is touched: itself if it can move, and those that could go onto it.
    /// Sets `IsAdd` on each, and leaves out those that have it.
    RefVector<CardData> checkCanCardMove(CardData* card);
    /// The waste's top card, if it could go onto this one.
    CardData* checkDiscardCardCanMoveTo(const CardData* card) const;
    /// Adds the tableau cards worth putting onto this one, and tells whether there were any.
    bool checkTabelCardCanMoveTo(RefVector<CardData>& tips, const CardData* card, CardStackIndex skipped);

    // ---- Hints

    /// True when the player is stuck. Otherwise the hints list holds the move found, if one is needed.
    bool checkNoMoreMoves();
    // Its phases, in order. Each answers true when it found nothing, and otherwise leaves a hint.
    bool checkNoMoreMoves_Suit();
    bool checkNoMoreMoves_Table();
    bool checkNoMoreMoves_Discard();
    bool checkNoMoreMoves_SuitAgain();
    /// True, leaving a hint that points at the foundation, when its top card could come down to carry `cover`.
    bool checkNoMoreMoves_SuitToTable(const CardStackData* source, const CardData* cover);
    /// True when no pile takes this stock or waste card. No source stands for the stock after the next recycling.
    bool checkNoMoreMovesByCard(const CardData* card, const CardStackData* source);
    /// The next card of this one's suit is on top of a tableau pile or can be turned up from the stock.
    bool checkCanMoveToSuitCard(const CardData* card, CardStackIndex foundation) const;
    /// Moving the card with that index would only carry it back to where the last move took it from.
    bool checkHintsIsRepeatMoves(CardStackIndex from, CardStackIndex to, int cardIndex) const;

    const RefVector<CardStackData>& getHintsArray() const { return hintsArray_; }
    bool hintsArrayIsEmpty() const { return hintsArray_.empty(); }
    CardStackData* getHintsLastStackData() const;
    void addHintsStackData(CardStackData* hint);
    void clearAllHintsData() { hintsArray_.clear(); }

    // ---- Magic wand: four searches, each proposing one move or null

    /// A card for the emptiest foundation.
    RegretData* checkCanFaceUpCardData() const;
    /// A card for a foundation whose successor is within reach.
    RegretData* checkCanMoveToSuitCardNextStep() const;
    /// A card for a tableau pile, where it opens a next step.
    RegretData* checkCanMoveToTabelCardNextStep() const;
    /// A hidden card, from a pile chosen at random, for any place that takes it.
    RegretData* checkCanMoveNotUpCardData();
    /// Putting the card on the target would open a next step.
    bool checkCanMoveToTabelCard(const CardData* card, CardStackIndex target, bool fromTable) const;
    /// True when `card` has nowhere to go once `placed` lies on the target.
    bool checkCardCanMoveToTabelAndSuit(const CardData* card, CardStackIndex target, const CardData* placed) const;
    /// A random tableau pile that takes the card, if possible not the wand's last target.
    CardStackIndex checkCanMoveToTabel(const CardData* card) const;

    // ---- Puzzle chips

    /// Puts one to three chips on cards near the tops of the piles.
    void randPuzzleChip();
    void addTempChipNum();
    /// Chips picked up in this deal; a win credits them.
    int getTempChipNum() const { return tempChipNum_; }
    void setTempChipNum(int value) { tempChipNum_ = value; }

    // ---- Counters. None goes below 0.

    int getScore() const { return score_; }
    void addScore(int points);
    int getMoves() const { return moves_; }
    void addMoves(int moves);
    int getPlayTime() const { return playTime_; }
    /// Counts whole seconds only.
    void addPlayTime(float seconds);
    /// The bonus for winning in few moves.
    int getExtraScoreForMoves() const;
    void addUseMagicNum(int uses);
    void addUndoNum(int undos);
    void addClickNum();
    void addSuitCombeNum() { ++suitCombeNum_; }
    void resetSuitCombeNum() { suitCombeNum_ = 1; }
    /// Counts a draw while a video is on offer; true on the sixth of the deal.
    bool checkCanShowAwardBox();
    int getUseMagicNum() const { return useMagicNum_; }
    void setUseMagicNum(int value) { useMagicNum_ = value; }
    int getUndoNum() const { return undoNum_; }
    void setUndoNum(int value) { undoNum_ = value; }
    int getClickNum() const { return clickNum_; }
    void setClickNum(int value) { clickNum_ = value; }
    /// The streak of cards sent to the foundations, from 1.
    int getSuitCombeNum() const { return suitCombeNum_; }
    void setSuitCombeNum(int value) { suitCombeNum_ = value; }
    int getDrawNum() const { return drawNum_; }
    void setDrawNum(int value) { drawNum_ = value; }

    // ---- The ranked match

    void addPkScore(int points);
    void addAiPkScore(int points);
    bool getIsPkLevel() const { return isPkLevel_; }
    void setIsPkLevel(bool value) { isPkLevel_ = value; }
    GameStatus getPkStatus() const { return pkStatus_; }
    void setPkStatus(GameStatus value) { pkStatus_ = value; }
    int getPkScore() const { return pkScore_; }
    void setPkScore(int value) { pkScore_ = value; }
    int getAiPkScore() const { return aiPkScore_; }
    void setAiPkScore(int value) { aiPkScore_ = value; }
    /// The opponent's pace.
    float getAiAddScoreOfSecond() const { return aiAddScoreOfSecond_; }
    void setAiAddScoreOfSecond(float value) { aiAddScoreOfSecond_ = value; }
    /// Seconds left.
    int getPkTime() const { return pkTime_; }
    void setPkTime(int value) { pkTime_ = value; }

    // ---- State

    GameStatus getGameStatus() const { return gameStatus_; }
    void setGameStatus(GameStatus value) { gameStatus_ = value; }
    CardPatternType getCardType() const { return cardType_; }
    void setCardType(CardPatternType value) { cardType_ = value; }
    int getLevelId() const { return levelId_; }
    void setLevelId(int value) { levelId_ = value; }
    bool getIsChallenge() const { return isChallenge_; }
    void setIsChallenge(bool value) { isChallenge_ = value; }
    QVDate* getChallengeDate() const { return challengeDate_; }
    void setChallengeDate(QVDate* date) { challengeDate_ = date; }
    void setChallengeDates(QVDate* date) { setChallengeDate(date); }
    bool getIsReplayGame() const { return isReplayGame_; }
    void setIsReplayGame(bool value) { isReplayGame_ = value; }
    bool getDidPlay() const { return didPlay_; }
    void setDidPlay(bool value) { didPlay_ = value; }
    /// Already counted in the statistics.
    bool getDidStatistics() const { return didStatistics_; }
    void setDidStatistics(bool value) { didStatistics_ = value; }
    /// The stock or waste card of the last hint, or 0. The table clears it after each move.
    int getHintsCardIndexInDeck() const { return hintsCardIndexInDeck_; }
    void setHintsCardIndexInDeck(int value) { hintsCardIndexInDeck_ = value; }
    /// A card that the wand must not choose, or -1.
    int getMagicStickCardIndex() const { return magicStickCardIndex_; }
    void setMagicStickCardIndex(int value) { magicStickCardIndex_ = value; }
    int getMagicStickTwoCardIndex() const { return magicStickTwoCardIndex_; }
    void setMagicStickTwoCardIndex(int value) { magicStickTwoCardIndex_ = value; }
    /// Where the wand's last random choice went, or -1.
    int getFirstMagicStickCardStackIndex() const { return firstMagicStickCardStackIndex_; }
    void setFirstMagicStickCardStackIndex(int value) { firstMagicStickCardStackIndex_ = value; }
    bool getDiffTestCurHadDeadEnd() const { return diffTestCurHadDeadEnd_; }
    void setDiffTestCurHadDeadEnd(bool value) { diffTestCurHadDeadEnd_ = value; }
    bool getDiffTestCurUsedWand() const { return diffTestCurUsedWand_; }
    void setDiffTestCurUsedWand(bool value) { diffTestCurUsedWand_ = value; }

private:
    static constexpr int kFirstClickNum = 5;

    void archive(Fields& field) override;
    void didDecode() override;
    void archivePiles(Fields& field);
    CardStackData& pile(CardStackIndex index) const { return *allCardStackDic_[index]; }
    void emptyPiles();
    /// How many cards of one deck the piles hold, each once; -1 when one is no card or comes twice.
    int countDifferentCards() const;
    void mendFaces();
    void mendState();
    // Takes a step back without trying it first; false where it does not fit, which may leave the piles half done.
    bool putBack(const RegretStackData& step);
    bool putBackWandCard(const RegretStackData& step);
    bool putBackDraw(const RegretStackData& step);
    bool putBackRecycle(const RegretStackData& step);
    bool putBackMove(const RegretStackData& step);

    bool isSafeToSendUp(const CardData& card) const;
    bool hintAtTopCardForFoundation();
    bool hintAtCoveredCardForFoundation();
    bool isWorthMovingRun(const CardStackData& source, int position) const;
    bool wouldFreeCard(const CardData& lowered, CardStackIndex landing) const;
    bool wouldCarryRun(const CardData& lowered, CardStackIndex landing) const;
    bool isWandCandidate(const CardData& card) const;
    RegretData* liftAmongLowest(const CardStackData& source, int count) const;
    RegretData* proposeWandMove(const CardData* card, CardStackIndex target) const;
    RegretData* liftHiddenTableCard() const;
    RegretData* liftHiddenStockCard() const;

    std::array<RefPtr<CardStackData>, kCardStackCount> allCardStackDic_;
    RefVector<RegretStackData> allRegretCardStackArray_;
    RefVector<CardStackData> hintsArray_;
    RefPtr<LevelConfig> curLevelConfig_;
    RefPtr<QVDate> challengeDate_;

    GameStatus gameStatus_ = kGameStatusNewDeal;
    bool isSavedStatusADealState_ = true;  // the archive held a state that play writes, which the fallback hides
    CardPatternType cardType_ = kCardPatternDrawOne;
    int levelId_ = 0;
    bool isChallenge_ = false;
    bool isReplayGame_ = false;
    bool didPlay_ = false;
    bool didStatistics_ = false;
    bool diffTestCurHadDeadEnd_ = false;
    bool diffTestCurUsedWand_ = false;

    EncryptValue<int> playTime_;
    EncryptValue<int> score_;
    EncryptValue<int> moves_;
    int useMagicNum_ = 0;
    int undoNum_ = 0;
    int clickNum_ = kFirstClickNum;
    int suitCombeNum_ = 1;
    int drawNum_ = 0;
    int tempChipNum_ = 0;

    int hintsCardIndexInDeck_ = 0;
    int magicStickCardIndex_ = -1;
    int magicStickTwoCardIndex_ = -1;
    int firstMagicStickCardStackIndex_ = kCardStackNone;

    bool isPkLevel_ = false;
    GameStatus pkStatus_ = kGameStatusNone;
    int pkScore_ = 0;
    int aiPkScore_ = 0;
    float aiAddScoreOfSecond_ = 0;
    int pkTime_ = 0;
};
