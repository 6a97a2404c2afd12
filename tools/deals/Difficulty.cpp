#include "deals/Difficulty.h"

#include "deals/Random.h"

namespace deals {
namespace {

constexpr int kGames = 200;
/// Most shuffles are hopeless; one that loses this many games in a row from the start counts as never won.
constexpr int kGamesToShowPromise = 24;
/// Three times through the stock without a move, and the player gives up.
constexpr int kIdlePasses = 3;

// How much each kind of move appeals to the player.
constexpr int kAppealOfSafeCardUp = 200;
constexpr int kAppealOfUncovering = 60;
constexpr int kAppealOfWasteCard = 20;
constexpr int kAppealOfOtherMove = 8;
constexpr int kAppealOfTap = 2;

class CasualPlayer {
public:
    explicit CasualPlayer(std::uint64_t seed) : random_(seed) {}

    bool wins(Position position)
    {
        for (int idlePasses = 0; idlePasses < kIdlePasses && !position.isWon();) {
            const Move move = choose(position);
            position.play(move);
            idlePasses = move.isStockTap() ? idlePasses + (position.turned == 0) : 0;
        }
        return position.isWon();
    }

private:
    static int appealOf(const Position& position, const Move& move)
    {
        if (isSuitStackIndex(move.to) && position.isSafeToSendUp(position.cardOf(move)))
            return kAppealOfSafeCardUp;
        if (move.from == kCardStackDiscard)
            return kAppealOfWasteCard;
        const Pile& pile = position.tableau[move.from];
        return pile.hidden > 0 && pile.hidden + move.count == pile.size ? kAppealOfUncovering : kAppealOfOtherMove;
    }

    Move choose(const Position& position)
    {
        moves_.clear();
        position.addTableauMoves(moves_);
        if (position.turned > 0)
            position.addWasteMoves(position.talon.cards[position.turned - 1], moves_);

        Move choice = kStockTap;
        int total = position.talon.size > 0 ? kAppealOfTap : 0;
        for (const Move& move : moves_) {
            const int appeal = appealOf(position, move);
            total += appeal;
            if (random_.below(total) < appeal)
                choice = move;
        }
        return choice;
    }

    Random random_;
    Line moves_;
};

}  // namespace

double measureWinRate(const Pack& pack, CardPatternType pattern)
{
    const Position start = Position::dealt(pack, pattern);
    CasualPlayer player(start.fingerprint());
    int wins = 0;
    for (int game = 0; game < (wins > 0 ? kGames : kGamesToShowPromise); ++game)
        wins += player.wins(start);
    return 100.0 * wins / kGames;
}

}  // namespace deals
