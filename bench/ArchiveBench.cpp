// A long deal's undo list is the bulk of a profile, and saving must not drop a frame.

#include "BuildSettings.h"
#include "model/RegretStackData.h"
#include "toolkit/core/archive/QVKeyedArchiver.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {

// Wraps the steps in one archivable object, so that the whole list goes under a single dictionary
// key.
struct UndoList : QVCoding {
    RefVector<RegretStackData> steps;

    void archive(Fields& field) override { field("Steps", steps); }
};

// Builds the list and saves it once, so that a load has a file to read from its first pass. The
// file lasts as long as this object.
class SavedUndoList {
public:
    explicit SavedUndoList(long stepCount)
    {
        const CardData* card = CardData::create();
        UndoList* list = make<UndoList>();
        for (long i = 0; i < stepCount; ++i)
            list->steps.emplace_back(RegretStackData::create(kCardStackDeck))
                ->addRegretCard(card, kCardStackDiscard, 0);
        root_->set("list", list);
        save();
    }
    ~SavedUndoList()
    {
        Files::remove(path_);
        Files::remove(path_ + ".bk");
    }

    void save() const
    {
        QVKeyedArchiver::archiveDictionarytoFile(root_, kProfileArchiveKey, path_);
        // Counts in the measured time, and keeps one pass's temporaries from piling up into the
        // next.
        drainAutoreleasePool();
    }

    void load() const
    {
        const Dictionary* root = QVKeyedArchiver::unarchiveFromFile(kProfileArchiveKey, path_);
        make<UndoList>()->initWithCoder(root->get<QVCoder>("list"));
        drainAutoreleasePool();
    }

private:
    RefPtr<Dictionary> root_ = Dictionary::create();
    // The process number keeps two runs at the same time off each other's file.
    std::string path_ = std::filesystem::temp_directory_path() / format("redudavuv-bench-%d.bin", getpid());
};

void saveUndoSteps(benchmark::State& state)
{
    // Made before the loop, so building the list and the first save are not timed.
    const SavedUndoList list(state.range());
    for (auto _ : state)
        list.save();
}
BENCHMARK(saveUndoSteps)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

void loadUndoSteps(benchmark::State& state)
{
    const SavedUndoList list(state.range());
    for (auto _ : state)
        list.load();
}
BENCHMARK(loadUndoSteps)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
