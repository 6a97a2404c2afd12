/*
 * Builds the piles of a deal, carries the deal to and from its save, and keeps its counters and
 * undo list. The pile array is the state that nearly everything here shares: `init` must fill it
 * before any other method runs, because `pile` dereferences its entries unchecked. Reading a save
 * passes through `archive`, which refills those same piles, and `didDecode`, which brings counters
 * back into range. `isIntact` then judges the result and changes nothing, so its caller decides
 * what becomes of a refused deal.
 */
#include "model/GameData.h"

#include "model/Lists.h"
#include "platform/QVAdController.h"
#include "profile/Counting.h"
#include "profile/features/Mending.h"

#include <bitset>

namespace {

constexpr int kMovesBonus = 100000;
constexpr int kDrawThatShowsAwardBox = 6;

/// What a deal itself goes through; the type's other values tell how a ranked match stands.
constexpr GameStatus kDealStates[] = {kGameStatusNewDeal, kGameStatusPlaying, kGameStatusAutoFinish, kGameStatusSuccess,
                                      kGameStatusWinAnimation};
constexpr CardPatternType kDraws[] = {kCardPatternDrawOne, kCardPatternDrawThree};

/// The key holds one of the values as play writes it: that whole number, not a flag, a text or one that reading
/// would cut down to it.
template <class Enumeration, std::size_t count>
bool holdsOneOf(const QVCoder& coder, std::string_view key, const Enumeration (&values)[count])
{
    // Stays null when the key is absent or holds no number. The lambda dereferences it, so the
    // null test below has to come before the search.
    const auto* saved = coder.getEncodeDic()->get<QVNumber>(key);
    const auto isIt = [saved](Enumeration value) { return saved->doubleValue() == static_cast<int>(value); };
    return saved && saved->valueType() != kQVNumberBool && std::ranges::any_of(values, isIt);
}

}  // namespace

bool GameData::init()
{
    // Each index gets the pile class that belongs to it; the casts in `getTableStackData` and
    // `getSuitStackData` rely on this.
    for (const CardStackIndex index : kTableStacks)
        allCardStackDic_[index] = TableStackData::create(index);
    for (const CardStackIndex index : kSuitStacks)
        allCardStackDic_[index] = SuitStackData::create(index);
    allCardStackDic_[kCardStackDeck] = DeckStackData::create(kCardStackDeck);
    allCardStackDic_[kCardStackDiscard] = DiscardStackData::create(kCardStackDiscard);
    return true;
}

// The keys are the save format, so a renamed one no longer finds what was saved under the old
// name. The hints, the ranked match and the wand, undo and click counts are not written here.
void GameData::archive(Fields& field)
{
    field("PlayTime", playTime_, 0);
    field("Score", score_, 0);
    field("Moves", moves_, 0);
    field("GameStatus", gameStatus_, kGameStatusNewDeal);
    // Looks at the raw number, since a state that fell back to the default can't be told from a
    // saved new deal.
    if (field.isDecoding())
        isSavedStatusADealState_ = holdsOneOf(field.coder(), "GameStatus", kDealStates);
    archivePiles(field);
    if (auto steps = allRegretCardStackArray_; field("AllRegretCardStackArray", steps) && !steps.empty())
        allRegretCardStackArray_ = std::move(steps);
    field("isChallenge", isChallenge_, false);
    field("CardType", cardType_, kCardPatternDrawOne);
    // A draw saved as anything but exactly one of the two, 2.5 among them, is the key's default; the profile then
    // gives each mode's deal the draw of its mode.
    if (field.isDecoding() && !holdsOneOf(field.coder(), "CardType", kDraws))
        cardType_ = kCardPatternDrawOne;
    field("DidStatistics", didStatistics_, false);
    field("DrawNum", drawNum_, 0);
    field("DidPlay", didPlay_, false);
    field("TempChipNum", tempChipNum_, 0);
    field("LevelId", levelId_, 0);
    field("DiffTestCurHadDeadEnd", diffTestCurHadDeadEnd_, false);
    field("DiffTestCurUsedWand", diffTestCurUsedWand_, false);
}

void GameData::didDecode()
{
    // A saved -5 becomes 0, and a count above the limit becomes the limit.
    for (EncryptValue<int>* count : {&playTime_, &score_, &moves_})
        *count = std::clamp(count->get(), 0, kLargestCount);
    mendCounts(tempChipNum_);
}

void GameData::archivePiles(Fields& field)
{
    // Keyed by pile index, and filled beforehand so that writing has the current piles to save.
    std::map<int, RefPtr<CardStackData>> piles;
    for (CardStackData* each : allCardStackDic_)
        piles[each->getCardStackIndex()] = each;
    if (!field("AllCardStackDic", piles) || piles.empty())
        return;

    // The cards go into the piles that `init` made, so each pile keeps its kind and none is ever missing.
    emptyPiles();
    for (const auto& [key, saved] : piles) {
        if (CardStackData* own = getCardStackData(saved->getCardStackIndex())) {
            // Two saved entries may name the same pile. Clearing it again lets the later one
            // replace the earlier instead of adding to it. An entry whose index is no pile is
            // skipped.
            own->removeAllCards();
            own->addCardStack(saved);
        }
    }
}

int GameData::countDifferentCards() const
{
    // One bit more than the pack, so that index 52 has a place; `test` throws beyond the last bit,
    // so `isCard` is asked first.
    std::bitset<kCardsInPack + 1> seen;
    for (const CardStackData* stack : allCardStackDic_) {
        for (const CardData* card : stack->getCardsArray()) {
            if (!isCard(card->getCardSuitType(), card->getCardNumTypes()) || seen.test(card->getCardIndex()))
                return -1;
            seen.set(card->getCardIndex());
        }
    }
    return static_cast<int>(seen.count());
}

bool GameData::isIntact() const
{
    const int cards = countDifferentCards();
    // The -1 for a bad or repeated card fails both this test and the next, as does a count of 51.
    const bool isWholeDeck = cards == kCardsInPack;
    const bool isUndealt = cards == 0 && gameStatus_ == kGameStatusNewDeal && allRegretCardStackArray_.empty();
    const auto namesThisDeal = [this](const RegretStackData* step) {
        const auto namesCardAndPiles = [this](const RegretData* record) {
            return record->getCardIndex() >= 1 && record->getCardIndex() <= kCardsInPack &&
                   getCardStackData(record->getOriginStackIndex()) && getCardStackData(record->getToStackIndex());
        };
        return getCardStackData(step->getRegretStackIndex()) &&
               std::ranges::all_of(step->getRegretsArray(), namesCardAndPiles);
    };
    // No play lays a card on a foundation out of turn, and no card can be put back where it came from, which nothing
    // saved tells: such a deal is as lost as a deck that is not whole.
    const auto climbsFromAce = [this](CardStackIndex index) { return getSuitStackData(index)->climbsFromAce(); };
    return (isWholeDeck || isUndealt) && std::ranges::all_of(kSuitStacks, climbsFromAce) &&
           std::ranges::all_of(allRegretCardStackArray_, namesThisDeal);
}

CardStackData* GameData::getCardStackData(int index) const
{
    // Takes a plain int because saved steps and piles supply unchecked numbers; the bounds test
    // must precede the array access.
    return index >= 0 && index < kCardStackCount ? allCardStackDic_[index].get() : nullptr;
}

TableStackData* GameData::getTableStackData(int index) const
{
    return isTableStackIndex(index) ? static_cast<TableStackData*>(getCardStackData(index)) : nullptr;
}

SuitStackData* GameData::getSuitStackData(int index) const
{
    return isSuitStackIndex(index) ? static_cast<SuitStackData*>(getCardStackData(index)) : nullptr;
}

int GameData::getTableStackCardCount(CardStackIndex index) const
{
    return isTableStackIndex(index) ? pile(index).getCardsCount() : 0;
}

int GameData::getStackBackCardsCont(int index) const
{
    const CardStackData* stack = getCardStackData(index);
    return stack ? stack->getBackCardsCount() : 0;
}

CardData* GameData::getSuitStackLastCard(CardStackIndex index) const
{
    return isSuitStackIndex(index) ? pile(index).getLastCard() : nullptr;
}

void GameData::addRegertCardStack(RegretStackData* step)
{
    if (step)
        allRegretCardStackArray_.emplace_back(step);
}

RegretStackData* GameData::getLastRegertCardStack() const
{
    return lastElement(allRegretCardStackArray_);
}

void GameData::removeRegertLastCardStack()
{
    if (!allRegretCardStackArray_.empty())
        allRegretCardStackArray_.pop_back();
}

void GameData::addScore(int points)
{
    score_ = countPlus(score_, points);
}

void GameData::addMoves(int moves)
{
    moves_ = countPlus(moves_, moves);
}

void GameData::addPlayTime(float seconds)
{
    // The cast drops the fraction at each call: 2.7 adds 2, and repeated calls with 0.5 never add
    // anything.
    playTime_ = countPlus(playTime_, static_cast<int>(seconds));
}

void GameData::addPkScore(int points)
{
    pkScore_ = countPlus(pkScore_, points);
}

void GameData::addAiPkScore(int points)
{
    aiPkScore_ = countPlus(aiPkScore_, points);
}

void GameData::addUseMagicNum(int uses)
{
    useMagicNum_ = countPlus(useMagicNum_, uses);
}

void GameData::addUndoNum(int undos)
{
    undoNum_ = countPlus(undoNum_, undos);
}

void GameData::addClickNum()
{
    clickNum_ = countPlus(clickNum_, 1);
}

void GameData::addTempChipNum()
{
    increment(tempChipNum_);
}

int GameData::getExtraScoreForMoves() const
{
    // Whole-number division: 120 moves give 833, and more than 100000 give 0. The floor of 1
    // prevents a division by zero before the first move.
    return kMovesBonus / std::max(getMoves(), 1);
}

bool GameData::checkCanShowAwardBox()
{
    // Leaves before counting, so draws made while no video is available don't bring the box
    // closer.
    if (!QVAdController::isVideoAdAvailable())
        return false;
    increment(drawNum_);
    // Equality, not "at least": the draw that takes the count from 5 to 6 answers true, and the
    // seventh answers false again. The count is saved, so resuming a deal doesn't restart it.
    return drawNum_ == kDrawThatShowsAwardBox;
}
