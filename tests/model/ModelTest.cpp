/*
 * Turns short card texts into positions and back, and drives the deal that the model tests share.
 * Parsing and naming read the same two index strings, so they stay each other's inverse. Both ways
 * of setting up a position go through arrange(), which starts from a new GameData and so drops the
 * old deal's state.
 */
#include "model/ModelTest.h"

#include "toolkit/core/QVStringUtil.h"

namespace {

// A character's place is its enum value, with '?' filling 0: 'A' is 1, 'T' is 10 and 'K' is 13.
// The order must follow the enums.
constexpr std::string_view kNumbers = "?A23456789TJQK";
constexpr std::string_view kSuits = "?CHSD";

// Number and suit are read from the end, so "#TD" and "TD" name the same card and differ only in
// facing.
CardData* parseCard(std::string_view text)
{
    CardData* card = CardData::create(static_cast<CardSuitTypes>(kSuits.find(text.back())),
                                      static_cast<CardNumTypes>(kNumbers.find(text[text.size() - 2])));
    card->setIsFaceUp(text.front() != '#');
    return card;
}

}  // namespace

void ModelTest::arrange(const Piles& piles, CardPatternType pattern)
{
    deal = GameData::create();
    deal->setCardType(pattern);
    for (const auto& [index, text] : piles) {
        for (const std::string& name : QVStringUtil::componentsSeparatedByString(text, " ")) {
            CardData* parsed = parseCard(name);
            // A foundation named "5H" gets AH to 4H first, then 5H itself.
            for (int number = 1; isSuitStackIndex(index) && number < parsed->getCardNumTypes(); ++number)
                deal->getCardStackData(index)->addCard(parseCard(std::string{kNumbers[number], name.back()}));
            deal->getCardStackData(index)->addCard(parsed);
        }
    }
}

void ModelTest::dealLevel(const LevelTable& table, const LevelData& record)
{
    // Tests deal many levels in one loop, and without this their temporaries would pile up.
    drainAutoreleasePool();
    arrange({}, table.cardPattern);
    deal->layOut(LevelConfig::createFromLevelData(record, table.levelType));
}

void ModelTest::playAtRandom()
{
    const auto anyPile = [] { return static_cast<CardStackIndex>(randomBelow(kCardStackCount)); };
    for (int attempt = 0; attempt < 200; ++attempt) {
        // The third number is 1 whenever either factor is 0, and at most 6.
        const deals::Move move{anyPile(), anyPile(), 1 + randomBelow(2) * randomBelow(6)};
        if (!move.isStockTap() && deals::play(*deal, move))
            return;
    }
    // Reached only when 200 attempts brought no lawful move.
    deals::play(*deal, deals::kStockTap);
}

CardData* ModelTest::card(std::string_view name) const
{
    const CardData* wanted = parseCard(name);
    // The lowest pile that holds the card wins, and a card the deal lacks gives nullptr.
    for (int index = 0; index < kCardStackCount; ++index) {
        for (CardData* each : deal->getCardStackData(index)->getCardsArray()) {
            if (each->checkIsSame(wanted))
                return each;
        }
    }
    return nullptr;
}

std::string ModelTest::nameOf(const CardData* card)
{
    return card ? std::string{kNumbers[card->getCardNumTypes()], kSuits[card->getCardSuitType()]} : "none";
}

std::string ModelTest::textOf(const RefVector<CardData>& cards)
{
    std::string text;
    for (const CardData* each : cards)
        text += std::string(text.empty() ? "" : " ") + (each->getIsFaceUp() ? "" : "#") + nameOf(each);
    return text;
}
