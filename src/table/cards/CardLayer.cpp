/*
 * Sets up the card table and keeps its sprites in step with the deal and the player's settings.
 * The model says which pile holds a card, `layout_` turns that into a point, and `allCardSprites_`
 * finds the sprite by card index. A landing card reports to `cardDidRest`, which places it anew
 * from the model, so a change made during its flight is caught up with. Chosen faces, number size
 * and hand are cached, and a notification compares them before it redraws anything. `setLocked`
 * passes the lock on to the buttons and the delegate.
 */
#include "table/cards/CardLayer.h"

#include "common_ui/CardFace.h"
#include "platform/Notifications.h"
#include "platform/QVFirebaseHelper.h"
#include "profile/DataSource.h"
#include "table/cards/bar/BottomBar.h"
#include "table/cards/bar/TableOffers.h"
#include "table/cards/shows/DealAnimation.h"
#include "table/cards/shows/IdleHints.h"
#include "table/cards/shows/MagicWand.h"
#include "table/cards/shows/WinAnimation.h"
#include "table/cards/sprites/CardStackNode.h"
#include "table/cards/sprites/DeckItemSprite.h"
#include "toolkit/widgets/QVLabelSpriteFrame.h"

namespace {

constexpr const char* kSheets[] = {"MainMenu/CommonResources.plist", "GameLayer/GameLayer.plist",
                                   "GameLayer/BottomLayer.plist", CardFace::kBackSheet};

constexpr int kSlotZ = 1;
constexpr int kDeckCountZ = 99;
constexpr int kAutoWinMenuZ = 110;

/// Calls `visit` with every card, pile by pile and from the bottom up.
void forEachCard(const GameData& deal, auto visit)
{
    for (int stack = 0; stack < kCardStackCount; ++stack) {
        for (CardData* card : deal.getCardStackData(stack)->getCardsArray())
            visit(card);
    }
}

}  // namespace

CardLayer::CardLayer() = default;
CardLayer::~CardLayer() = default;

bool CardLayer::init(GameData* deal)
{
    if (!deal)
        return false;
    // The order matters from here on: the layout, the cached choices and the sheets must be ready
    // before the first node or card is built from them.
    gameData_ = deal;
    layout_ = TableLayout(deal, appSetting()->getLeftHandEnable());
    cardFaceType_ = gameUser()->getCardFaceType();
    cardBackType_ = gameUser()->getCardBackType();
    cardNumScale_ = gameUser()->getCardNumScael();
    for (const char* sheet : kSheets)
        sheets_.emplace_back(sheet);
    faceSheet_ = Sheet(CardFace::getSheetName(cardFaceType_));

    setPositionedByCorner(false);
    setPosition(getContentCenter());
    initStackNode();
    // A new deal piles all sprites on the stock, whatever pile the model has them in;
    // `startDealCardsAction` spreads them later.
    if (deal->getGameStatus() == kGameStatusNewDeal)
        initNewCardSprite();
    else
        initCardSprite();

    autoWinMenu_ = addChild(Menu::create(), kAutoWinMenuZ);
    // The helpers take the finished table by reference, so they come after the cards. `setLocked`
    // uses the bar, the offers and the menu unchecked and may not run before this point.
    bar_ = std::make_unique<BottomBar>(*this, [this](BottomItemType item) { barItemAction(item); });
    offers_ = std::make_unique<TableOffers>(*this);
    hints_ = std::make_unique<IdleHints>(*this);
    wand_ = std::make_unique<MagicWand>(*this);
    win_ = std::make_unique<WinAnimation>(*this);
    showBotttomItemSprite();
    setTouchEnabled(true);
    return true;
}

void CardLayer::initStackNode()
{
    const float width = getContentSize().width;
    const float cardHeight = layout_.getCardSize().height;
    // Half a card above the slot's position: with a slot at y 900 and cards 200 high, the node
    // sits at y 1000.
    tableTouchNode_ =
        addChildAt(TableStackTouchNode::create(), {width / 2, layout_.getSlotPos(kCardStackTable0).y + cardHeight / 2});
    topTouchNode_ = addChildAt(Node::create({width, cardHeight}), {width / 2, layout_.getPosForIndex_Deck().y});
    topTouchNode_->setAnchorPoint(kAnchorCenter);

    for (const CardStackIndex stack : kTableStacks)
        stackNodes_[stack] = addChild(TableStackNode::create(stack), kSlotZ);
    for (const CardStackIndex stack : kSuitStacks)
        stackNodes_[stack] = addChild(SuitStackNode::create(stack), kSlotZ);
    stackNodes_[kCardStackDiscard] = addChild(DiscardNode::create(kCardStackDiscard), kSlotZ);

    Menu* deckMenu = addChild(Menu::create(), IdleHints::kDeckMenuZ);
    deckItem_ = deckMenu->addChild(DeckItemSprite::create([this] { deckItemAction(); }));
    deckCountLabel_ = addChild(QVLabelSpriteFrame::create("0", "GameLayer/deckNum/"), kDeckCountZ);
    deckCountLabel_->setAnchorPoint(kAnchorLeft);
    deckCountLabel_->setCharacterOffset({-2.5f, 0});
    // Needs the label made just above; `placeStackNodes` in turn needs the label, the stock button
    // and all the pile nodes.
    updateDeckCardNum(true);
    placeStackNodes();
}

// Kept apart from the building of the nodes, so that a change of hand can run it again with a new
// `layout_`.
void CardLayer::placeStackNodes()
{
    for (const auto& [stack, node] : stackNodes_)
        node->setPosition(layout_.getSlotPos(stack));
    const Point stock = layout_.getPosForIndex_Deck();
    deckItem_->setPosition(stock);
    // Near the card's lower left corner. For a stock at (500, 800) and cards of 100 by 150, x is
    // 500 - 45 + 1.5 = 456.5 and y is 800 - 69 + 15 = 746. The left anchor lets a longer number
    // grow to the right.
    deckCountLabel_->setPosition(stock - layout_.getCardSize().at({0.45f, 0.46f}) + Point{1.5f, 15});
}

void CardLayer::initNewCardSprite()
{
    QVFirebaseHelper::levelStart(gameData_->getLevelConfigID());
    // Done before the sprites exist, so that they are created from a model that already holds the
    // chip.
    if (gameUser()->checkCanShowPuzzle())
        gameData_->randPuzzleChip();
    forEachCard(*gameData_, [this](CardData* card) { addCardSprite(card, layout_.getPosForIndex_Deck()); });
}

void CardLayer::initCardSprite()
{
    forEachCard(*gameData_, [this](CardData* card) {
        // These cards skip the deal animation and lie at their final place at once, so they are
        // marked as placed.
        card->setDidSetPos(true);
        addCardSprite(card, layout_.getRestingPos(*card))->checkShowIconSprite();
    });
}

CardSprite* CardLayer::addCardSprite(CardData* card, Point position)
{
    CardSprite* sprite = addChildAt(CardSprite::create(card), position, CardSprite::kRestingZ);
    sprite->setRestCallback([this](CardSprite* landed) { cardDidRest(landed); });
    // The map holds a reference to the sprite. Card indices must be unique within a deal, as a
    // second card with the same index would take over the entry.
    allCardSprites_[card->getCardIndex()] = sprite;
    return sprite;
}

void CardLayer::onEnter()
{
    QVAdLayer::onEnter();
    observe(kCardFaceChanged, [this] { refreshAllCardFace(); });
    observe(kCardNumChanged, [this] { refreshAllCardNum(); });
    observe(kGoldDidChanged, [this] { bar_->updateMagicNum(); });
    observe(kTipsChanged, [this] { tipsChanged(); });
}

void CardLayer::tell(void (CardLayerDelegate::*event)())
{
    if (delegate_)
        (delegate_->*event)();
}

// ---- The cards

CardSprite* CardLayer::getCardSpriteForIndex(int cardIndex) const
{
    const auto found = allCardSprites_.find(cardIndex);
    return found == allCardSprites_.end() ? nullptr : found->second.get();
}

CardSprite* CardLayer::getCardSprite(const CardData* card) const
{
    return card ? getCardSpriteForIndex(card->getCardIndex()) : nullptr;
}

Point CardLayer::getPosForCardData(int cardIndex) const
{
    const CardSprite* sprite = getCardSpriteForIndex(cardIndex);
    return sprite ? sprite->getPosition() : Point{};
}

Point CardLayer::getPosForCardData(const CardData* card) const
{
    return card ? getPosForCardData(card->getCardIndex()) : Point{};
}

/// Cards may land in any order, and their pile may have changed while they flew.
void CardLayer::cardDidRest(CardSprite* sprite)
{
    // The target is worked out again on landing, because a flight starts with a point that a later
    // move or a new layout can make stale.
    sprite->slideTo(layout_.getRestingPos(*sprite->getCardData()));
    for (const CardData* card : gameData_->getCardStackData(sprite->getCardStackIndex())->getCardsArray()) {
        CardSprite* neighbour = getCardSprite(card);
        // A neighbour still flying or turning over is left alone; it gets its turn when it lands
        // itself. Each card of the pile must have a sprite here.
        if (neighbour->isIdle() && !neighbour->getCardTurn())
            neighbour->checkLocalZOrder();
    }
}

void CardLayer::refreshAllCardPos(CardStackIndex stack)
{
    const CardStackData& pile = *gameData_->getCardStackData(stack);
    for (int position = 0; position < pile.getCardsCount(); ++position)
        refreshCardPosForIndex(pile, position);
}

void CardLayer::refreshCardPosForIndex(const CardStackData& pile, int position)
{
    if (const CardData* card = pile.getCard(position))
        getCardSprite(card)->slideTo(layout_.getRestingPos(*card));
}

void CardLayer::showCardOpacityAction(float seconds)
{
    // The cards lie on one another, so one fades in for all.
    bool isFirst = true;
    for (const auto& [index, sprite] : allCardSprites_) {
        sprite->setOpacity(0);
        // `std::exchange` yields true for the first sprite only. With 0.5 seconds, that one fades
        // in from 0 to 0.5, and the others stay invisible until 0.5 and then appear at once.
        sprite->runAction(std::exchange(isFirst, false) ? fadeIn(seconds) : sequence(delay(seconds), fadeIn(0)));
    }
}

float CardLayer::startDealCardsAction()
{
    bar_->setNewGameCalling(false);
    // The animation object is gone as soon as this returns, so what it starts must run without it.
    return DealAnimation(*this, bar_->getBottom()).playAnyStyle();
}

// ---- The lock

void CardLayer::setLocked(bool locked)
{
    // Set before the delegate is told, so that a delegate asking `getIsLock` already gets the new
    // state.
    isLock_ = locked;
    bar_->setEnabled(!locked);
    offers_->setEnabled(!locked);
    autoWinMenu_->setEnabled(!locked);
    tell(locked ? &CardLayerDelegate::cardLayerDelegate_LayerIsLock
                : &CardLayerDelegate::cardLayerDelegate_LayerIsUnlock);
}

bool CardLayer::isBusy() const
{
    // Covers what the player or an action has begun, but not cards still flying. `isAtRest` adds
    // those, and is the stricter test.
    return isLock_ || touchPhase_ != TouchPhase::none || isDeckAction_ || isRegertAction_ || isAutoCard_ ||
           isUseMagic_ || getIsClickHints();
}

bool CardLayer::isAtRest() const
{
    return !isBusy() && cardsInFlight_ == 0 &&
           std::ranges::all_of(allCardSprites_, [](const auto& entry) { return entry.second->isStill(); });
}

// ---- Following the player's choices

void CardLayer::refreshAllCardFace()
{
    const GameUser* user = gameUser();
    // Nothing to do when neither choice differs from the cached one, so the notification may come
    // more often than the choice changes.
    if (cardFaceType_ == user->getCardFaceType() && cardBackType_ == user->getCardBackType())
        return;
    cardFaceType_ = user->getCardFaceType();
    cardBackType_ = user->getCardBackType();
    // The new sheet must be in place before the sprites refresh themselves from it.
    faceSheet_ = Sheet(CardFace::getSheetName(cardFaceType_));
    stopAutoHints();
    for (const auto& [index, sprite] : allCardSprites_)
        sprite->refreshSprite();
    startAutoHints();
}

void CardLayer::refreshAllCardNum()
{
    constexpr float kSameScale = 0.001f;
    // Scales are compared with a tolerance: 1.0 and 1.0005 count as equal, 1.0 and 1.1 do not.
    if (std::abs(cardNumScale_ - gameUser()->getCardNumScael()) < kSameScale)
        return;
    cardNumScale_ = gameUser()->getCardNumScael();
    stopAutoHints();
    // Larger numbers come with a longer step between the cards of a pile.
    layout_ = TableLayout(gameData_, layout_.isLeftHanded());
    // Follows the rebuilt layout, as do the slides below; with the old one both would keep the
    // former step.
    tableTouchNode_->fitLongestPile();
    for (const auto& [index, sprite] : allCardSprites_)
        sprite->refeshCardNum();
    // Only the tableau piles are moved.
    for (const CardStackIndex pile : kTableStacks)
        refreshAllCardPos(pile);
}

void CardLayer::changeLeftHandedMode()
{
    if (layout_.isLeftHanded() == appSetting()->getLeftHandEnable())
        return;
    // Replaced first, because the slots, the award box and the cards below are all placed from it.
    layout_ = TableLayout(gameData_, appSetting()->getLeftHandEnable());
    stopAutoHints();
    placeStackNodes();
    offers_->placeAwardBox();
    forEachCard(*gameData_, [this](CardData* card) {
        // Tableau cards stay where they are. A card in flight is skipped too, and `cardDidRest`
        // brings it to its new place when it lands.
        if (CardSprite* sprite = getCardSprite(card); sprite->isIdle() && !isTableStackIndex(card->getCardStackIndex()))
            sprite->restAt(layout_.getRestingPos(*card));
    });
}

void CardLayer::saveProgressState(int state)
{
    if (state != kSaveProgressRestored)
        return;
    refreshAllCardNum();
    refreshAllCardFace();
    bar_->updateMagicNum();
    // Comes last, because the two refreshes above can stop the hints.
    startAutoHints();
}
