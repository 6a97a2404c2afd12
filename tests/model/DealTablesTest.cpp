/*
 * Checks the compiled-in level tables against the solver, the win-rate measure and their expected
 * sizes. The fixture's helper solves whatever position the shared deal holds and plays the answer
 * on that same object, so a test has to deal or arrange first and finds the deal played out
 * afterwards. The parameterised suite runs over the entries of kAllLevelTables. The plain tests
 * compare tables with one another, try the solver on part-played and arranged positions, and check
 * the difficulty coefficients.
 */
#include "model/ModelTest.h"

#include "deals/Difficulty.h"
#include "deals/Generator.h"
#include "model/levels/LevelHelp.h"

#include <ranges>

namespace {

using deals::Pack;

/// Every player's first deal and the developer's were laid by hand, whatever they measure.
bool isLaidByHand(const LevelData& record)
{
    return record.id == 1 || record.id == 2001;
}

class DealTablesTest : public ModelTest {
protected:
    /// Asks the solver for a line and plays it under the game's own rules.
    testing::AssertionResult solvesToAWin()
    {
        // The whole line is found before its first move is played, so a refusal below means that
        // the solver and the game disagree about the rules.
        const auto line = deals::solve(*deal);
        if (!line)
            return testing::AssertionFailure() << "no line found";
        for (const deals::Move& move : *line) {
            if (!deals::play(*deal, move))
                return testing::AssertionFailure() << "refused " << toText(move);
        }
        // A line whose moves are all lawful still fails here if it stops short of the win.
        return testing::AssertionResult(deal->checkWin());
    }
};

class EachTableTest : public DealTablesTest, public testing::WithParamInterface<int> {
protected:
    const LevelTable& table = *kAllLevelTables[GetParam()];
};

// The table's name becomes part of the test's name, so it must be unique and hold only characters
// that GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Tables, EachTableTest, testing::Range<int>(0, kAllLevelTables.size()),
                         [](const auto& test) { return std::string(kAllLevelTables[test.param]->name); });

TEST_P(EachTableTest, EveryDealCanBeWon)
{
    for (const LevelData& record : table.records) {
        dealLevel(table, record);
        ASSERT_TRUE(solvesToAWin()) << "level " << record.id;
    }
}

TEST_P(EachTableTest, DealsLieInTheirBandAndTheOpeningOnesAreTheGentlest)
{
    // The table is sorted by id, so its opening deals are all measured before the rest.
    double hardestOpening = 100;
    for (const LevelData& record : table.records) {
        if (isLaidByHand(record))
            continue;
        // The remainder strips a table's offset, so 10021 counts as 21 and 20001 as 1. No deal of
        // g_levelCh1Table counts as an opening one, which leaves its limit at 100.
        const bool isOpening = record.id % 10000 <= deals::kOpeningDeals && &table != &g_levelCh1Table;
        const double rate = deals::measureWinRate(record.codes, table.cardPattern);
        EXPECT_TRUE(deals::bandOf(table.levelType).contains(rate)) << "level " << record.id << " measures " << rate;
        // A low rate means a hard deal. Openings measured at 90 and 84 leave 84, and a later deal
        // at 86 then fails.
        if (isOpening)
            hardestOpening = std::min(hardestOpening, rate);
        else
            EXPECT_LE(rate, hardestOpening) << "level " << record.id;
    }
}

TEST_F(DealTablesTest, TheCountryDealsAreTheGentlestOfTheEasyBand)
{
    // Hand-laid deals are not left out here, unlike in the band test.
    const auto rates = [](const LevelTable& table) {
        std::vector<double> rates;
        for (const LevelData& record : table.records)
            rates.push_back(deals::measureWinRate(record.codes, table.cardPattern));
        return rates;
    };
    const double hardestCountryDeal = std::ranges::min(rates(g_levelTableCountry));
    for (const LevelTable* table : {&g_levelTableDiff1, &g_levelCh1Table})
        EXPECT_LE(std::ranges::max(rates(*table)), hardestCountryDeal) << table->name;
}

TEST_F(DealTablesTest, TablesHaveTheirSizesAndIdsAndNoDealTwice)
{
    using Shape = std::array<std::size_t, 3>;
    // Each row gives the number of records, the first id and the last id, in the order of
    // kAllLevelTables.
    const std::vector<Shape> expected{{353, 21, 1537},     {773, 1, 1536},      {411, 52, 1527},
                                      {249, 10021, 10751}, {263, 10001, 10745}, {240, 10053, 10752},
                                      {20, 50001, 50020},  {1, 2001, 2001},     {366, 20001, 20366}};
    std::vector<Shape> shapes;
    std::set<int> ids;
    std::set<Pack> packs;
    for (const LevelTable* table : kAllLevelTables) {
        shapes.push_back({table->records.size(), table->records.front().id, table->records.back().id});
        for (const LevelData& record : table->records) {
            EXPECT_EQ(table->find(record.id), &record);
            EXPECT_TRUE(std::ranges::is_permutation(record.codes, std::views::iota(1, kCardsInPack + 1)));
            ids.insert(record.id);
            packs.insert(record.codes);
        }
        // No table's range of ids takes in 3000.
        EXPECT_EQ(table->find(3000), nullptr);
    }
    EXPECT_EQ(shapes, expected);
    // The nine sizes above add up to 2676, so an id or a pack shared by two records would leave
    // its set smaller. Both totals change whenever a table's size does.
    EXPECT_EQ(ids.size(), 2676u);
    EXPECT_EQ(packs.size(), 2676u);
}

TEST_F(DealTablesTest, TheSolverTakesOverInTheMiddleOfADeal)
{
    for (const LevelTable* table : {&g_levelTableDiff3, &g_level3TableDiff3}) {
        for (const LevelData& record : table->records.first(25)) {
            dealLevel(*table, record);
            const deals::Line line = deals::solve(*deal).value();
            // The moves come from a winning line, so the position they lead to can still be won,
            // and a failure below is the solver's own.
            for (const deals::Move& move : std::span(line).first(randomBelow(static_cast<int>(line.size()))))
                deals::play(*deal, move);
            EXPECT_TRUE(solvesToAWin()) << "level " << record.id;
        }
    }
}

TEST_F(DealTablesTest, TheSolverTellsAnAwkwardDealFromALostOrFalseOne)
{
    // Only a black king, brought back down, can carry the queen off the cards she covers.
    arrange({{0, "#TD #KD #JD QD"}, {7, "KC"}, {8, "KS"}, {9, "KH"}, {10, "9D"}});
    // One way to win: KC comes down to an empty pile and takes QD, KH comes down and takes QC,
    // which takes JD, KD goes to another empty pile, and TD is free to go up on 9D.
    EXPECT_TRUE(solvesToAWin());

    // The queen needs a black king, and both lie under her with her own jack.
    arrange({{0, "#KH #KD #KC #KS #JD QD"}, {7, "QC"}, {8, "QS"}, {9, "QH"}, {10, "TD"}});
    EXPECT_FALSE(deals::solve(*deal));

    arrange({{0, "AH AH"}});
    EXPECT_FALSE(deals::solve(*deal));
}

TEST_F(DealTablesTest, ARankedOpponentTakesLongerOverAHarderLevel)
{
    const auto coefficient = [](bool drawThree, int id) {
        return LevelHelp::instance()->getDifficultyCoefficientOfLevelId(drawThree, id);
    };
    // The three tolerances give ranges that meet without overlapping: 0.80 to 0.92, 0.92 to 1.09
    // and 1.09 to 1.25.
    EXPECT_NEAR(coefficient(false, 21), 0.86, 0.06);
    EXPECT_NEAR(coefficient(false, 1), 1.005, 0.085);
    EXPECT_NEAR(coefficient(true, 10053), 1.17, 0.08);
    // Level 21 asked for as draw three, and a level of the 50001 table, get exactly the neutral 1.
    EXPECT_EQ(coefficient(true, 21), 1);
    EXPECT_EQ(coefficient(false, 50001), 1);
}

}  // namespace
