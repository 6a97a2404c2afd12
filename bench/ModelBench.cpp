#include "deals/Solver.h"
#include "model/GameData.h"
#include "model/levels/LevelConfig.h"

#include <benchmark/benchmark.h>

namespace {

/// Follows the hints through one deal after another, until they lead to a dead end.
RefPtr<GameData> findDeadEnd(const LevelTable& table)
{
    constexpr int kMostMoves = 500;
    for (const LevelData& record : table.records) {
        RefPtr<GameData> deal = GameData::create();
        deal->setCardType(table.cardPattern);
        deal->layOut(LevelConfig::createFromLevelData(record, table.levelType));
        for (int move = 0; move < kMostMoves; ++move) {
            if (deal->checkNoMoreMoves())
                return deal;
            const CardStackData* hint = deal->getHintsLastStackData();
            if (!hint)
                break;
            const CardStackIndex from = hint->getOriginStackIndex();
            if (!deals::play(*deal, {from, hint->getCardStackIndex(), hint->getCardsCount()}))
                deals::play(*deal, deals::kStockTap);
        }
    }
    return nullptr;
}

/// The hint search at its worst: every phase runs to its end.
void searchDeadEnd(benchmark::State& state, const LevelTable& table)
{
    const RefPtr<GameData> deal = findDeadEnd(table);
    if (!deal)
        return state.SkipWithError("no deal of the table led to a dead end");
    for (auto _ : state)
        benchmark::DoNotOptimize(deal->checkNoMoreMoves());
}

BENCHMARK_CAPTURE(searchDeadEnd, drawOne, g_levelTableDiff3);
BENCHMARK_CAPTURE(searchDeadEnd, drawThree, g_level3TableDiff3);

}  // namespace
