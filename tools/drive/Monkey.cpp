/*
 * Plays at random: each input looks at the scene afresh, picks a point likely to matter, sends it
 * through the driver and perhaps pauses. The look goes over the visible nodes from back to front,
 * gathering buttons and pieces and dropping them whenever a dialog or panel turns up, so that the
 * targets left belong to what is in front. The gathered node pointers serve one look, while press
 * counts and the screens seen last as long as the player.
 */
#include "drive/Monkey.h"

#include "merge/panel/MergeLayer.h"
#include "merge/pieces/MergeItemSprite.h"
#include "table/cards/CardLayer.h"
#include "toolkit/widgets/QVAlertLayer.h"

namespace drive {
namespace {

// Out of a hundred inputs. What is left is taps.
constexpr int kDragShare = 20;
constexpr int kBackShare = 4;

// Out of a hundred touches: anywhere; and of the rest, at a piece where there are both pieces and buttons.
constexpr int kStrayShare = 12;
constexpr int kPieceShare = 75;

// Out of a hundred pauses. What is left is short ones.
constexpr int kNoPauseShare = 30;
constexpr int kLongPauseShare = 10;
constexpr float kLongPause = 1.5f;
constexpr float kShortPause = 0.25f;

constexpr int kMostMovesInADrag = 5;
constexpr float kSpotSize = 60;

/// One that might move: not hidden in the tableau, and not deep in another pile.
bool isWorthTouching(const CardSprite& card)
{
    // A card whose parent is not the table layer has no pile here, and so is not worth a touch.
    const auto* table = dynamic_cast<const CardLayer*>(card.getParent());
    const CardStackData* pile = table ? table->getGameData()->getCardStackData(card.getCardStackIndex()) : nullptr;
    return pile && (pile->isTableStack() ? card.showsFace() : pile->getLastCard() == card.getCardData());
}

Rect boxOnScreen(const Node* node)
{
    return node->getWorldBox().intersection({{}, windowSize()});
}

}  // namespace

void Monkey::act()
{
    // A roll of 0 to 3 is the back key, 4 to 23 a drag and 24 to 99 a tap.
    const int roll = dice_.below(100);
    if (roll < kBackShare) {
        driver_.back();
    } else if (roll < kBackShare + kDragShare) {
        const Point from = pickTarget();
        // Reads the pieces that the pick above has just gathered, so the start has to be chosen in
        // a statement of its own, before this one.
        swipe(from, pieces_.empty() ? dice_.pointIn({{}, windowSize()}) : pickTarget());
    } else {
        driver_.tap(pickTarget());
    }

    // A roll of 0 to 29 gives no pause, 30 to 39 one of up to 1.5 seconds, and 40 to 99 one of up
    // to 0.25.
    if (const int pause = dice_.below(100); pause >= kNoPauseShare)
        driver_.wait(dice_.fraction() * (pause < kNoPauseShare + kLongPauseShare ? kLongPause : kShortPause));
    if (stage().hasQuit()) {
        driver_.background();
        driver_.relaunch();
    }
}

void Monkey::swipe(Point from, Point to)
{
    driver_.down(from);
    const int moves = 1 + dice_.below(kMostMovesInADrag);
    // With three moves these fall at one third, two thirds and the full way, so the drag has
    // arrived before the finger lifts.
    for (int move = 1; move <= moves; ++move)
        driver_.move(from + (to - from) * move / moves);
    driver_.up(to);
}

const Node* Monkey::look()
{
    // Nodes kept from an earlier look may be gone by now, so nothing of it is carried over.
    front_ = nullptr;
    buttons_.clear();
    pieces_.clear();
    for (Node* node : visibleNodes(stage().getScene()))
        note(node);
    return front_;
}

void Monkey::note(Node* node)
{
    // Most nodes are plain, and a cast that fails is slow.
    const std::type_info& type = typeid(*node);
    // Comparing addresses is enough for a short cut: a miss costs only the casts below.
    if (&type == &typeid(Sprite) || &type == &typeid(Node))
        return;

    if (dynamic_cast<MenuItem*>(node)) {
        if (!boxOnScreen(node).isEmpty())
            buttons_.push_back(node);
    } else if (type == typeid(MergeItemSprite) ||
               (type == typeid(CardSprite) && isWorthTouching(static_cast<CardSprite&>(*node)))) {
        pieces_.push_back(node);
    } else if (dynamic_cast<QVAlertLayer*>(node) || type == typeid(MergeLayer)) {
        // What has been gathered so far was drawn before this node and lies behind it.
        front_ = node;
        buttons_.clear();
        pieces_.clear();
        if (!screensSeen_.contains(&type))
            screensSeen_[&type] = classNameOf(node);
    }
}

Point Monkey::pickTarget()
{
    look();
    if (dice_.chance(kStrayShare) || (buttons_.empty() && pieces_.empty()))
        return dice_.pointIn({{}, windowSize()});
    // With both kinds in front, about 66 touches in 100 go to a piece, 22 to a button and 12
    // anywhere.
    if (buttons_.empty() || (!pieces_.empty() && dice_.chance(kPieceShare)))
        return pointOn(pieces_[dice_.below(static_cast<int>(pieces_.size()))]);
    return pickButton();
}

Point Monkey::pickButton()
{
    const auto candidate = [this] {
        const Point at = pointOn(buttons_[dice_.below(static_cast<int>(buttons_.size()))]);
        // A touch at (130, 250) falls in cell (2, 4), so a wide button is counted in several
        // cells.
        const Spot spot{front_ ? &typeid(*front_) : nullptr, static_cast<int>(at.x / kSpotSize),
                        static_cast<int>(at.y / kSpotSize)};
        // A new spot starts at zero. The pointer stays good while the second candidate adds its
        // own, since a map does not move its entries.
        return std::pair{at, &presses_[spot]};
    };
    const auto first = candidate();
    const auto second = candidate();
    // The less pressed of two random draws wins, and the first on a tie. This favours new buttons
    // without shutting out the old ones.
    const auto& [at, presses] = *first.second <= *second.second ? first : second;
    ++*presses;
    return at;
}

Point Monkey::pointOn(const Node* node)
{
    return dice_.pointIn(boxOnScreen(node));
}

std::set<std::string> Monkey::getScreensSeen() const
{
    std::set<std::string> names;
    for (const auto& [type, name] : screensSeen_)
        names.insert(name);
    return names;
}

void Driver::monkey(int count)
{
    // The dice refer to the driver's own generator, so a second call goes on with the sequence,
    // but with fresh press counts.
    Monkey monkey(*this, Dice(monkeyRandom_));
    for (int i = 0; i < count; ++i)
        monkey.act();
}

}  // namespace drive
