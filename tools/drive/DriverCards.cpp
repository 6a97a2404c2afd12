#include "drive/Driver.h"

#include "deals/Solver.h"
#include "table/cards/CardLayer.h"
#include "table/cards/sprites/DeckItemSprite.h"
#include "toolkit/widgets/QVAlertLayer.h"

#include <stdexcept>

namespace drive {
namespace {

constexpr float kLongestWaitForTable = 30;
/// No deal takes this many moves: the search is going round in circles.
constexpr int kMostMoves = 1500;
/// A dialog or a showcase in the way is nudged this often.
constexpr int kFramesPerNudge = 30;

CardLayer& requireTable(const Driver& driver)
{
    CardLayer* table = driver.find<CardLayer>();
    if (!table)
        throw std::runtime_error("no card table shows");
    return *table;
}

/// The middle of what the cards on top of it leave to be seen, in the window.
Point visibleSpot(const CardLayer& table, int code)
{
    const CardSprite* sprite = table.getCardSpriteForIndex(code);
    if (!sprite)
        throw std::runtime_error(format("there is no card %d on the table", code));
    const CardStackData* pile = table.getGameData()->getCardStackData(sprite->getCardStackIndex());
    const CardSprite* cover = table.getCardSprite(pile->getCard(pile->getCardIndexInArray(sprite->getCardData()) + 1));
    const Rect box = sprite->getWorldBox();
    if (cover && pile->isTableStack())
        return {box.center().x, (box.top() + cover->getWorldBox().top()) / 2};
    if (cover && pile->isDiscardStack())
        return {(box.left() + cover->getWorldBox().left()) / 2, box.center().y};
    return box.center();
}

bool haveSameCards(const GameData& a, const GameData& b)
{
    for (int stack = 0; stack < kCardStackCount; ++stack) {
        if (!std::ranges::equal(a.getCardStackData(stack)->getCardsArray(), b.getCardStackData(stack)->getCardsArray(),
                                [](const CardData* x, const CardData* y) { return x->checkIsSame(y); }))
            return false;
    }
    return true;
}

/// Plays the solver's line by touch, and has it think again when a card has gone up by itself.
class Player {
public:
    explicit Player(Driver& driver) : driver_(driver) {}

    bool win(int movesShort)
    {
        for (int moves = 0; moves < kMostMoves && waitForTurn(); ++moves) {
            if (deal().getGameStatus() >= kGameStatusSuccess)
                return deal().checkWin();
            if (movesShort > 0 && expected_ && std::cmp_less_equal(line_.size() - next_, movesShort))
                return false;
            if (!takeTurn())
                return false;
        }
        return false;
    }

private:
    GameData& deal() const { return *table_->getGameData(); }

    /// Until the table takes a touch or the win has begun. False when it does neither, or has gone.
    bool waitForTurn()
    {
        if (!table_ && !(table_ = driver_.waitFor<CardLayer>(kLongestWaitForTable)))
            return false;
        for (int frame = 1; frame < kLongestWaitForTable * Driver::kFramesPerSecond; ++frame) {
            if (deal().getGameStatus() >= kGameStatusSuccess)
                return true;
            if (!table_->isRunning())
                return false;
            if (deal().getGameStatus() == kGameStatusPlaying && table_->isAtRest() && !driver_.find<QVAlertLayer>())
                return true;
            frame % kFramesPerNudge == 0 ? nudge() : driver_.step();
        }
        return false;
    }

    void nudge()
    {
        if (driver_.closeDialog())
            return;
        if (table_->getIsUseMagic())
            driver_.tap(windowSize().center());
        else
            driver_.step();
    }

    bool takeTurn()
    {
        if (const MenuItem* autoWin = table_->getAutoWinItem(); autoWin && autoWin->isVisible()) {
            driver_.tap(autoWin);
            return true;
        }
        // With every card face up the hint button offers to finish.
        if (deal().checkCanAutoWin())
            return driver_.press("Btn_hint");
        if (!expected_ || !haveSameCards(*expected_, deal())) {
            // A card that went up by itself may have spoilt the deal: then it is taken back.
            if (!findLine())
                return expected_ && !deal().isEmptyRegertCardStack() && driver_.press("Btn_undo");
        }
        return next_ < line_.size() && play(line_[next_++]);
    }

    bool findLine()
    {
        const DriverOptions& options = driver_.getOptions();
        if (options.beforeSearch)
            options.beforeSearch();
        const auto line = deals::solve(deal());
        if (options.afterSearch)
            options.afterSearch();
        if (!line)
            return false;
        line_ = *line;
        next_ = 0;
        expected_ = deal().copyOfPiles();
        return true;
    }

    /// False when the table refuses the move as soon as the line was made from it: then no plan wins from here.
    bool play(const deals::Move& move)
    {
        const CardStackData* source = deal().getCardStackData(move.from);
        const CardData* picked = source ? source->getCard(source->getCardsCount() - move.count) : nullptr;
        if (!deals::play(*expected_, move) || (!move.isStockTap() && !picked)) {
            // The table is not what the line was planned on: plan again from what is there.
            expected_ = nullptr;
            return next_ > 1;
        }
        if (move.isStockTap())
            driver_.tap(table_->getDeckItem());
        else
            driver_.dragCard(picked->getCardIndex(), move.to);
        return true;
    }

    Driver& driver_;
    RefPtr<CardLayer> table_;
    RefPtr<GameData> expected_;
    deals::Line line_;
    std::size_t next_ = 0;
};

}  // namespace

void Driver::card(int code)
{
    tap(visibleSpot(requireTable(*this), code));
}

void Driver::dragCard(int code, int stack)
{
    const CardLayer& table = requireTable(*this);
    const Point target = table.convertToWorldSpace(table.getLayout().getSlotPos(static_cast<CardStackIndex>(stack)));
    down(visibleSpot(table, code));
    move(target);
    up(target);
}

bool Driver::waitForTable()
{
    return waitUntil(
        [this] {
            const CardLayer* table = find<CardLayer>();
            return table && table->getGameData()->getGameStatus() == kGameStatusPlaying && table->isAtRest();
        },
        kLongestWaitForTable);
}

bool Driver::solve(int movesShort)
{
    return Player(*this).win(movesShort);
}

}  // namespace drive
