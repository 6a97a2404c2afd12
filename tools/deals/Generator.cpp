/*
 * Produces the tables of deals by shuffling packs, measuring how often a casual player wins them,
 * and keeping those that fit a difficulty band and that a search can win. For each draw mode,
 * fillPools gathers enough deals, shareIds spreads the ids over three tables, and dealOut brings
 * both together. One random source serves shuffles and ids alike, so the order of the steps is
 * part of the result: moving one changes the tables for the same seed.
 */
#include "deals/Generator.h"

#include "deals/Difficulty.h"
#include "deals/Random.h"
#include "deals/Search.h"

#include <algorithm>
#include <atomic>
#include <numeric>
#include <set>
#include <thread>

namespace deals {
namespace {

struct TablePlan {
    const char* name;
    LevelType type;
    int size;
    int firstId;
    int lastId;
};
/// Easy, medium and hard, which share one range of ids.
using ModePlan = std::array<TablePlan, 3>;

// The three sizes must add up to the number of ids from the lowest to the highest, as shareIds
// gives each id to exactly one table: 353 + 773 + 411 = 1537 for the ids 1 to 1537. Likewise 249 +
// 263 + 240 = 752 for 10001 to 10752.
constexpr ModePlan kDrawOne{{{"g_levelTableDiff1", kLevelTypeEasy, 353, 21, 1537},
                             {"g_levelTableDiff2", kLevelTypeMedium, 773, 1, 1536},
                             {"g_levelTableDiff3", kLevelTypeHard, 411, 52, 1527}}};
constexpr ModePlan kDrawThree{{{"g_level3TableDiff1", kLevelTypeEasy, 249, 10021, 10751},
                               {"g_level3TableDiff2", kLevelTypeMedium, 263, 10001, 10745},
                               {"g_level3TableDiff3", kLevelTypeHard, 240, 10053, 10752}}};
constexpr TablePlan kCountry{"g_levelTableCountry", kLevelTypeEasy, 20, 50001, 50020};
constexpr TablePlan kDaily{"g_levelCh1Table", kLevelTypeEasy, 366, 20001, 20366};

// Two deals are laid by hand: every player's first, and the developer's.
constexpr LevelData kFirstDeal{1, {14, 52, 15, 9,  29, 16, 48, 41, 25, 17, 11, 13, 26, 19, 36, 47, 22, 4,
                                   21, 28, 38, 6,  3,  35, 23, 24, 37, 18, 39, 49, 33, 30, 45, 50, 7,  34,
                                   44, 51, 10, 46, 2,  1,  43, 32, 27, 31, 12, 40, 42, 20, 8,  5}};
constexpr LevelData kTestDeal{2001, {46, 33, 20, 7,  45, 32, 19, 6,  44, 31, 18, 5,  43, 30, 17, 4,  42, 29,
                                     16, 3,  41, 28, 15, 2,  40, 27, 14, 1,  47, 34, 21, 8,  48, 35, 22, 9,
                                     49, 36, 23, 10, 50, 37, 24, 11, 51, 38, 25, 12, 52, 39, 26, 13}};

// A batch is shuffled whole even if the pools fill up early in it, so another size leaves the
// random source in another state and can change the tables.
constexpr int kShufflesPerBatch = 512;

struct Candidate {
    Pack pack;
    double winRate = 0;
};

/// Winnable deals of one band, waiting for their ids.
struct Pool {
    Band band{};
    int wanted = 0;
    std::vector<Candidate> deals;

    bool isFull() const { return std::ssize(deals) >= wanted; }
    // A full pool refuses further deals, which spares them the search.
    bool wants(const Candidate& candidate) const { return !isFull() && band.contains(candidate.winRate); }

    // The pool must not be empty. Among equal rates the deal found first wins.
    Pack takeGentlest() { return take(std::ranges::max_element(deals, {}, &Candidate::winRate)); }
    Pack takeNext() { return take(deals.begin()); }

private:
    Pack take(std::vector<Candidate>::iterator candidate)
    {
        // Copied first, since erasing ends the candidate or moves another into its place.
        const Pack pack = candidate->pack;
        deals.erase(candidate);
        return pack;
    }
};
using Pools = std::array<Pool, 3>;

class Generator {
public:
    // Needs at least one thread: with none, the rates would stay 0, which lies in no band, and
    // fillPools would not end.
    Generator(std::uint64_t seed, int threads) : random_(seed), threads_(threads) {}

    Tables run()
    {
        // The easy pool also supplies the country and daily tables, so it collects 353 + 20 + 366
        // = 739 deals. The country table takes the gentlest of them before dealOut does, and the
        // daily one gets what remains.
        Pools drawOne = fillPools(kDrawOne, kCardPatternDrawOne, kCountry.size + kDaily.size);
        for (int id = kCountry.firstId; id <= kCountry.lastId; ++id)
            add(kCountry, id, drawOne.front().takeGentlest());
        dealOut(kDrawOne, drawOne);
        for (int id = kDaily.firstId; id <= kDaily.lastId; ++id)
            add(kDaily, id, drawOne.front().takeNext());

        Pools drawThree = fillPools(kDrawThree, kCardPatternDrawThree, 0);
        dealOut(kDrawThree, drawThree);

        tables_["g_levelTableTestLv"] = {kTestDeal};
        return tables_;
    }

private:
    Pools fillPools(const ModePlan& plan, CardPatternType pattern, int moreEasyDeals)
    {
        Pools pools;
        // Keeps the order of the plan, so a table's index is also that of its pool, as dealOut
        // expects.
        std::ranges::transform(plan, pools.begin(), [](const TablePlan& table) {
            return Pool{bandOf(table.type), table.size, {}};
        });
        pools.front().wanted += moreEasyDeals;

        while (!std::ranges::all_of(pools, &Pool::isFull)) {
            for (const Candidate& candidate : measureBatch(pattern)) {
                const auto pool = std::ranges::find_if(pools, [&](const Pool& each) { return each.wants(candidate); });
                // The order matters: the search is costly, so it runs only for a deal that some
                // pool wants, and the insertion comes last, so only accepted deals are marked as
                // used. It fails for a deal that is already in a table of either mode.
                if (pool != pools.end() && searchForWin(Position::dealt(candidate.pack, pattern), kGeneratorPatience) &&
                    used_.insert(candidate.pack).second)
                    pool->deals.push_back(candidate);
            }
        }
        return pools;
    }

    std::vector<Candidate> measureBatch(CardPatternType pattern)
    {
        std::vector<Candidate> batch(kShufflesPerBatch);
        for (Candidate& candidate : batch) {
            // Each pack starts sorted, so its shuffle depends on the random source alone.
            std::iota(candidate.pack.begin(), candidate.pack.end(), 1);
            random_.shuffle(candidate.pack);
        }
        // Workers draw the next index from this counter, so no two write to the same candidate.
        // All random numbers were drawn before they start, which keeps the result independent of
        // the number of threads.
        std::atomic<int> next = 0;
        std::vector<std::thread> workers(threads_);
        for (std::thread& worker : workers) {
            worker = std::thread([&] {
                for (int at = next++; at < kShufflesPerBatch; at = next++)
                    batch[at].winRate = measureWinRate(batch[at].pack, pattern);
            });
        }
        // The workers refer to the local batch and counter, so they must end before this returns.
        std::ranges::for_each(workers, &std::thread::join);
        return batch;
    }

    /// Says for each id which table holds it. Each table gets its first and last id and, between them, random ones.
    std::map<int, int> shareIds(const ModePlan& plan)
    {
        std::map<int, int> tableOfId;
        std::vector<int> tickets;
        for (int table = 0; table < std::ssize(plan); ++table) {
            tableOfId[plan[table].firstId] = tableOfId[plan[table].lastId] = table;
            // One ticket for each place left after the two ends, so a table needs a size of at
            // least 2. Draw one has 351 + 771 + 409 = 1531 tickets for as many free ids.
            tickets.insert(tickets.end(), plan[table].size - 2, table);
        }
        random_.shuffle(tickets);

        // Both bounds are strict, as the ends are already given away.
        const auto fits = [](int id) { return [id](const TablePlan& t) { return id > t.firstId && id < t.lastId; }; };
        std::vector<int> ids;
        for (int id = tableOfId.begin()->first; id < tableOfId.rbegin()->first; ++id) {
            if (!tableOfId.contains(id))
                ids.push_back(id);
        }
        // The stable sort below keeps this random order among ids that fit equally many tables.
        random_.shuffle(ids);
        // The ids near the ends fit fewer tables, so they choose first.
        std::ranges::stable_sort(ids, {}, [&](int id) { return std::ranges::count_if(plan, fits(id)); });
        for (const int id : ids) {
            // Takes the first ticket whose table spans the id. In draw one, id 5 lies only in the
            // medium range from 1 to 1536, so it skips easy and hard tickets; chosen late, it
            // might find no medium one left.
            const auto ticket = std::ranges::find_if(tickets, fits(id), [&](int table) { return plan[table]; });
            tableOfId[id] = *ticket;
            tickets.erase(ticket);
        }
        return tableOfId;
    }

    void dealOut(const ModePlan& plan, Pools& pools)
    {
        int dealt = 0;
        // The map runs in ascending order of id, so the opening deals are those with the lowest
        // ids, and the records of each table come out sorted.
        for (const auto& [id, table] : shareIds(plan)) {
            const bool isOpening = ++dealt <= kOpeningDeals;
            // This deal was not drawn from a pool, so the medium pool keeps one deal over. It
            // still counts as an opening deal.
            if (id == kFirstDeal.id)
                add(plan[table], id, kFirstDeal.codes);
            else
                add(plan[table], id, isOpening ? pools[table].takeGentlest() : pools[table].takeNext());
        }
    }

    void add(const TablePlan& table, int id, const Pack& pack)
    {
        // The highest id, 50020, fits the 16 bits, which end at 65535.
        tables_[table.name].push_back({static_cast<std::uint16_t>(id), pack});
    }

    Random random_;
    int threads_;
    // Starts with the deals laid by hand, so no shuffle can repeat them.
    std::set<Pack> used_{kFirstDeal.codes, kTestDeal.codes};
    Tables tables_;
};

}  // namespace

Tables generateTables(std::uint64_t seed, int threads)
{
    return Generator(seed, threads).run();
}

std::string toSource(std::span<const LevelData> records)
{
    std::string source = "// Written by `deals generate`.\n";
    for (const LevelData& record : records)
        source += "{" + std::to_string(record.id) + ",{" + toText(record.codes) + "}},\n";
    return source;
}

}  // namespace deals
