/*
 * Carries out the wand's moves, first in the model and then on the screen. `liftCard()` checks a
 * move, records it for undo and applies it at once; the sprites then catch up through delayed
 * actions. `flyCard()` does this in one flight. The showcase begins with `showFirstCard()`, must
 * be followed by `showSecondCard()` or `noTwoCard()`, and ends with a tap through
 * `clickLayerColor()`. `cardsAwaited_` counts the cards still to arrive, and a non-null
 * `magicStickShade_` means that a showcase is on.
 */
#include "table/cards/shows/MagicWand.h"

#include "common_ui/Effects.h"
#include "platform/GameSound.h"
#include "profile/DataSource.h"
#include "table/cards/CardLayer.h"
#include "toolkit/widgets/QVCheckBoxBtn.h"

namespace {

constexpr int kShadeZ = 2000;
constexpr int kLightZ = 2001;
constexpr int kCardZ = 2002;
constexpr int kFingerZ = 10001;
constexpr int kShadeOpacity = 115;

constexpr float kRisingSpeed = 800;
constexpr float kCardsApart = 160;
constexpr float kSecondCardLag = 0.25f;
constexpr float kPauseAfterLanding = 0.2f;
/// From this use on the player may turn the showcase off.
constexpr int kUsesBeforeOptOut = 4;

}  // namespace

// Levels of the Pk kind have a score table of their own.
int MagicWand::getMoveScore(CardStackIndex from, CardStackIndex to) const
{
    return table_.getGameData()->getIsPkLevel() ? GameData::movePkCardScore(from, to)
                                                : GameData::moveCardScore(from, to);
}

/// The whole move in the model, at once: the next search and a save must see the card face up on its target.
std::optional<MagicWand::LiftedCard> MagicWand::liftCard(const RegretData* move, CardStackIndex target)
{
    GameData* deal = table_.getGameData();
    // A null move, a card that has left the pile named in the move, or an unlawful target ends
    // here, before anything has been changed.
    CardSprite* sprite = move ? table_.getCardSpriteForIndex(move->getCardIndex()) : nullptr;
    if (!sprite || sprite->getCardStackIndex() != move->getOriginStackIndex() ||
        !deal->checkOperationIsLawful(sprite->getCardData(), target))
        return {};

    CardData* card = sprite->getCardData();
    const CardStackIndex origin = card->getCardStackIndex();
    const CardStackData* pile = deal->getCardStackData(origin);
    const int position = pile->getCardIndexInArray(card);
    // A card can be taken from within a pile, so the one below is turned only if the lifted card
    // was the last of a tableau pile and the one below is face down.
    CardData* below = pile->getCard(position - 1);
    const bool uncovers = pile->isTableStack() && card == pile->getLastCard() && below && !below->getIsFaceUp();

    // The entry has to be made before the move, while the card's origin, position and the hidden
    // card below are still as an undo must restore them.
    RegretStackData* entry = RegretStackData::create(origin);
    entry->setDidUsedMagicStick(true);
    entry->addRegretCard(card, target, position, true, uncovers);
    deal->addRegertCardStack(entry);
    deal->addUseMagicNum(1);

    deal->movedCardToOtherStack(card, origin, target);
    card->setIsFaceUp(true);
    // Only the model turns the card now. Its sprite keeps showing the back until `closeGap()`
    // rolls it over.
    if (uncovers)
        below->setIsFaceUp(true);
    return LiftedCard{sprite, origin, uncovers ? table_.getCardSprite(below) : nullptr, getMoveScore(origin, target)};
}

/// The card leaves after `wait`; at its `arrival` the pile that it came from closes up.
void MagicWand::closeGap(const LiftedCard& card, float wait, float arrival, bool mayCelebrate)
{
    table_.runAfter(wait, [this] {
        playSound(kSoundEffectMagicStickShow);
        table_.updateDeckCardNum(true);
    });
    // `card` is captured by value, because the caller's copy is gone by the time this runs. The
    // state of the uncovered sprite is checked only then, since it may have been moved or turned
    // in the meantime.
    table_.runAfter(arrival, [this, card, mayCelebrate] {
        table_.refreshAllCardPos(card.origin);
        if (card.uncovered && card.uncovered->isIdle() && !card.uncovered->showsFace())
            table_.showCardRollingAction(card.uncovered, mayCelebrate);
    });
}

float MagicWand::flyCard(const RegretData* move, CardStackIndex target, float wait)
{
    const auto card = liftCard(move, target);
    if (!card)
        return 0;
    // The model has already moved the card, so its resting place is the one on the target pile.
    const Point place = table_.getLayout().getRestingPos(*card->sprite->getCardData());
    const float seconds = card->sprite->moveToTargetStack_MagicStick(wait, place, CardSprite::kFlyingZ);
    closeGap(*card, wait, seconds, true);
    if (card->score > 0)
        table_.addCardTurnScore(place, card->score, seconds);
    return seconds;
}

// ---- The showcase

float MagicWand::showFirstCard(const RegretData* move, CardStackIndex target, float wait)
{
    // With a showcase already on, the move is refused before `liftCard()` can touch the model.
    const auto card = magicStickShade_ ? std::nullopt : liftCard(move, target);
    if (!card)
        return 0;
    magicStickShade_ = table_.addChild(ColorLayer::create(), kShadeZ);
    // Two are expected from the start, so a tap cannot end the showcase before it is known whether
    // a second card follows. `noTwoCard()` takes one off again.
    cardsAwaited_ = 2;
    magicStickFlyTime_ = putOnShow(*card, wait);
    // Counted before the comparison, so the use that brings the counter to four already shows the
    // box.
    gameUser()->addShowNewMagicStickNum(1);
    if (gameUser()->getShowNewMagicStickNum() >= kUsesBeforeOptOut)
        addCheckBox();
    return magicStickFlyTime_;
}

float MagicWand::showSecondCard(const RegretData* move, CardStackIndex target, float wait)
{
    // A second card needs exactly one on show. If its move fails, the first card is left to wait
    // alone, and the player is asked to tap for it.
    const auto card = cardsOnShow_.size() == 1 ? liftCard(move, target) : std::nullopt;
    if (!card) {
        noTwoCard();
        return 0;
    }
    const float seconds = putOnShow(*card, wait);
    askForTap(wait, seconds);
    return seconds;
}

void MagicWand::noTwoCard()
{
    if (cardsOnShow_.size() != 1)
        return;
    // For a single card the count goes from 2 to 1 here and to 0 on its arrival, in whichever
    // order the two happen.
    --cardsAwaited_;
    askForTap(1, magicStickFlyTime_);
}

/// Where the first card waits, and the second.
Point MagicWand::getMagicStickTagetPos(int card) const
{
    return table_.getContentSize().at({0.5f, 0.6f}) + Point{card == 1 ? -kCardsApart / 2 : kCardsApart / 2, 0};
}

float MagicWand::putOnShow(const LiftedCard& card, float wait)
{
    // Has to be read before the card is added below. It decides the side, left for the first card
    // and right for the second.
    const bool isFirst = cardsOnShow_.empty();
    const Point spot = getMagicStickTagetPos(isFirst ? 1 : 2);
    // A card 400 units away rises for 0.5 seconds. This time is returned without the wait, as
    // `askForTap()` adds the two itself.
    const float seconds = card.sprite->getPosition().distanceTo(spot) / kRisingSpeed;
    const float arrival = card.sprite->floatTo(wait, seconds, spot, kCardZ);
    closeGap(card, wait, arrival, isFirst);
    cardsOnShow_.push_back(card);

    Sprite* light = table_.addChildAt(Sprite::createWithFrame("GameLayer/cardLight.png"), spot, kLightZ);
    light->setOpacity(0);
    // The light's own action reports the arrival, so removing a light early would leave the count
    // above zero.
    light->runAction(sequence(delay(arrival), call([this] { --cardsAwaited_; }), fadeIn(0.15f),
                              repeatForever(sineInOut(pulse(1.2f, 1, 1, 1.05f)))));
    props_.emplace_back(light);
    return seconds;
}

void MagicWand::addCheckBox()
{
    magicStickCheckBox_ = QVCheckBoxBtn::create([this] { checkBoxBtnAction(); }, "CardLayer_DotAgain", 48);
    magicStickShade_->addChild(Menu::create())
        ->addChildAt(magicStickCheckBox_, table_.getContentSize().at({0.5f, 0.35f}));
    // The box is the reverse of the setting: ticked means that `getIsNewMagicStick()` is false. It
    // stays hidden until `askForTap()`.
    gameUser()->getIsNewMagicStick() ? magicStickCheckBox_->hiddenSelected() : magicStickCheckBox_->showSelected();
    magicStickCheckBox_->setOpacity(0);
    magicStickCheckBox_->setVisible(false);
}

void MagicWand::checkBoxBtnAction()
{
    playSound(kSoundEffectButton);
    const bool wasTicked = magicStickCheckBox_->getIsSelected();
    wasTicked ? magicStickCheckBox_->hiddenSelected() : magicStickCheckBox_->showSelected();
    // The old state of the tick is the new value of the setting: removing the tick turns the
    // showcase on again.
    gameUser()->setIsNewMagicStick(wasTicked);
}

/// The table darkens while the last card rises, and then a finger appears.
void MagicWand::askForTap(float wait, float seconds)
{
    magicStickShade_->runAction(sequence(delay(wait), fadeTo(seconds, kShadeOpacity)));
    if (magicStickCheckBox_)
        magicStickCheckBox_->runAction(sequence(delay(wait), show(), fadeIn(seconds)));
    const Point spot = table_.getContentSize().at({0.5f, 0.47f});
    if (Skeleton* finger = table_.addChildAt(loopingEffect(kGameAnimationFinger), spot, kFingerZ)) {
        finger->setOpacity(0);
        finger->runAction(sequence(delay(wait + seconds), fadeIn(0.1f)));
        props_.emplace_back(finger);
    }
}

bool MagicWand::clickLayerColor()
{
    if (!magicStickShade_)
        return false;
    // While cards are still rising the tap is swallowed: it does nothing, yet does not reach the
    // table either.
    if (cardsAwaited_ <= 0)
        endShowcase();
    return true;
}

void MagicWand::endShowcase()
{
    playSound(kSoundEffectButton);
    table_.layerIsLock();
    for (Node* prop : std::exchange(props_, {}))
        prop->removeFromParent();

    float wait = 0;
    float end = 0;
    // Both lists are emptied as they are read, which leaves the object ready for the next
    // showcase.
    for (const LiftedCard& card : std::exchange(cardsOnShow_, {})) {
        // Looked up now and not when the card was lifted, so the place takes in both moves.
        const Point place = table_.getLayout().getRestingPos(*card.sprite->getCardData());
        // The first card leaves at once and the second 0.25 seconds later. `end` is the later
        // landing, pause included, and times everything below.
        const float landed =
            card.sprite->moveToTargetStack_MagicStick(std::exchange(wait, kSecondCardLag), place, kCardZ) +
            kPauseAfterLanding;
        if (card.score > 0)
            table_.addCardTurnScore(place, card.score, landed);
        end = std::max(end, landed);
    }

    if (QVCheckBoxBtn* box = std::exchange(magicStickCheckBox_, nullptr)) {
        box->setEnabled(false);
        // Stops a fade-in that may still be running, which would work against the fade-out. The
        // box is a child of the shade and is removed with it.
        box->stopAllActions();
        box->runAction(fadeOut(end));
    }
    magicStickShade_->stopAllActions();
    std::exchange(magicStickShade_, nullptr)->runAction(sequence(fadeOut(end), removeSelf()));
    table_.getGameData()->setMagicStickCardIndex(-1);
    table_.getGameData()->setMagicStickTwoCardIndex(-1);
    table_.runAfter(end, [this] {
        // The wand is marked as finished before the game is checked for its end.
        table_.setIsUseMagic(false);
        table_.checkGameOver();
    });
}
