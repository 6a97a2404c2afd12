// A saved profile that an editor has damaged, and the table that it opens on.

#include "TableLooks.h"

#include "BuildSettings.h"
#include "drive/Players.h"
#include "profile/DataSource.h"
#include "profile/GameUser.h"
#include "support/GameTest.h"
#include "support/Piles.h"
#include "support/SavedArchive.h"
#include "table/cards/CardLayer.h"
#include "table/cards/sprites/CardSprite.h"
#include "toolkit/core/archive/QVKeyedArchiver.h"

#include <nlohmann/json.hpp>

namespace {

using Pointer = Json::json_pointer;

const Pointer kUser("/gameUser/CodingValue");
const Pointer kDeal = kUser / "GameData_1Card" / "CodingValue";
const Pointer kFourthPile = kDeal / "AllCardStackDic" / "3" / "CodingValue";
const Pointer kItsBottomCard = kFourthPile / "CardsArray" / 0 / "CodingValue";

struct Damage {
    Pointer field;
    Json value;
    /// Whether the game takes up the deal again; a deal that is no longer one deck is dealt anew.
    bool resumed;
};

const Damage kDamages[] = {
    {kUser / "CardFaceType", -1, true},
    {kUser / "CardBackType", -1, true},
    {kUser / "CardNumScael", -1, true},
    {kUser / "CardNumScael", -1e30, true},
    {kFourthPile / "CardStackIndex", -1, false},
    {kItsBottomCard / "CardSuitType", 1e30, false},
    {kItsBottomCard / "CardNumTypes", 1e30, false},
};

class DamagedDealTest : public GameTest {
protected:
    /// A returning player with a draw-one deal under way, as the archive holds it.
    Json played()
    {
        drive::becomeReturningPlayer(3);
        drive::launchToHome(driver());
        drive::startADealAndDraw(driver(), 3);
        background();
        return savedArchive();
    }

    void damageEachWay(CardPatternType pattern);

    /// The cards on the table as their codes, in the order they lie there.
    std::vector<int> cardsOnTable() const
    {
        std::vector<int> codes;
        for (const CardSprite* sprite : findAll<CardSprite>())
            codes.push_back(sprite->getCardIndex());
        return codes;
    }
};

TEST_F(DamagedDealTest, TheTableShowsOneWholeDeckWithFacesAndRanks)
{
    const Json before = played();
    relaunch();
    drive::settleAtHome(driver());
    ASSERT_TRUE(press("HomeBottomItem_Play"));
    ASSERT_TRUE(waitForTable());
    const std::vector<int> resumed = cardsOnTable();

    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.field.to_string() + " at " + damage.value.dump());
        Json damaged = before;
        damaged[damage.field] = damage.value;
        ASSERT_TRUE(QVKeyedArchiver::writeJson(damaged.dump(), kProfileArchiveKey, DataSource::getArchivePath()));
        relaunch();
        drive::settleAtHome(driver());
        ASSERT_TRUE(press("HomeBottomItem_Play"));
        ASSERT_TRUE(waitForTable());

        EXPECT_EQ(cardsOnTable() == resumed, damage.resumed);
        EXPECT_EQ(faultsOfTheTable(*find<CardLayer>()), std::vector<std::string>());

        // What the damage did not touch is saved as it was, and so is an id that this version does not know.
        background();
        const Json saved = savedArchive();
        EXPECT_EQ(saved[kUser / "GoldCoinsNum"], before[kUser / "GoldCoinsNum"]);
        EXPECT_EQ(saved[kUser / "WinCard1Num"], before[kUser / "WinCard1Num"]);
        if (damage.field.parent_pointer() == kUser) {
            EXPECT_NEAR(saved[damage.field].get<double>() / damage.value.get<double>(), 1, 1e-6);
        }
    }
}

/// As dealt: column i holds i + 1 cards with its top face up, and the stock the rest, face down.
bool isAsDealt(const GameData& deal)
{
    for (const CardStackIndex column : kTableStacks) {
        const CardStackData* pile = deal.getCardStackData(column);
        if (pile->getCardsCount() != column + 1 || pile->getBackCardsCount() != column || !deal.isPlayable(column))
            return false;
    }
    const bool othersEmpty =
        std::ranges::all_of(kSuitStacks, [&](CardStackIndex index) { return deal.getCardStackData(index)->isEmpty(); });
    return othersEmpty && deal.getCardStackData(kCardStackDiscard)->isEmpty() && deal.getDeckStackRemainNum() == 24 &&
           deal.isPlayable(kCardStackDeck);
}

/// The solver stops this many moves before the win, and the wand makes one more.
constexpr int kMovesLeftUnplayed = 60;

// Within a deal.
const Pointer kSteps("/AllRegretCardStackArray");
const Pointer kPiles("/AllCardStackDic");

Json& recordsOf(Json& deal, int step)
{
    return deal[kSteps / step / "CodingValue" / "RegretsArray"];
}

Json& cardsOf(Json& deal, int pile)
{
    return deal[kPiles / std::to_string(pile) / "CodingValue" / "CardsArray"];
}

Json& faceOf(Json& card)
{
    return card["CodingValue"]["IsFaceUp"];
}

int codeOf(const Json& card)
{
    const Json& fields = card["CodingValue"];
    return CardData::getCardIndex(fields["CardSuitType"].get<CardSuitTypes>(),
                                  fields["CardNumTypes"].get<CardNumTypes>());
}

/// The codes in each pile of the saved deal, bottom first.
std::vector<std::vector<int>> codesOf(Json& deal)
{
    std::vector<std::vector<int>> piles;
    for (int index = 0; index < kCardStackCount; ++index) {
        piles.emplace_back();
        for (const Json& card : cardsOf(deal, index))
            piles.back().push_back(codeOf(card));
    }
    return piles;
}

int stepCount(const Json& deal)
{
    return static_cast<int>(deal[kSteps].size());
}

/// The newest move off a column that turned up the card under it, from a column other than 0 and 3.
int newestUncoveringStep(Json& deal)
{
    for (int step = stepCount(deal) - 1; step >= 0; --step) {
        const Json& fields = deal[kSteps / step / "CodingValue"];
        const Json& records = fields["RegretsArray"];
        const int origin = fields.value("RegretStackIndex", -1);
        if (isTableStackIndex(origin) && origin != 0 && origin != 3 && !fields.value("DidUsedMagicStick", false) &&
            records.size() == 2 && !records.back()["CodingValue"].value("IsFaceUp", false))
            return step;
    }
    throw std::runtime_error("the deal has no move that uncovered a card");
}

/// How the saved deal is damaged; answers how many of its newest undo steps must be kept, or nothing where the deal
/// can no longer be played and its mode deals anew.
using Damaging = std::function<std::optional<int>(Json&)>;

Damaging originOfUncoveringStep(Json value)
{
    return [value](Json& deal) {
        const int step = newestUncoveringStep(deal);
        deal[kSteps / step / "CodingValue" / "RegretStackIndex"] = value;
        return stepCount(deal) - 1 - step;
    };
}

Damaging facesOfColumnTops(Json value)
{
    return [value](Json& deal) {
        for (const CardStackIndex column : kTableStacks) {
            if (Json& cards = cardsOf(deal, column); !cards.empty())
                faceOf(cards.back()) = value;
        }
        return stepCount(deal);
    };
}

Damaging savedAs(const char* key, Json value)
{
    return [key, value](Json& deal) {
        deal[key] = value;
        return stepCount(deal);
    };
}

Damaging withoutKey(const char* key)
{
    return [key](Json& deal) {
        deal.erase(key);
        return stepCount(deal);
    };
}

/// Every card of the deal laid on its suit's foundation, ace first, as a won deal holds them, with the state saved as
/// the value or, for none, taken out. A win no play left in that state was booked as it started: the deal is dealt
/// anew.
Damaging wonAndSavedAs(std::optional<Json> state)
{
    return [state](Json& deal) -> std::optional<int> {
        std::vector<Json> cards;
        for (int index = 0; index < kCardStackCount; ++index) {
            std::ranges::move(cardsOf(deal, index), std::back_inserter(cards));
            cardsOf(deal, index) = Json::array();
        }
        std::ranges::sort(cards, {}, codeOf);
        for (std::size_t order = 0; order < cards.size(); ++order) {
            const int foundation = kSuitStacks[order / kCardsInSuit];
            faceOf(cards[order]) = true;
            cards[order]["CodingValue"]["CardStackIndex"] = foundation;
            cardsOf(deal, foundation).push_back(cards[order]);
        }
        state ? void(deal["GameStatus"] = *state) : void(deal.erase("GameStatus"));
        return std::nullopt;
    };
}

/// Whether a card, by its code, could go onto the foundation.
using Landing = std::function<bool(const Json& foundation, int code)>;

/// Lays the top card of the first of the piles that holds one onto the first foundation that takes it, where no play
/// lays a card: the deal is dealt anew.
Damaging laidOnFoundation(std::vector<CardStackIndex> sources, Landing landing)
{
    return [sources, landing](Json& deal) -> std::optional<int> {
        for (const CardStackIndex source : sources) {
            Json& cards = cardsOf(deal, source);
            if (cards.empty())
                continue;
            for (const CardStackIndex foundation : kSuitStacks) {
                if (landing(cardsOf(deal, foundation), codeOf(cards.back()))) {
                    faceOf(cards.back()) = true;
                    cardsOf(deal, foundation).push_back(cards.back());
                    cards.erase(cards.size() - 1);
                    return std::nullopt;
                }
            }
        }
        throw std::runtime_error("no card to lay, or no foundation for it");
    };
}

const std::pair<const char*, Damaging> kDamagedDeals[] = {
    {"nothing", [](Json& deal) { return stepCount(deal); }},
    {"an undo step from half a column", originOfUncoveringStep(0.5)},
    {"an undo step from minus nought", originOfUncoveringStep(-0.0)},
    {"an undo step from the first column", originOfUncoveringStep(0)},
    {"an undo step from the fourth column", originOfUncoveringStep(3)},
    {"an undo step from no pile", originOfUncoveringStep(40)},
    {"an undo step that names the wrong card",
     [](Json& deal) {
         const int step = newestUncoveringStep(deal);
         recordsOf(deal, step)[0]["CodingValue"]["CardIndex"] = codeOf(cardsOf(deal, kCardStackDeck)[0]);
         return stepCount(deal) - 1 - step;
     }},
    {"every column's top saved face down", facesOfColumnTops(false)},
    {"every column's top saved face up as null", facesOfColumnTops(nullptr)},
    {"every column's top saved face up as x", facesOfColumnTops("x")},
    {"a card face down above a face-up one",
     [](Json& deal) {
         for (const CardStackIndex column : kTableStacks) {
             Json& cards = cardsOf(deal, column);
             for (std::size_t position = 1; position + 1 < cards.size(); ++position) {
                 if (faceOf(cards[position]) == true && faceOf(cards[position - 1]) == true) {
                     faceOf(cards[position]) = false;
                     return stepCount(deal);
                 }
             }
         }
         throw std::runtime_error("no column holds three cards face up");
     }},
    {"a stock card saved face up",
     [](Json& deal) {
         faceOf(cardsOf(deal, kCardStackDeck)[0]) = true;
         return stepCount(deal);
     }},
    {"the stock's top card, or the waste's, laid on a foundation out of turn",
     laidOnFoundation({kCardStackDeck, kCardStackDiscard},
                      [](const Json& foundation, int code) {
                          return !foundation.empty() &&
                                 !(code == codeOf(foundation.back()) + 1 && code % kCardsInSuit != 1);
                      })},
    {"a foundation that starts from a card that is no ace",
     [](Json& deal) {
         for (const CardStackIndex index : kSuitStacks) {
             if (Json& cards = cardsOf(deal, index); cards.size() >= 2) {
                 std::swap(cards[0], cards[1]);
                 return std::optional<int>();
             }
         }
         throw std::runtime_error("no foundation holds two cards");
     }},
    {"the tops of two foundations swapped",
     [](Json& deal) {
         std::vector<Json*> built;
         for (const CardStackIndex index : kSuitStacks) {
             if (Json& cards = cardsOf(deal, index); cards.size() >= 2)
                 built.push_back(&cards);
         }
         if (built.size() < 2)
             throw std::runtime_error("no two foundations hold two cards");
         std::swap(built[0]->back(), built[1]->back());
         return std::optional<int>();
     }},
    {"the state saved as 999", savedAs("GameStatus", 999)},
    {"the state saved as -5", savedAs("GameStatus", -5)},
    {"the state saved as x", savedAs("GameStatus", "x")},
    {"the state saved as won on the deal under way", savedAs("GameStatus", kGameStatusSuccess)},
    {"the state saved as the win animation on the deal under way", savedAs("GameStatus", kGameStatusWinAnimation)},
    {"no state saved", withoutKey("GameStatus")},
    // Play writes "not begun" only before the first move.
    {"the state saved as not begun on the deal under way", savedAs("GameStatus", kGameStatusNewDeal)},
    {"the state saved as not begun on the deal under way, with its undo steps taken out",
     [](Json& deal) {
         deal["GameStatus"] = kGameStatusNewDeal;
         deal.erase("AllRegretCardStackArray");
         return 0;
     }},
    {"every card on its foundation, the state saved as x", wonAndSavedAs("x")},
    {"every card on its foundation, the state saved as 999", wonAndSavedAs(999)},
    {"every card on its foundation, the state saved as not begun", wonAndSavedAs(kGameStatusNewDeal)},
    {"every card on its foundation, no state saved", wonAndSavedAs(std::nullopt)},
    {"the draw saved as 7", savedAs("CardType", 7)},
    {"the draw saved as x", savedAs("CardType", "x")},
    {"the draw of the other mode",
     [](Json& deal) {
         deal["CardType"] = deal["CardType"] == kCardPatternDrawOne ? kCardPatternDrawThree : kCardPatternDrawOne;
         return stepCount(deal);
     }},
};

/// Plays a deal of that draw mode far, with a wand at the end, and then opens it as each damage leaves it: the faces,
/// the state and the draw are mended as play leaves them, the undo steps that fit are kept and undone to the start,
/// and the deal is won. A deal that no play could reach is dealt anew, and won.
void DamagedDealTest::damageEachWay(CardPatternType pattern)
{
    gameUser()->setCardPatternType(pattern);
    gameUser()->setDidShowMagic(true);
    gameUser()->setPropNumber(kPropMagicStick, 1);
    gameUser()->setIsNewMagicStick(false);
    drive::becomeReturningPlayer(3);
    drive::launchToHome(driver());
    drive::startADealAndDraw(driver(), 3);
    ASSERT_FALSE(solve(kMovesLeftUnplayed));
    ASSERT_TRUE(press("magicStick"));
    ASSERT_TRUE(waitForTable());
    const int wins = gameUser()->getWinLevelNum();
    background();
    const Json before = savedArchive();
    const Pointer slot =
        kUser / (pattern == kCardPatternDrawThree ? "GameData_3Card" : "GameData_1Card") / "CodingValue";

    for (const auto& [what, damage] : kDamagedDeals) {
        SCOPED_TRACE(what);
        Json damaged = before;
        const std::optional<int> kept = damage(damaged[slot]);
        ASSERT_TRUE(QVKeyedArchiver::writeJson(damaged.dump(), kProfileArchiveKey, DataSource::getArchivePath()));
        relaunch();
        drive::settleAtHome(driver());
        ASSERT_TRUE(press("HomeBottomItem_Play"));
        const bool isAtTable = waitForTable();
        EXPECT_EQ(gameUser()->getWinLevelNum(), wins) << "opening a deal books no win";
        ASSERT_TRUE(isAtTable);
        const RefPtr<CardLayer> table = find<CardLayer>();
        GameData& deal = *table->getGameData();
        EXPECT_EQ(faultsOfTheTable(*table), std::vector<std::string>());
        EXPECT_EQ(deal.getCardType(), pattern) << "the slot tells the draw";
        if (!kept) {
            EXPECT_NE(codesOfPiles(deal), codesOf(damaged[slot])) << "the deal is dealt anew";
            EXPECT_TRUE(isAsDealt(deal) && deal.isEmptyRegertCardStack());
            EXPECT_TRUE(solve());
            continue;
        }
        EXPECT_EQ(codesOfPiles(deal), codesOf(damaged[slot])) << "the deal is kept";
        EXPECT_EQ(deal.getMoves(), before[slot / "Moves"].get<int>());

        const int saved = stepCount(before[slot]);
        int undos = 0;
        for (; !deal.isEmptyRegertCardStack() && undos <= saved; ++undos) {
            ASSERT_TRUE(press("Btn_undo"));
            ASSERT_TRUE(waitForTable());
            ASSERT_EQ(faultsOfTheTable(*table), std::vector<std::string>()) << "after undo " << undos + 1;
        }
        EXPECT_EQ(undos, *kept);
        if (*kept == saved) {
            EXPECT_TRUE(isAsDealt(deal));
        }
        EXPECT_TRUE(solve());
    }
}

TEST_F(DamagedDealTest, ADrawOneDealIsMendedAsPlayLeftItAndIsUndoneToItsStartAndWon)
{
    damageEachWay(kCardPatternDrawOne);
}

TEST_F(DamagedDealTest, ADrawThreeDealIsMendedAsPlayLeftItAndIsUndoneToItsStartAndWon)
{
    damageEachWay(kCardPatternDrawThree);
}

TEST_F(DamagedDealTest, TheRankedDealDrawsThreeOnlyForADrawSavedAsExactlyTwo)
{
    const Json before = played();
    const Pointer ranked = kUser / "m_pGameData_RankedCard";
    struct Draw {
        Json saved;
        CardPatternType read;
    };
    const Draw kDraws[] = {
        {1, kCardPatternDrawOne},         {2, kCardPatternDrawThree},        {1.0, kCardPatternDrawOne},
        {2.0, kCardPatternDrawThree},     {2.5, kCardPatternDrawOne},        {2.9, kCardPatternDrawOne},
        {2.0000001, kCardPatternDrawOne}, {1.9999999, kCardPatternDrawOne},  {-0.0, kCardPatternDrawOne},
        {3, kCardPatternDrawOne},         {"2", kCardPatternDrawOne},        {true, kCardPatternDrawOne},
        {"NaN", kCardPatternDrawOne},     {"Infinity", kCardPatternDrawOne},
    };
    for (const Draw& draw : kDraws) {
        SCOPED_TRACE(draw.saved.dump());
        Json damaged = before;
        damaged[ranked] = before[kUser / "GameData_1Card"];
        damaged[ranked / "CodingValue" / "CardType"] = draw.saved;
        ASSERT_TRUE(QVKeyedArchiver::writeJson(damaged.dump(), kProfileArchiveKey, DataSource::getArchivePath()));
        relaunch();
        gameUser()->setPkLevel(true);
        const GameData& deal = *gameUser()->getGameData();
        EXPECT_EQ(codesOfPiles(deal), codesOf(damaged[ranked / "CodingValue"])) << "the deal is kept";
        EXPECT_EQ(deal.getCardType(), draw.read);
    }
}

}  // namespace

namespace {

TEST_F(DamagedDealTest, SolveReportsATableThatDiffersFromItsPlanAsNotWon)
{
    drive::becomeReturningPlayer(3);
    drive::launchToHome(driver());
    drive::startADealAndDraw(driver(), 1);
    ASSERT_TRUE(waitForTable());

    // Behind the table's back, the last column's top lies face down: no touch turns it, and every line needs it.
    find<CardLayer>()->getGameData()->getCardStackData(kCardStackTable6)->getLastCard()->setIsFaceUp(false);
    EXPECT_FALSE(solve());
}

}  // namespace
