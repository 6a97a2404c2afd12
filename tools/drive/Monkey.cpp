#include "drive/Driver.h"

#include "table/cards/CardLayer.h"

namespace drive {
namespace {

// Out of a hundred. What is left is waiting.
constexpr int kTapShare = 58;
constexpr int kDragShare = 20;
constexpr int kBackShare = 4;

// Out of a hundred touches. What is left lands anywhere.
constexpr int kButtonShare = 45;
constexpr int kCardShare = 40;

/// What covers the screen is drawn last, so these buttons are the likeliest to work.
constexpr std::size_t kFrontButtons = 6;
constexpr float kLongestWait = 1.5f;
constexpr float kLongestPause = 0.25f;

/// Chance of its own, so that the monkey does not use up the game's.
class Dice {
public:
    explicit Dice(std::mt19937& random) : random_(random) {}

    std::size_t below(std::size_t bound) { return random_() % bound; }
    int percent() { return static_cast<int>(below(100)); }
    float fraction() { return static_cast<float>(below(1000)) / 1000; }
    Point pointIn(const Rect& box) { return box.origin + box.size.at({fraction(), fraction()}); }

private:
    std::mt19937& random_;
};

/// One that might move: not hidden in the tableau, and not deep in another pile.
bool isCardWorthTouching(const Node* node)
{
    const auto* sprite = dynamic_cast<const CardSprite*>(node);
    const auto* table = sprite ? dynamic_cast<const CardLayer*>(sprite->getParent()) : nullptr;
    if (!table)
        return false;
    const CardStackData* pile = table->getGameData()->getCardStackData(sprite->getCardStackIndex());
    return pile->isTableStack() ? sprite->showsFace() : pile->getLastCard() == sprite->getCardData();
}

Point pickTarget(const std::vector<SeenNode>& tree, Dice& dice)
{
    const int roll = dice.percent();
    const bool wantsButton = roll < kButtonShare;
    const bool wantsCard = !wantsButton && roll < kButtonShare + kCardShare;

    std::vector<Rect> targets;
    for (const SeenNode& seen : tree) {
        const bool isWanted = wantsButton ? seen.isButton() : wantsCard && isCardWorthTouching(seen.node);
        if (isWanted && !seen.shownBox().isEmpty())
            targets.push_back(seen.shownBox());
    }
    if (targets.empty())
        return dice.pointIn({{}, windowSize()});
    const std::size_t choices = wantsButton && roll % 2 ? std::min(kFrontButtons, targets.size()) : targets.size();
    return dice.pointIn(targets[targets.size() - 1 - dice.below(choices)]);
}

}  // namespace

void Driver::monkey(int count)
{
    Dice dice(monkeyRandom_);
    for (int i = 0; i < count; ++i) {
        const int roll = dice.percent();
        if (roll < kTapShare) {
            tap(pickTarget(tree(), dice));
        } else if (roll < kTapShare + kDragShare) {
            const Point from = pickTarget(tree(), dice);
            drag(from, pickTarget(tree(), dice));
        } else if (roll < kTapShare + kDragShare + kBackShare) {
            back();
        } else {
            wait(dice.fraction() * kLongestWait);
        }
        wait(dice.fraction() * kLongestPause);

        if (stage().hasQuit()) {
            background();
            relaunch();
        }
    }
}

}  // namespace drive
