/*
 * Moves the foundations' cards in three ways, each scheduled ahead with delays that grow from card
 * to card. The diamond runs in two stages joined by a timer, the jumps chain from one bounce to
 * the next, and the butterflies replace pairs of cards by a new sprite. Each dance calls
 * `gameSuccessActionDone()` when its last card is through, by a timer or, for the jumps, from the
 * last card itself. Distances sideways are multiplied by `getDirection()`, so that the jumps and
 * butterflies also suit the left-handed layout.
 */
#include "table/cards/shows/WinAnimation.h"

#include "platform/GameSound.h"
#include "profile/DataSource.h"
#include "table/cards/CardLayer.h"
#include "table/cards/sprites/ButterflySprite.h"
#include "toolkit/core/QVRandomHelper.h"

namespace {

constexpr int kCorners = kSuitStacks.size();
constexpr int kAirborneZ = 12;
constexpr float kJumpSpeed = 700;
constexpr float kButterflyScale = 0.4f;

/// The seconds at the player's speed of animations.
float paced(float seconds)
{
    // At speed 2 everything takes half as long.
    return seconds / gameUser()->getActionSpeed();
}

float between(float low, float high)
{
    return QVRandomHelper::randomFloatBetween(low, high);
}

/// Just beyond one of the four edges.
Point randomExit(Size table, Size card)
{
    // One draw picks the near or the far side, the other the axis. With a card 170 high on a table
    // of 1920 the exit is at y = -170 or 2090, a whole card beyond the edge.
    const bool isFarSide = QVRandomHelper::randomBool();
    if (QVRandomHelper::randomBool())
        return {between(0, table.width), isFarSide ? table.height + card.height : -card.height};
    return {isFarSide ? table.width + card.width : -card.width, between(0, table.height)};
}

Action* flutterTo(float seconds, Point point)
{
    // Angle and scale are absolute, so the butterfly shrinks on its first hop and keeps that size
    // on the next ones.
    return spawn(sineInOut(moveTo(seconds, point)), rotateTo(seconds, between(-90, 90)),
                 scaleTo(seconds, kButterflyScale));
}

}  // namespace

std::vector<CardSprite*> WinAnimation::getFoundation(CardStackIndex foundation) const
{
    std::vector<CardSprite*> sprites;
    for (const CardData* card : table_.getGameData()->getCardStackData(foundation)->getCardsArray())
        sprites.push_back(table_.getCardSprite(card));
    return sprites;
}

float WinAnimation::getDirection() const
{
    return table_.getLayout().isLeftHanded() ? -1 : 1;
}

// ---- Diamonds

/// Clockwise from the top, and round again.
Point WinAnimation::getDiamondsTargetPos(int corner) const
{
    const float up = table_.getContentSize().width / 2;
    // The side corners are drawn in by 0.6 of a card, so that a card centred there stays on the
    // table. With a width of 1080 and cards of 140 they lie 456 from the centre, and the card's
    // edge reaches 526 of 540.
    const float across = up - 0.6f * table_.getLayout().getCardSize().width;
    const std::array<Point, kCorners> offsets{{{0, up}, {across, 0}, {0, -up}, {-across, 0}}};
    // The remainder lets callers add steps to a corner: corner 3 plus 3 steps is 6, which is
    // corner 2.
    return table_.getContentCenter() + offsets[corner % kCorners];
}

float WinAnimation::gameSuccessDiamonds()
{
    const float flight = paced(0.7f);
    const float stagger = paced(0.01f);
    for (int corner = 0; corner < kCorners; ++corner) {
        // The delay starts again at zero for each suit, so all four set out together.
        for (int dealt = 0; CardSprite * card : getFoundation(kSuitStacks[corner]))
            card->runAction(sequence(delay(stagger * dealt++), sineOut(moveTo(flight, getDiamondsTargetPos(corner)))));
    }
    playSound(kSoundEffectSingleCardDeal);
    // At normal speed and with 52 cards this is 0.7 + 0.52 = 1.22 seconds. The last of 13 cards in
    // a suit lands at 0.82, so every suit is in place before the laps begin.
    const float seconds = flight + kCardsInPack * stagger;
    table_.runAfter(seconds, [this] { diamondsRotationAction(); });
    return seconds;
}

void WinAnimation::diamondsRotationAction()
{
    constexpr float kLapSeconds = 2;
    // A skip has already reported the end, so the second stage is simply not started.
    if (isClickSkip_)
        return;
    playSound(kSoundEffectSingleCardDeal);
    // Around the edge, or cutting across the middle.
    const bool followsEdge = QVRandomHelper::randomBool();
    const float stagger = followsEdge ? 0.05f : 0.07f;
    for (int corner = 0; corner < kCorners; ++corner) {
        std::vector<Point> lap;
        // Each lap begins and ends at the suit's own corner, which lets it be repeated without a
        // jump. The short one goes to the opposite corner first and then back along two edges.
        for (const int step : followsEdge ? std::vector{0, 1, 2, 3, 0} : std::vector{0, 2, 3, 0})
            lap.push_back(getDiamondsTargetPos(corner + step));
        for (int dealt = 0; CardSprite * card : getFoundation(kSuitStacks[corner])) {
            card->runAction(sequence(delay(stagger * dealt++), repeat(splineThrough(kLapSeconds, lap, 1), 2),
                                     delay(0.6f), sineIn(moveTo(0.7f, table_.getLayout().getPosForIndex_Deck()))));
        }
    }
    // Has to outlast the last card. Along the edge that card ends at 12 * 0.05 + 4 + 0.6 + 0.7 =
    // 5.9 seconds, and the report comes at 52 * 0.05 + 3.4 = 6.0. On the short lap the two are
    // 6.14 and 6.44.
    table_.runAfter(kCardsInPack * stagger + (followsEdge ? 3.4f : 2.8f), [this] { gameSuccessActionDone(); });
}

// ---- Jumps

float WinAnimation::gameSuccessSingleJump()
{
    constexpr float kStagger = 0.05f;
    constexpr float kLeapHeight = 300;
    const Size size = table_.getLayout().getCardSize();
    const float firstBounce = 0.7f * table_.getLayout().getPosForIndex_Deck().y;
    float leaping = 0;
    float headStart = 0;
    for (int suit = 0; suit < kCorners; ++suit) {
        const Point start = table_.getLayout().getSlotPos(kSuitStacks[suit]);
        // Half a card above the bottom edge, so the card appears to stand on it, and one card's
        // width towards the stock.
        const Point floor{start.x + getDirection() * size.width, size.height / 2};
        const float seconds = start.distanceTo(floor) / kJumpSpeed;
        // Scheduled before the loop below moves `leaping` on, so the sound falls on the first leap
        // of this suit.
        table_.runAfter(headStart + leaping, [this] {
            if (!isClickSkip_)
                playSound(kSoundEffectCardDeal);
        });

        const std::vector<CardSprite*> cards = getFoundation(kSuitStacks[suit]);
        // From the king down, as the top card has to leave first. `leaping` runs on through all
        // suits.
        for (int position = std::ssize(cards) - 1; position >= 0; --position, leaping += kStagger) {
            CardSprite* card = cards[position];
            // The layer changes only at the leap, and until then the card keeps its place in the
            // pile. Within a suit, cards from higher in the pile fly in front.
            card->runAction(sequence(delay(headStart + leaping), call([=] { card->setZOrder(kAirborneZ + position); }),
                                     jumpTo(seconds, floor, kLeapHeight),
                                     call([=, this] { singleJumpOnceDone(card, firstBounce); })));
        }
        // Makes the next suit wait for this one to come down. If each first leap took 1 second,
        // suits of 13 would start at 0, 1.75, 3.5 and 5.25 seconds, and 7 would be returned.
        headStart = 1.1f * seconds * (suit + 1);
    }
    return headStart + leaping;
}

/// Bounces on, lower each time, until the card is off the screen.
void WinAnimation::singleJumpOnceDone(CardSprite* card, float height)
{
    const Size size = table_.getLayout().getCardSize();
    const float middle = table_.getContentCenter().x;
    // True once the card is wholly past the edge. With a table 1080 wide and cards of 140 that is
    // x above 1150, or below -70 for a left-handed player.
    if ((card->getPositionX() - middle) * getDirection() > middle + size.width / 2) {
        // Suits leave in order and each from the king down, so the ace of the last foundation is
        // the last card to leap. Its exit ends the dance, and a change of the leaping order has to
        // change this test too.
        if (card->getCardStackIndex() == kSuitStacks.back() && card->getCardNumTypes() == kCardNumAce)
            gameSuccessActionDone();
        return;
    }
    // The step sideways is the same at every bounce, whatever the height, so the card is sure to
    // get past the edge.
    const Point floor{card->getPositionX() + 1.5f * size.width * getDirection(), size.height / 2};
    const float seconds = card->getPosition().distanceTo({floor.x, 2 * height}) / kJumpSpeed;
    // The next bounce is started from the end of this one and has 0.8 of its height: 500 is
    // followed by 400 and 320.
    card->runAction(
        sequence(jumpTo(seconds, floor, height), call([=, this] { singleJumpOnceDone(card, 0.8f * height); })));
}

// ---- Butterflies

float WinAnimation::gameSuccessButterfly()
{
    std::array<std::vector<CardSprite*>, kCorners> suits;
    std::ranges::transform(kSuitStacks, suits.begin(), [this](CardStackIndex stack) { return getFoundation(stack); });

    float wait = 0;
    float flight = 0;
    // The shortest foundation sets the number of pairs, which keeps every index below valid. With
    // an empty one no butterfly flies, and only the report's short pause remains.
    const int pairs = std::ssize(std::ranges::min(suits, {}, &std::vector<CardSprite*>::size));
    for (int position = pairs - 1; position >= 0; --position, wait += paced(0.4f)) {
        const Point exit = randomExit(table_.getContentSize(), table_.getLayout().getCardSize());
        flight = releaseButterfly(suits[0][position], suits[1][position], wait, exit, false);
        // The second pair shares the exit but flies slower, so the two butterflies do not move as
        // one.
        releaseButterfly(suits[2][position], suits[3][position], wait, exit, true);
    }
    // By now `wait` is one interval past the last release, which gives the slow butterfly time.
    // With 13 pairs, normal speed and rests of 0.4, it leaves at 4.8, flies 3.3 seconds and is out
    // at 8.1; the report comes at 5.2 + 2.7 + 0.3 = 8.2.
    table_.runAfter(wait + flight + paced(0.3f), [this] { gameSuccessActionDone(); });
    return wait + flight;
}

/// After the wait two cards side by side become a butterfly, which settles twice on its way out.
/// Returns the seconds of its flight.
float WinAnimation::releaseButterfly(CardSprite* outer, CardSprite* inner, float wait, Point exit, bool isSlow)
{
    // In the left-handed layout the foundations run the other way, so the outer card becomes the
    // right wing.
    const auto [left, right] = getDirection() > 0 ? std::pair{outer, inner} : std::pair{inner, outer};
    ButterflySprite* butterfly = ButterflySprite::create(left->getCardData(), right->getCardData());
    // Read now and not after the wait, so the cards must already be at rest. The butterfly is made
    // at once too, but stays hidden until its turn.
    const Point start = (left->getPosition() + right->getPosition()) / 2;
    table_.addChildAt(butterfly, start, kAirborneZ + left->getCardNumTypes())->setVisible(false);

    const Size table = table_.getContentSize();
    const Point margin = table_.getLayout().getCardSize().center();
    // Keeps the whole card inside the table. The first stop lies below 0.8 of the starting height,
    // so the flight begins downwards; the second may be anywhere.
    const auto spotBelow = [&](float top) {
        return Point{between(margin.x, table.width - margin.x), between(margin.y, top)};
    };
    const float hop = paced(isSlow ? 0.7f : 0.4f);
    const float rest = paced(0.3f);
    const float longRest = paced(between(0.3f, 0.5f));
    Action* flight = sequence(delay(paced(0.5f)), flutterTo(paced(0.7f), spotBelow(0.8f * start.y)),
                              delay(isSlow ? rest : longRest), flutterTo(hop, spotBelow(table.height - margin.y)),
                              delay(isSlow ? longRest : rest), flutterTo(hop, exit));
    // Runs right after the butterfly is shown, so it takes the place of the two cards without a
    // gap. The cards stay hidden afterwards.
    const auto hatch = [=] {
        outer->setVisible(false);
        inner->setVisible(false);
        butterfly->startFlyAction();
    };
    butterfly->runAction(sequence(delay(wait), show(), call(hatch), flight, removeSelf()));
    // The flight alone, without `wait`, which the caller adds.
    return flight->getDuration();
}
