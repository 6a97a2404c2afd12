#pragma once

#include "deals/Solver.h"
#include "model/GameData.h"
#include "model/levels/LevelConfig.h"
#include "support/EngineTest.h"

/// Writes positions as text. A card is its number and suit, "TH" or "4S"; a pile lists them from the bottom up, with
/// a '#' before each that lies face down.
class ModelTest : public EngineTest {
protected:
    using Piles = std::map<int, std::string>;

    static constexpr int kStock = kCardStackDeck;
    static constexpr int kWaste = kCardStackDiscard;

    /// Replaces the deal. A foundation needs only its top card.
    void arrange(const Piles& piles, CardPatternType pattern = kCardPatternDrawOne);
    /// Replaces the deal with a compiled-in level.
    void dealLevel(const LevelTable& table, const LevelData& record);
    /// Makes any lawful move, useful or not.
    void playAtRandom();

    /// The deal's card of that name.
    CardData* card(std::string_view name) const;
    static std::string nameOf(const CardData* card);
    static std::string textOf(const RefVector<CardData>& cards);
    std::string pileText(int index) const { return textOf(deal->getCardStackData(index)->getCardsArray()); }

    RefPtr<GameData> deal = GameData::create();
};
