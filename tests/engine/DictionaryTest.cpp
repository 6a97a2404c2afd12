#include "support/EngineTest.h"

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

}  // namespace
