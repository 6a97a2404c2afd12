/*
 * Builds a deal from a compiled-in record, a property list or a shuffle, and writes it back as a
 * property list. Records and shuffles both pass through dealCodes, which cuts the pack into piles,
 * while a property list arrives already split. The piles sit in a map by pile index that lookups
 * and comparisons share, and a pile may be absent from it.
 */
#include "model/levels/LevelConfig.h"

#include "toolkit/core/QVDictionaryUtil.h"
#include "toolkit/core/QVRandomHelper.h"
#include "toolkit/core/QVStringUtil.h"

#include <numeric>

LevelConfig* LevelConfig::createFromTable(const LevelTable& table, int id)
{
    const LevelData* record = table.find(id);
    return record ? createFromLevelData(*record, table.levelType) : nullptr;
}

bool LevelConfig::init(const LevelData& record, LevelType type)
{
    levelID_ = record.id;
    levelType_ = type;
    dealCodes(record.codes);
    return true;
}

bool LevelConfig::init(Dictionary* level)
{
    if (!level)
        return false;
    levelID_ = QVDictionaryUtil::tryToGetIntValue(level, "LevelID", 1);
    levelType_ = static_cast<LevelType>(QVDictionaryUtil::tryToGetIntValue(level, "LevelType", kLevelTypeEasy));
    // The count of piles stored so far picks the index, so an entry that yields no pile uses none
    // up and the next entry takes it.
    for (const Object* entry : *QVDictionaryUtil::tryToGetArrayValue(level, "Cards", Array::create())) {
        // Whatever follows the seventh pile is the stock.
        const CardStackIndex index = kDealtStacks[std::min(stackDic_.size(), kTableStacks.size())];
        const auto cards = QVStringUtil::componentsSeparatedByString(unbox<std::string>(entry), ",");
        if (CardStackConfig* pile = CardStackConfig::create(cards, index))
            stackDic_[index] = pile;
    }
    return true;
}

Dictionary* LevelConfig::toDictionary() const
{
    Array* cards = Array::create();
    // The map is walked by rising index. The texts carry no index, so their order alone tells the
    // piles apart when they are read back.
    for (const auto& [index, pile] : stackDic_)
        cards->add(String::create(pile->toText()));
    Dictionary* level = Dictionary::create();
    level->set("LevelID", String::create(format("%d", levelID_)));
    level->set("LevelType", String::create(format("%d", levelType_)));
    level->set("Cards", cards);
    return level;
}

void LevelConfig::dealCodes(std::span<const std::uint8_t, kCardsInPack> codes)
{
    auto next = codes.begin();
    for (const CardStackIndex index : kDealtStacks) {
        CardStackConfig* pile = CardStackConfig::create(index);
        // A tableau pile takes its index plus one codes: 1 for pile 0, 7 for pile 6, 28 together.
        // The stock takes the other 24, so it must come last in kDealtStacks.
        for (const auto end = index == kCardStackDeck ? codes.end() : next + index + 1; next != end; ++next)
            pile->addCard(CardConfig::createFromCode(*next));
        stackDic_[index] = pile;
    }
}

void LevelConfig::crateRandomAllCards()
{
    std::array<std::uint8_t, kCardsInPack> codes;
    std::iota(codes.begin(), codes.end(), 1);
    // Swaps the last open place with a random one up to and including itself, then shrinks the
    // range: place 51 with 0 to 51, then 50 with 0 to 50. The upper bound of the draw is
    // exclusive.
    for (int left = kCardsInPack; left > 1; --left)
        std::swap(codes[left - 1], codes[QVRandomHelper::randomIntBetween(0, left)]);
    dealCodes(codes);
}

CardStackConfig* LevelConfig::getCardStackConfig(int index) const
{
    const auto found = stackDic_.find(static_cast<CardStackIndex>(index));
    return found == stackDic_.end() ? nullptr : found->second.get();
}

bool LevelConfig::isSameConfig(const LevelConfig* other) const
{
    // Piles that the other level lacks are passed over, and those that only the other has are not
    // visited.
    return other && std::ranges::all_of(stackDic_, [other](const auto& own) {
               const CardStackConfig* theirs = other->getCardStackConfig(own.first);
               return !theirs || theirs->isSameConfig(own.second);
           });
}

bool LevelConfig::isExistCardConfig(const CardConfig* card) const
{
    return std::ranges::any_of(stackDic_,
                               [card](const auto& own) { return own.second->getCardsAtStackRankIndex(card) >= 0; });
}
