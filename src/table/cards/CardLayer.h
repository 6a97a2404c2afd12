#pragma once

#include "table/cards/CardLayerDelegate.h"
#include "table/cards/TableLayout.h"
#include "table/cards/sprites/CardSprite.h"
#include "toolkit/widgets/QVAdLayer.h"

#include <memory>

class BottomBar;
class CardStackNode;
class DeckItemSprite;
class IdleHints;
class MagicWand;
class RankedStrip;
class TableOffers;
class TableStackTouchNode;
class WinAnimation;
enum BottomItemType : int;

namespace quorvanti {
class QVLabelSpriteFrame;
}

/// The card table: one deal, laid out and played. Every action changes the model at once and lets the sprites catch
/// up; an operation that returns a float returns the seconds that takes. It fills the window, and loads its own sheets.
class CardLayer : public QVAdLayer {
public:
    /// A new deal waits on the stock for `startDealCardsAction`; any other lies as it was left. Null without a deal.
    static CardLayer* create(GameData* deal) { return make<CardLayer>(deal); }
    CardLayer();
    ~CardLayer() override;
    bool init(GameData* deal);

    CardLayerDelegate* getDelegate() const { return delegate_; }
    void setDelegate(CardLayerDelegate* delegate) { delegate_ = delegate; }
    /// Tells the delegate, if there is one: `tell(&CardLayerDelegate::cardLayerDelegate_GameSuccess)`.
    void tell(void (CardLayerDelegate::*event)());

    // ---- The cards and the lock (CardLayer.cpp)

    GameData* getGameData() const { return gameData_; }
    const TableLayout& getLayout() const { return layout_; }
    /// By card index.
    const std::map<int, RefPtr<CardSprite>>& getAllCardSprites() const { return allCardSprites_; }
    /// Null for an index or a card that has no sprite.
    CardSprite* getCardSpriteForIndex(int cardIndex) const;
    CardSprite* getCardSprite(const CardData* card) const;
    /// Where its sprite is now; (0, 0) without one.
    Point getPosForCardData(int cardIndex) const;
    Point getPosForCardData(const CardData* card) const;
    /// Slides the pile's resting cards to where they now belong.
    void refreshAllCardPos(CardStackIndex stack);
    /// Fades the cards in.
    void showCardOpacityAction(float seconds);
    /// Flies a new deal from the stock to the tableau, in one of four styles.
    float startDealCardsAction();

    /// A locked table takes no touch on a card or a button.
    void layerIsLock() { setLocked(true); }
    void layerIsUnlock() { setLocked(false); }
    bool getIsLock() const { return isLock_; }
    /// Unlocked, with no action under way and every card lying still.
    bool isAtRest() const;

    /// Follows the setting, and a cloud restore.
    void changeLeftHandedMode();
    void saveProgressState(int state);

    // ---- Stock (CardLayerStock.cpp)

    /// Shows the count of the stock, or of the waste, on the stock button.
    void updateDeckCardNum(bool stock);
    bool getIsDeckAction() const { return isDeckAction_; }
    DeckItemSprite* getDeckItem() const { return deckItem_; }

    // ---- Moves and the end of an action (CardLayerMoves.cpp, CardLayerAuto.cpp)

    /// Ends an action: starts the win, reports a dead end, or unlocks.
    void checkGameOver();
    /// Sends the card to its `AutoCardStackIndex`, unless the table has moved on since it was chosen.
    void cardAutoMove(CardData* card);
    bool getIsAutoCard() const { return isAutoCard_; }
    void setIsAutoCard(bool on) { isAutoCard_ = on; }
    /// The auto-complete button; null until it first shows.
    MenuItem* getAutoWinItem() const { return autoWinItem_; }
    void showAutoWinItem();
    /// Marks the cards that this one lets move.
    void checkCardMoveTip(CardSprite* sprite);
    /// Turns up the sprite of a card that a move has uncovered, and then shows its move tips.
    float showCardRollingAction(CardSprite* sprite, bool mayCelebrate = true);
    /// Adds points to both scores, and lets their figure rise from a point after the wait.
    void addCardTurnScore(Point at, int score, float wait);

    // ---- Undo (CardLayerUndo.cpp)

    /// Takes back the newest entry of the undo list, and takes it off the list. Nothing for any other entry, or while
    /// the table is locked.
    void regertMoveCardToOtherStack(RegretStackData* entry);
    bool getIsRegertAction() const { return isRegertAction_; }

    // ---- The magic wand. Each card operation makes the move that the model proposed, and starts after `wait`.

    /// The card flies straight to its target.
    float usePropMagicStick(RegretData* move, CardStackIndex target, float wait);
    /// The first and the second card fly to the middle and wait for a tap, which ends the use and unlocks.
    float NewUsePropMagicStick(RegretData* move, CardStackIndex target, float wait);
    float NewUsePropMagicStick1(RegretData* move, CardStackIndex target, float wait);
    /// Says that no second card will come.
    void noTwoCard();
    bool getIsUseMagic() const { return isUseMagic_; }
    void setIsUseMagic(bool on) { isUseMagic_ = on; }
    /// Pops the wand button in; pulses it; and where it is, or (0, 0).
    void showMagicItem();
    void magicItemAction();
    Point getMagicItemPos() const;

    // ---- Hints

    /// Restarts the idle timer, if the player wants idle hints.
    void startAutoHints();
    /// Also takes away the hint that shows.
    void stopAutoHints();
    /// Shows a hint now, dimming the table when the player `clicked` for it. False when there is no move.
    bool checkAutoHints(bool clicked);
    /// Follows the setting.
    void changeAutoHintsMode();
    /// Reads the setting again and restarts the timer.
    void checkAutoTip();
    bool getIsClickHints() const;

    // ---- The bar, the ranked strip and the offers (CardLayerButtons.cpp)

    void showBotttomItemSprite();
    /// For the win. The ranked strip lingers, unless `atOnce`.
    void hiddenBottomItemSprite(bool atOnce);
    /// The new-game button calls for attention when forced to or when no move is left.
    void checkNewGameNewSp(bool force);
    /// Builds the strip of a ranked deal, and sets the opponent's pace.
    void showPkNode();
    /// Follows the two scores, and gives the first side to finish its bonus.
    void updatePkNode();
    void stopPkNodeAction();
    void hiddenLuckySpinItem();
    void hiddenWatchVideoItem();

    // ---- The win

    /// A tap has skipped the win animation; and one may.
    bool getIsClickSkip() const;
    bool getIsCanClickSkip() const;
    void setIsCanClickSkip(bool on);

    void onEnter() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

private:
    /// With this many clicks counted, a dead end opens its dialog at once.
    static constexpr int kClicksBeforeDeadEndDialog = 5;

    /// How far the player's touch has come.
    enum class TouchPhase { none, picked, dragging, ending };

    void initStackNode();
    void placeStackNodes();
    void initNewCardSprite();
    void initCardSprite();
    CardSprite* addCardSprite(CardData* card, Point position);
    void cardDidRest(CardSprite* sprite);
    void setLocked(bool locked);
    bool isBusy() const;
    void refreshAllCardFace();
    void refreshAllCardNum();
    void tipsChanged() { startAutoHints(); }
    void refreshCardPosForIndex(const CardStackData& pile, int position);

    void deckItemAction();
    void turnStock();
    void recycleWaste();
    float goBackAllDiscardStackCrads();
    void discardStackMoveLastCard(int formerTop);
    void deckActionDone();

    bool isHoldingCards() const { return touchPhase_ == TouchPhase::picked || touchPhase_ == TouchPhase::dragging; }
    bool checkTouchedCardSprite_Table(Point point);
    bool checkTouchedCardSprite_Top(Point point);
    void addSelectedCardSprite(CardSprite* sprite);
    /// Only while cards are held.
    CardSprite* getSelectedFirstCardSprite() const { return selectedCardSprites_.front(); }
    void checkFixSelectedSpriteMovedPos(Point point, Point previous);
    void showClickCardEff(Point point);
    void checkTouchedCardStackNode_Table(Point point);
    void checkTouchedCardStackNode_Top(Point point);
    void hoverOver(CardStackIndex stack);
    void resetSelectedStackNode();
    float checkOperationLawful(Point point);
    CardStackIndex findDropTarget(Point point) const;
    CardStackIndex findTapTarget() const;
    float cancleMoveAllCards();
    float cancleShakeAllCards();
    void touchOperationEnd();

    float moveCardToOtherStack(CardData* card, CardStackIndex target);
    CardSprite* uncoverTopCard(CardStackIndex source, CardStackIndex target, RegretStackData* entry);
    bool CheckIsLasfCard(const CardStackData* pile) const;
    void reportMove(CardSprite* sprite, CardStackIndex from, CardStackIndex to, Point target, float duration,
                    CardSuitTypes suit, bool first);
    void startGameSuccessAction();

    float AutoMoveCardToOtherStack(CardData* card, CardStackIndex target);
    bool mayAutoMove(const CardData& card) const;
    void autoMoveDone();
    void popAutoWinItem();
    void hiddenAutonWinItem();
    bool showsAutoWinItem() const { return autoWinItem_ && autoWinItem_->isVisible(); }
    void autoWinItemAction();
    void autoWinAction();
    CardData* findCardToComplete(CardStackIndex source, CardStackIndex foundation) const;
    void completeCard(CardData* card, CardStackIndex foundation, float wait);

    /// Takes the entry back in the model and shows it; 0 when the entry does not fit the table.
    float replayBackwards(const RegretStackData& entry);
    // Each shows a step that the model has already taken back; `from` holds the pile that each record's card left.
    float regretNormal(const RegretStackData& entry, const std::vector<CardStackIndex>& from);
    float regretDraw(const RegretStackData& entry);
    float regretRecycle(const RegretStackData& entry);
    float regretMagicStick(const RegretStackData& entry, CardStackIndex from, CardData* covered);
    void regertMoveCardToOtherStackDone();

    void barItemAction(BottomItemType item);
    void setItemAction();
    void themeItemAction();
    void newGameItemAction();
    void hintsItemAction();
    void undoItemAction();
    void useMagicItemAction();
    bool isFinishing() const { return gameData_->getGameStatus() > kGameStatusPlaying; }
    void willChangeToAdUI() override { changeToAdUI(); }
    void willChangeToNormalUI() override { changeToAdUI(); }
    void changeToAdUI();

    RefPtr<GameData> gameData_;
    CardLayerDelegate* delegate_ = nullptr;
    TableLayout layout_;
    std::vector<Sheet> sheets_;
    Sheet faceSheet_;
    int cardFaceType_ = -1;
    int cardBackType_ = -1;
    float cardNumScale_ = 1;

    std::map<int, RefPtr<CardSprite>> allCardSprites_;
    std::map<CardStackIndex, CardStackNode*> stackNodes_;
    TableStackTouchNode* tableTouchNode_ = nullptr;
    Node* topTouchNode_ = nullptr;
    DeckItemSprite* deckItem_ = nullptr;
    quorvanti::QVLabelSpriteFrame* deckCountLabel_ = nullptr;
    Menu* autoWinMenu_ = nullptr;
    MenuItem* autoWinItem_ = nullptr;

    std::unique_ptr<BottomBar> bar_;
    std::unique_ptr<TableOffers> offers_;
    std::unique_ptr<IdleHints> hints_;
    std::unique_ptr<MagicWand> wand_;
    std::unique_ptr<WinAnimation> win_;
    RankedStrip* rankedStrip_ = nullptr;

    TouchPhase touchPhase_ = TouchPhase::none;
    RefVector<CardSprite> selectedCardSprites_;  // bottom card first
    CardStackNode* hoveredStackNode_ = nullptr;

    bool isLock_ = false;
    bool isDeckAction_ = false;
    bool isRegertAction_ = false;
    bool isAutoCard_ = false;
    bool isUseMagic_ = false;
    int cardsInFlight_ = 0;  // reported, and not yet scored by the delegate
    bool isWinWaiting_ = false;
};
