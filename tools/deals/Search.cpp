/*
 * Runs a best-first search from one position to a won one. Each round expands the newest visited
 * position into options on the frontier, then visits the cheapest option, until a win, an empty
 * frontier or the limit ends it. An option stores only its parent's index and a step, and its
 * position is rebuilt when it is visited. Following the parents back from the win gives the line.
 */
#include "deals/Search.h"

#include <algorithm>
#include <deque>
#include <queue>
#include <unordered_set>

namespace deals {
namespace {

// What each thing still to do weighs against one move already made.
constexpr int kWeightOfCardLeft = 4;
constexpr int kWeightOfTalonCard = 8;
constexpr int kWeightOfHiddenCard = 16;
constexpr int kWeightOfBlocker = 8;

/// Cards that lie over a lower one of their suit, and so must move before they can go up.
int countBlockers(const Pile& pile)
{
    std::array<Card, 4> lowest;
    // Starts at the highest code, so the first card of a suit never counts. Codes 5, 3, 9 of one
    // suit, bottom first, give one blocker: the 9 over the 3.
    lowest.fill(kCardsInPack);
    int blockers = 0;
    for (int at = 0; at < pile.size; ++at) {
        const Card card = pile.cards[at];
        Card& low = lowest[suitOfCode(card) - 1];
        blockers += card > low;
        low = std::min(low, card);
    }
    return blockers;
}

int estimateWorkLeft(const Position& position)
{
    // A talon card costs 12, a face-up card in a pile 4 and a hidden one 20, before blockers.
    // Cards on the foundations cost nothing, so a won position scores 0.
    int work = position.talon.size * (kWeightOfCardLeft + kWeightOfTalonCard);
    for (const Pile& pile : position.tableau)
        work +=
            pile.size * kWeightOfCardLeft + pile.hidden * kWeightOfHiddenCard + countBlockers(pile) * kWeightOfBlocker;
    return work;
}

/// A move together with the taps on the stock that bring its card up; taps alone are never worth a position.
struct Step {
    int parent = -1;
    int taps = 0;
    Move move;

    Position applyTo(Position position) const
    {
        for (int tap = 0; tap < taps; ++tap)
            position.play(kStockTap);
        position.play(move);
        return position;
    }
};

// Good for one run, since nothing empties the containers afterwards.
class Search {
public:
    std::optional<Line> run(const Position& start, int patience)
    {
        visited_.push_back({start, {}, 0});
        seen_.insert(start.fingerprint());
        while (!visited_.back().position.isWon()) {
            expandNewest();
            if (frontier_.empty() || std::ssize(visited_) >= patience)
                return std::nullopt;
            visitBest();
        }
        return lineToNewest();
    }

private:
    struct Visit {
        Position position;
        Step step;
        int depth;
    };
    struct Option {
        int cost;
        int serial;  // breaks ties, newest first, so that the line is the same on every standard library
        Step step;

        bool operator<(const Option& other) const
        {
            // The queue hands out its greatest element, so the lower cost has to compare as the
            // greater.
            return cost != other.cost ? cost > other.cost : serial < other.serial;
        }
    };

    void visitBest()
    {
        const Step step = frontier_.top().step;
        frontier_.pop();
        const Visit& parent = visited_[step.parent];
        visited_.push_back({step.applyTo(parent.position), step, parent.depth + 1});
    }

    void expandNewest()
    {
        const Position& position = visited_.back().position;
        position.addTableauMoves(moves_);
        const auto safe = std::ranges::find_if(moves_, [&](const Move& move) {
            return isSuitStackIndex(move.to) && position.isSafeToSendUp(position.cardOf(move));
        });
        if (safe != moves_.end()) {
            // One safe move replaces all the alternatives, which keeps the search from branching
            // here.
            moves_ = {*safe};
            offerMoves(0);
            return;
        }
        position.addMovesBackDown(moves_);
        offerMoves(0);
        offerTalonMoves(position);
    }

    void offerTalonMoves(const Position& position)
    {
        std::array<bool, Pile::kCapacity + 1> tried{};
        // Follows the taps until a count repeats, so that each reachable waste card is offered
        // once, with the fewest taps. From 4 turned of 10 in threes, it tries 4, 7, 10, 0, 3, 6
        // and 9.
        for (int turned = position.turned, taps = 0; !tried[turned]; turned = position.turnedAfterTap(turned), ++taps) {
            tried[turned] = true;
            if (turned > 0)
                position.addWasteMoves(position.talon.cards[turned - 1], moves_);
            offerMoves(taps);
        }
    }

    void offerMoves(int taps)
    {
        const Visit& parent = visited_.back();
        for (const Move& move : moves_) {
            const Step step{static_cast<int>(visited_.size()) - 1, taps, move};
            const Position next = step.applyTo(parent.position);
            // A position is marked as seen when it is offered, not when it is visited, so a later
            // route to it is dropped even if shorter. The set grows with each option pushed, which
            // makes its size a unique serial.
            if (seen_.insert(next.fingerprint()).second)
                frontier_.push({estimateWorkLeft(next) + parent.depth + taps, static_cast<int>(seen_.size()), step});
        }
        moves_.clear();
    }

    Line lineToNewest() const
    {
        Line line;
        for (Step step = visited_.back().step; step.parent >= 0; step = visited_[step.parent].step) {
            line.push_back(step.move);
            // The line is built from its end, so the taps go in after their move and come before
            // it once reversed.
            line.insert(line.end(), step.taps, kStockTap);
        }
        std::ranges::reverse(line);
        return line;
    }

    // A deque leaves its elements in place as it grows, so no stored position is copied again.
    std::deque<Visit> visited_;
    std::priority_queue<Option> frontier_;
    std::unordered_set<std::uint64_t> seen_;
    Line moves_;
};

}  // namespace

std::optional<Line> searchForWin(const Position& start, int patience)
{
    return Search().run(start, patience);
}

}  // namespace deals
