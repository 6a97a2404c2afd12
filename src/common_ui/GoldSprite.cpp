/*
 * Shows a count beside an icon and animates claims: coins spray out and fly to the icon, or a wand
 * flies there, while a figure rises. aimAt sets the goal and the distance to it, and each landing
 * coin moves the shown count a step closer. The profile has to hold the new total before aimAt is
 * called with it; some claims credit it themselves, others expect it done. kGoldDidChanged makes
 * the counter read the profile again, whatever step it has reached.
 */
#include "common_ui/GoldSprite.h"

#include "common_ui/Buttons.h"
#include "common_ui/Effects.h"
#include "platform/GameSound.h"
#include "platform/Notifications.h"
#include "profile/DataSource.h"
#include "toolkit/core/QVGameCommon.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

/// Where each coin appears, from the start of the claim.
constexpr Point kSpray[] = {{0, 30},  {24, 21}, {-6, 9},    {-21, 18}, {-27, 12}, {3, 7.5f}, {-27, -1.5f}, {3, -9},
                            {21, -9}, {0, -12}, {-30, -18}, {-9, -27}, {9, -36},  {33, -15}, {45, -6}};
// One step per coin of the spray, so the two stay matched when points are added or removed.
constexpr int kCountSteps = std::size(kSpray);
constexpr float kCoinStagger = 0.02f;
constexpr float kRestAfterClaim = 0.2f;
constexpr float kShortestFlight = 0.25f;
constexpr float kCountWidth = 170;
constexpr float kCountMargin = 3;
constexpr int kFigureTag = 10000;

Action* wandFlight(float seconds, Point goal, float scale)
{
    // The closing fadeOut(0) hides the node at its goal but does not remove it.
    return sequence(spawn(scaleTo(seconds, scale), sineOut(moveTo(seconds, goal))), fadeOut(0));
}

Action* tick()
{
    return pulse(1.4f, 0.05f, 0.05f);
}

}  // namespace

GoldSprite* GoldSprite::createInCorner(GoldType type)
{
    GoldSprite* counter = create(type);
    if (!counter)
        return nullptr;
    const float width = counter->getContentSize().width;
    // The magic counter stands at the left edge of the window, the others at the right.
    const float x = type == kGoldMagic ? 0.78f * width : windowSize().width - 0.7f * width;
    counter->setPosition(x, windowSize().height - 30 - QVGameCommon::getiPhoneXFringeHeight());
    return counter;
}

bool GoldSprite::init(GoldType type)
{
    type_ = type;
    icon_ = Sprite::createWithFrame(type == kGoldMagic ? kMagicIcon : kGoldIcon);
    // An icon without a frame makes init fail, since the layout below is measured from it.
    if (!icon_->getFrame())
        return false;
    Sprite* plate = Sprite::createWithFrame("CommonResources/goldBg.png");
    const Size icon = icon_->getContentSize();
    const Size size{0.8f * plate->getContentSize().width + 0.5f * icon.width, 0.5f * icon.height};
    setContentSize(size);
    setAnchorPoint(kAnchorCenter);

    plate->setAnchorPoint(kAnchorLeft);
    addChildAt(plate, size.at({0.1f, 0.5f}));
    addChildAt(icon_, {0.1f * icon.width - (type == kGoldMagic ? resNumber(10) : 0), size.height / 2}, 1);
    float plusRoom = 0;
    if (type == kGoldCoinsPlus || type == kGoldCoinsPlusHome) {
        const Sprite* plus = addChildAt(Sprite::createWithFrame("CommonResources/Add.png"), size.at({0.98f, 0.46f}), 1);
        plusRoom = plus->getScaledSize().width / 2;
    }
    // The label has a node of its own to pulse in, since its scale is what fits a long number to the plate.
    const float left = icon_->getBoundingBox().right() + resNumber(kCountMargin);
    const float right = 0.98f * size.width - plusRoom - resNumber(kCountMargin);
    // Dividing by resNumber(1) turns the room between icon and plus sign back into the unscaled
    // units of kCountWidth, which caps it.
    label_ = plainLabel("", 50, std::min(kCountWidth, (right - left) / resNumber(1)));
    addChildAt(Node::create(), {(left + right) / 2, size.height / 2}, 1)->addChild(label_);

    updateNum();
    // Nothing is left to count up at the start.
    target_ = shown_;
    observe(kGoldDidChanged, [this] { goldNumDidChange(); });
    return true;
}

int GoldSprite::profileCount() const
{
    return type_ == kGoldMagic ? gameUser()->getPropNumber(kPropMagicStick) : gameUser()->getGoldCoinsNum();
}

void GoldSprite::showCount(int count)
{
    label_->setPlainText(std::to_string(count));
}

void GoldSprite::updateNum()
{
    shown_ = profileCount();
    showCount(profileCount());
}

void GoldSprite::aimAt(int count)
{
    target_ = count;
    // The whole distance is kept, as updateGoldlLabelAnimation takes an equal share of it at each
    // landing.
    span_ = std::abs(target_ - shown_);
}

void GoldSprite::goldNumDidChange()
{
    // Compared before updateNum overwrites the shown count. Only the magic counter pulses here;
    // coin counters pulse as the coins land.
    const bool changed = getShownCount() != profileCount();
    updateNum();
    if (changed && type_ == kGoldMagic) {
        label_->getParent()->runAction(tick());
        icon_->runAction(tick());
    }
}

float GoldSprite::showClaimGoldAction(int amount, Point start, Node* node, float scale, bool centred)
{
    // Only these two types credit the coins here. With another type the goal is what the profile
    // already holds.
    if (type_ == kGoldCoins || type_ == kGoldCoinsPlusHome)
        gameUser()->addGoldCoinsNum(amount);
    aimAt(gameUser()->getGoldCoinsNum());
    const Point from = convertToNodeSpace(start) - Point{centred ? 0 : 50, 0};

    if (type_ == kGoldMagic && node) {
        // 500 points a second, but never under the shortest flight: 400 take 0.8 seconds, while
        // 100 would take 0.2 and get 0.25.
        const float flight = std::max(kShortestFlight, start.distanceTo(icon_->getPosition()) / 500);
        node->runAction(wandFlight(flight, iconInParent(), scale));
        return raiseFigureBesideWand(amount, from, flight)->getDuration() + kRestAfterClaim;
    }
    const float coins = sprayCoins(from);
    // The figure takes 1.185 seconds, less than a full spray. It decides the result only when no
    // coin could be created.
    return std::max(coins, raiseFigure(amount, from, 0.525f, 0.44f, 0.22f)->getDuration()) + kRestAfterClaim;
}

float GoldSprite::sprayCoins(Point from)
{
    float wait = 0;
    float lastLanding = 0;
    for (const Point offset : kSpray) {
        Skeleton* coin = addChildAt(loopingEffect(kGameAnimationGoldRotation, "idle", 0), from + offset, 2);
        if (!coin)
            continue;
        coin->setOpacity(0);
        // Adds up to 1.145 + 2.8 * wait: the first coin lands after 1.145 seconds and the
        // fifteenth, with a wait of 0.28, after about 1.93. The landings are thus 0.056 apart.
        Action* flight = sequence(delay(wait), sineOut(spawn(fadeIn(0.15f), scaleTo(0.15f, 0.252f))),
                                  delay(2 * wait + (0.3f - wait) / 5), sineOut(moveBy(0.385f, {0, -80})),
                                  call([] { playSound(kSoundEffectGold); }),
                                  sineIn(spawn(moveTo(0.55f, icon_->getPosition()), scaleTo(0.55f, 0.294f))),
                                  call([this] { showGoldAnimation(); }), removeSelf());
        lastLanding = coin->runAction(flight)->getDuration();
        wait += kCoinStagger;
    }
    return lastLanding;
}

void GoldSprite::updateGoldlLabelAnimation()
{
    const float step = span_ / kCountSteps;
    shown_ += step;
    // When no more than one step is left, the count goes straight to the goal, so it cannot
    // overshoot. From 100 to 250 the step is 10: the fourteenth coin finds 10 left and finishes,
    // and the fifteenth changes nothing. A goal below the shown count is reached in a single step.
    if (target_ - shown_ <= step) {
        shown_ = target_;
        span_ = 0;
    }
    showCount(getShownCount());
    label_->getParent()->runAction(tick());
}

void GoldSprite::showGoldAnimation()
{
    updateGoldlLabelAnimation();
    // For 0.2 seconds after a flash further coins only move the count, so about one landing in
    // four flashes.
    if (isFlashing_)
        return;
    // The flash removes itself when it has played, so the reference keeps it alive for
    // goldAnimationDone.
    const RefPtr<Skeleton> flash = addChildAt(rewardFlash(), icon_->getPosition(), 1);
    if (!flash)
        return;
    isFlashing_ = true;
    runAction(sequence(delay(0.2f), call([this] { isFlashing_ = false; }), delay(0.55f),
                       call([this, flash] { goldAnimationDone(flash); })));
}

void GoldSprite::goldAnimationDone(Node* flash)
{
    notifications().post(kGoldDidChanged);
    flash->removeFromParent();
}

float GoldSprite::showClaimMagicAction(int amount, Point start, Node* node)
{
    if (!node)
        return 0;
    // The sticks are not credited here; the profile must already hold them.
    aimAt(gameUser()->getPropNumber(kPropMagicStick));
    const float flight = std::max(kShortestFlight, start.distanceTo(icon_->getPosition()) / 700);
    // Posted once the wand has landed, so that the observers read the new total only then.
    node->runAction(sequence(wandFlight(flight, iconInParent() - Point{0, 20}, 0.8f),
                             call([] { notifications().post(kGoldDidChanged); })));

    const float seconds = raiseFigureBesideWand(amount, convertToNodeSpace(start), flight)->getDuration();
    runAfter(seconds / 2, [figure = RefPtr(getChildByTag(kFigureTag))] { figure->stopAllActions(); });
    return seconds + kRestAfterClaim;
}

float GoldSprite::showClaimMagicAction(int amount, Point start)
{
    constexpr float kFlight = 0.5f;
    const Point from = convertToNodeSpace(start);
    // Credited first, so that the goal on the next line includes the amount.
    gameUser()->addPropNumber(kPropMagicStick, amount);
    aimAt(gameUser()->getPropNumber(kPropMagicStick));
    // This wand is a child of the counter and flies to the icon's own position; the overload with
    // a node needs iconInParent().
    addChildAt(Sprite::createWithFrame(kMagicIcon), from, 10)
        ->runAction(sequence(wandFlight(kFlight, icon_->getPosition(), 0.8f), removeSelf(),
                             call([this] { claimMagicActionDone(); })));

    const float seconds = raiseFigureBesideWand(amount, from, kFlight)->getDuration();
    // The figure goes halfway through its 0.75 seconds, while it is still rising and before the
    // wand lands at 0.5.
    runAfter(seconds / 2, [this] { removeChildByTag(kFigureTag); });
    return seconds + kRestAfterClaim;
}

void GoldSprite::claimMagicActionDone()
{
    // Writes only the label; shown_ keeps its value until updateNum runs.
    showCount(gameUser()->getPropNumber(kPropMagicStick));
    for (Node* node : {label_->getParent(), static_cast<Node*>(icon_)})
        node->runAction(pulse(1.4f, 0.2f, 0.1f));
}

Action* GoldSprite::raiseFigure(int amount, Point from, float appear, float rise, float vanish)
{
    // The tag lets the magic claims find the figure again before its own sequence ends.
    Node* figure = addChildAt(amountFigure(amount), from - Point{0, 5}, 2, kFigureTag);
    figure->setScale(0);
    figure->setOpacity(0);
    return figure->runAction(sequence(spawn(fadeIn(appear), scaleTo(appear, 1)), moveBy(rise, {0, 60}),
                                      spawn(moveBy(vanish, {0, 30}), fadeOut(vanish)), removeSelf()));
}

Action* GoldSprite::raiseFigureBesideWand(int amount, Point from, float flight)
{
    // In all 0.15 + 1.2 * flight: a flight of 0.5 gives 0.75 seconds, so the figure outlasts the
    // wand.
    return raiseFigure(amount, from, 0.15f, 0.8f * flight, 0.4f * flight);
}

Point GoldSprite::iconInParent() const
{
    // In the space of the counter's parent, where a wand passed in by the caller moves. It comes
    // near the icon by stepping left from the centre anchor: a counter 200 wide at x 300 gives
    // 210.
    return getPosition() - Point{0.45f * getContentSize().width, 0};
}
