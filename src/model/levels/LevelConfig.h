#pragma once

#include "model/levels/CardStackConfig.h"
#include "model/levels/LevelData.h"

/// A deal before it is laid out: its id, its difficulty, and the cards of the tableau piles and the stock.
class LevelConfig : public Object {
public:
    using Stacks = std::map<CardStackIndex, RefPtr<CardStackConfig>>;

    static LevelConfig* createFromLevelData(const LevelData& record, LevelType type)
    {
        return make<LevelConfig>(record, type);
    }
    /// The table's level with that id, or null.
    static LevelConfig* createFromTable(const LevelTable& table, int id);
    /// From the property list of a level file; null without one.
    static LevelConfig* create(Dictionary* level) { return make<LevelConfig>(level); }
    bool init(const LevelData& record, LevelType type);
    bool init(Dictionary* level);

    /// The property list of a level file.
    Dictionary* toDictionary() const;

    /// Replaces all piles with a shuffled pack.
    void crateRandomAllCards();

    const Stacks& getStackDic() const { return stackDic_; }
    int getCardStackCount() const { return static_cast<int>(stackDic_.size()); }
    CardStackConfig* getCardStackConfig(int index) const;
    /// Every pile that both levels have is the same.
    bool isSameConfig(const LevelConfig* other) const;
    /// Some pile holds that very card.
    bool isExistCardConfig(const CardConfig* card) const;

    int getLevelID() const { return levelID_; }
    void setLevelID(int id) { levelID_ = id; }
    LevelType getLevelType() const { return levelType_; }
    void setLevelType(LevelType type) { levelType_ = type; }

private:
    void dealCodes(std::span<const std::uint8_t, kCardsInPack> codes);

    int levelID_ = 0;
    LevelType levelType_ = kLevelTypeEasy;
    Stacks stackDic_;
};
