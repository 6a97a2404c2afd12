#include "support/EngineTest.h"

#include <optional>
#include <random>

namespace {

using DictionaryTest = EngineTest;

std::string keyOf(int i)
{
    return "key number " + std::to_string(i);  // too long to live inside the text itself
}

/// The order of the keys is the order of an archive's fields, and a reader may rely on it.
TEST_F(DictionaryTest, KeysKeepTheOrderOfSettingInShortAndLongDictionaries)
{
    for (const int size : {3, 17, 300}) {
        SCOPED_TRACE(size);
        Dictionary* dictionary = Dictionary::create();
        std::vector<std::string> order;
        for (int i = 0; i < size; ++i) {
            dictionary->set(keyOf(i), Integer::create(i));
            order.push_back(keyOf(i));
        }

        dictionary->set(keyOf(1), Integer::create(-1));  // moves to the end
        std::erase(order, keyOf(1));
        order.push_back(keyOf(1));
        dictionary->set(keyOf(1), Integer::create(-2));  // already there
        dictionary->remove(keyOf(0));
        std::erase(order, keyOf(0));
        dictionary->remove("never set");
        dictionary->set("nothing", nullptr);

        EXPECT_EQ(dictionary->keys(), order);
        EXPECT_EQ(dictionary->count(), size - 1);
        EXPECT_FALSE(dictionary->contains(keyOf(0)));
        EXPECT_EQ(unbox<int>(dictionary->get(keyOf(1))), -2);
        for (int i = 2; i < size; ++i)
            ASSERT_EQ(unbox<int>(dictionary->get(keyOf(i)), -100), i) << keyOf(i);

        // Shrinking and growing again past the length at which lookups change their way.
        for (int i = 2; i < size; ++i)
            dictionary->remove(keyOf(i));
        dictionary->set(keyOf(0), Integer::create(0));
        EXPECT_EQ(dictionary->keys(), (std::vector{keyOf(1), keyOf(0)}));
        EXPECT_EQ(unbox<int>(dictionary->get(keyOf(0)), -100), 0);
        EXPECT_EQ(dictionary->get(keyOf(2)), nullptr);
    }
}

TEST_F(DictionaryTest, AnEntryCanBeSetFromItsOwnKeyAndValue)
{
    for (const int size : {3, 40}) {
        SCOPED_TRACE(size);
        const RefPtr<Dictionary> dictionary = Dictionary::create();
        for (int i = 0; i < size; ++i)
            dictionary->set(keyOf(i), String::create(keyOf(i)));
        drainAutoreleasePool();
        const Dictionary::Entry& first = *dictionary->begin();
        // The entry holds the only reference to its value, and the key is a view of its own text.
        dictionary->set(first.key, first.value.get());
        EXPECT_EQ(dictionary->keys().back(), keyOf(0));
        EXPECT_EQ(unbox<std::string>(dictionary->get(keyOf(0))), keyOf(0));
        EXPECT_EQ(dictionary->count(), size);
    }
}

/// The rule in its plainest form: a list in order of setting, searched from the front.
class PlainDictionary {
public:
    void set(const std::string& key, int value)
    {
        remove(key);
        entries_.emplace_back(key, value);
    }
    void remove(const std::string& key)
    {
        std::erase_if(entries_, [&](const auto& entry) { return entry.first == key; });
    }

    const std::vector<std::pair<std::string, int>>& entries() const { return entries_; }

private:
    std::vector<std::pair<std::string, int>> entries_;
};

std::vector<std::pair<std::string, int>> entriesOf(const Dictionary& dictionary)
{
    std::vector<std::pair<std::string, int>> entries;
    for (const auto& [key, value] : dictionary)
        entries.emplace_back(key, unbox<int>(value.get(), -100));
    return entries;
}

/// Long runs of setting, replacing and removing, in dictionaries that grow past the length at which lookups change
/// their way and shrink below it, where a removed entry leaves a gap and the gaps are closed.
TEST_F(DictionaryTest, AnyRunOfChangesKeepsTheOrderOfTheSimplestDictionary)
{
    for (const int keyCount : {6, 30, 400}) {
        SCOPED_TRACE(keyCount);
        std::mt19937 chance(keyCount);
        const RefPtr<Dictionary> dictionary = Dictionary::create();
        PlainDictionary plain;
        for (int step = 0; step < 40 * keyCount; ++step) {
            const std::string key = keyOf(static_cast<int>(chance() % keyCount));
            // Phases that fill, churn and empty the dictionary.
            const int phase = step / keyCount % 4;
            const bool isRemoval = chance() % 4 < (phase == 0 ? 0 : phase == 3 ? 3 : 1);
            if (step % (13 * keyCount) == 0) {
                dictionary->clear();
                plain = {};
            } else if (isRemoval) {
                dictionary->remove(key);
                plain.remove(key);
            } else {
                dictionary->set(key, Integer::create(step));
                plain.set(key, step);
            }
            ASSERT_EQ(dictionary->count(), static_cast<int>(plain.entries().size())) << "step " << step;
            if (step % 7 == 0 || keyCount < 100) {
                ASSERT_EQ(entriesOf(*dictionary), plain.entries()) << "step " << step;
                for (const auto& [name, value] : plain.entries())
                    ASSERT_EQ(unbox<int>(dictionary->get(name), -100), value) << name << ", step " << step;
                ASSERT_EQ(dictionary->get(keyOf(keyCount)), nullptr);
            }
            drainAutoreleasePool();
        }
    }
}

using Seen = std::optional<std::vector<std::pair<std::string, int>>>;

/// A value that reads the dictionary that held it while it dies.
class Onlooker : public Object {
public:
    Onlooker(const Dictionary* home, Seen* seen) : home_(home), seen_(seen) {}
    ~Onlooker() override
    {
        seen_->emplace();
        for (const std::string& key : home_->keys())
            (*seen_)->emplace_back(key, unbox<int>(home_->get(key), -100));
    }

private:
    const Dictionary* home_;
    Seen* seen_;
};

// An archive's dictionaries hold thousands of fields. Removing or replacing each of them, from the front, where a
// list would shift all the others, costs what setting them did, not that times their number.
TEST_F(DictionaryTest, RemovingOrReplacingEveryKeyCostsWhatSettingThemDid)
{
    constexpr int kCount = 5000;
    for (const bool removes : {true, false}) {
        SCOPED_TRACE(removes ? "remove" : "replace");
        const RefPtr<Dictionary> dictionary = Dictionary::create();
        for (int i = 0; i < kCount; ++i)
            dictionary->set(keyOf(i), Integer::create(i));
        const std::size_t setting = dictionary->getMoveCount();
        for (int i = 0; i < kCount; ++i) {
            if (removes)
                dictionary->remove(keyOf(i));
            else
                dictionary->set(keyOf(i), Integer::create(-i));
        }
        EXPECT_EQ(dictionary->count(), removes ? 0 : kCount);
        EXPECT_LE(dictionary->getMoveCount() - setting, 3 * setting);
    }
}

TEST_F(DictionaryTest, AValueThatIsLetGoFindsItsDictionaryWhole)
{
    const std::string onlooker = "the onlooker, whose key is long";
    const struct {
        const char* name;
        void (*apply)(Dictionary&, const std::string&);
    } changes[] = {
        {"remove", [](Dictionary& dictionary, const std::string& key) { dictionary.remove(key); }},
        {"replace", [](Dictionary& dictionary, const std::string& key) { dictionary.set(key, Integer::create(7)); }},
        {"clear", [](Dictionary& dictionary, const std::string&) { dictionary.clear(); }},
    };
    for (const auto& [name, apply] : changes) {
        for (const int size : {5, 40}) {
            SCOPED_TRACE(testing::Message() << name << ", " << size << " keys");
            const RefPtr<Dictionary> dictionary = Dictionary::create();
            Seen seen;
            for (int i = 0; i < size; ++i)
                dictionary->set(keyOf(i) + ", and long enough to live outside the text", Integer::create(i));
            dictionary->set(onlooker, make<Onlooker>(dictionary.get(), &seen));
            dictionary->set(keyOf(size), Integer::create(size));
            drainAutoreleasePool();

            apply(*dictionary, onlooker);
            ASSERT_TRUE(seen.has_value()) << "the onlooker is still held";
            EXPECT_EQ(*seen, entriesOf(*dictionary));
        }
    }
}

}  // namespace
