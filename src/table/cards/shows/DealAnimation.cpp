/*
 * Sends the tableau's cards to the places that the game data already gives them, by one of four
 * routes. Each route works out a target per card, puts the sprite on its waiting layer and gives
 * it a delayed flight, so the whole deal is scheduled in one call. The returned seconds are
 * computed from the same delays and hold only while both are changed together. The two styles from
 * the top share `spreadFromStock()`.
 */
#include "table/cards/shows/DealAnimation.h"

#include "common_ui/Effects.h"
#include "platform/GameSound.h"
#include "profile/DataSource.h"
#include "table/cards/CardLayer.h"
#include "toolkit/core/QVRandomHelper.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

constexpr int kPiles = kTableStacks.size();
/// Under the stock and the bar, out of which the cards come.
constexpr int kWaitingZ = 1;
constexpr int kSweepZ = 2010;
constexpr float kLanding = 0.3f;

}  // namespace

float DealAnimation::playAnyStyle()
{
    constexpr std::array kStyles{&DealAnimation::cardsActionFromBottom, &DealAnimation::cardsActionFromTop,
                                 &DealAnimation::cardsActionFromTopSweep, &DealAnimation::cardsActionFromMid};
    return (this->*kStyles[QVRandomHelper::randomInt(kStyles.size())])();
}

CardSprite* DealAnimation::getSprite(int pile, int position) const
{
    return table_.getCardSprite(table_.getGameData()->getCardStackData(pile)->getCard(position));
}

Point DealAnimation::getTarget(const CardSprite* sprite) const
{
    return table_.getLayout().getRestingPos(*sprite->getCardData());
}

float DealAnimation::cardsActionFromBottom()
{
    constexpr float kSpeed = 2700;
    playSound(kSoundEffectCardDealFromBottom);
    const Point start{table_.getContentCenter().x, barY_ - resNumber(25)};
    float wait = 0;
    // With seven piles, pass 6 deals only the bottom card of pile 6, pass 5 deals pile 6 position
    // 1 and pile 5 position 0, and so on. A pile thus receives its cards from the bottom up. The
    // 28 cards take 28 * 0.05 + 7 * 0.01 = 1.47 seconds to leave.
    for (int pass = kPiles - 1; pass >= 0; --pass, wait += 0.01f) {
        for (int pile = kPiles - 1; pile >= pass; --pile) {
            CardSprite* sprite = getSprite(pile, pile - pass);
            if (!sprite)
                continue;
            const Point target = getTarget(sprite);
            sprite->setPosition(start);
            sprite->setZOrder(kWaitingZ);
            sprite->dealCardsMoveActionFromBottom(wait, start.distanceTo(target) / kSpeed, target);
            wait += 0.05f;
        }
    }
    return wait + kLanding;
}

float DealAnimation::spreadFromStock()
{
    constexpr float kLeg = 0.25f;
    float wait = 0;
    for (const CardStackIndex pile : kTableStacks) {
        // The null sprite past a pile's last card ends the loop. All cards of a pile share one
        // delay, so they travel as a block to the slot and part on the second leg.
        for (int position = 0; CardSprite* sprite = getSprite(pile, position); ++position) {
            sprite->setZOrder(kWaitingZ);
            sprite->dealCardsMoveActionForTop(wait, kLeg, kLeg, table_.getLayout().getSlotPos(pile), getTarget(sprite));
        }
        wait += 0.009f;
    }
    return wait + 2 * kLeg;
}

float DealAnimation::cardsActionFromTop()
{
    playSound(kSoundEffectCardDealFromTop);
    return spreadFromStock() + kLanding;
}

float DealAnimation::cardsActionFromTopSweep()
{
    constexpr float kSweepSeconds = 0.9f;
    playSound(kSoundEffectCardDealFromTopSweep);
    const float start = spreadFromStock() + 0.26f;
    // The callback holds the table and not `this`, so it does not need the animation object to be
    // alive when it runs.
    table_.runAfter(start, [&table = table_] {
        const Point origin{table.getContentCenter().x,
                           table.getLayout().getSlotPos(kCardStackTable0).y - resNumber(251)};
        const char* animation = gameUser()->getCardNumScael() == 1 ? "active" : "active2";
        table.addChildAt(passingEffect(kGameAnimationCardSuitSweep, animation), origin, kSweepZ);
    });
    return start + kSweepSeconds;
}

float DealAnimation::cardsActionFromMid()
{
    constexpr float kSpeed = 1500;
    constexpr float kStagger = 0.08f;
    constexpr float kLastCardLeaves = 2.16f;
    constexpr float kTilt = 55;
    playSound(kSoundEffectCardDealFromMid);
    const Point start = table_.getContentSize().at({0.5f, 0.33f});
    int dealt = 0;
    for (int row = 0; row < kPiles; ++row) {
        for (int step = 0; step < kPiles; ++step) {
            // Odd rows run backwards: with seven piles, step 0 of row 1 is pile 6.
            const int pile = row % 2 == 0 ? step : kPiles - 1 - step;
            CardSprite* sprite = getSprite(pile, row);
            if (!sprite)
                continue;
            const Point target = getTarget(sprite);
            // Face-up cards turn over from left to right once the last card has left. With 28
            // cards that is 27 * 0.08 = 2.16 seconds, and pile 6 turns at 2.64.
            const float flipAt = sprite->getCardData()->getIsFaceUp() ? kLastCardLeaves + kStagger * pile : 0;
            sprite->setPosition(start);
            // Each later card lies one layer lower, so the next card to leave is on top of the
            // hand. `dealt` counts real cards only and grows in the next statement.
            sprite->setZOrder(CardSprite::kRestingZ - dealt);
            sprite->dealCardsMoveActionFromMid(kStagger * dealt++, start.distanceTo(target) / kSpeed, target, flipAt,
                                               pile < kPiles / 2 ? -kTilt : kTilt);
        }
    }
    return kLastCardLeaves + 0.9f;
}
