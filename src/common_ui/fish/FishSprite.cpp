/*
 * Builds a single fish with its skeleton and speech bubble, plans its way across the screen and
 * answers touches. `init` draws a distance and size, builds the body and then the hidden bubble;
 * `getFishBezierTo` later places the fish outside the window and returns the path for the caller
 * to run. A touch ends either in speech or in a reaction of the skeleton, which may also speed up
 * the path. `didSelected_` holds off new reactions while one has just begun, and `isSpeaking_`
 * does the same for speech.
 */
#include "common_ui/fish/FishSprite.h"

#include "common_ui/Buttons.h"
#include "common_ui/Effects.h"
#include "model/GameConfig.h"
#include "platform/GameSound.h"
#include "profile/DataSource.h"
#include "profile/features/DataCfg.h"
#include "toolkit/core/QVRandomHelper.h"
#include "toolkit/core/resolution/QVRes.h"
#include "toolkit/widgets/effects/QVSpeed.h"

namespace {

/// By `FishID`, from the first.
constexpr Size kFishSizes[] = {{160, 100}, {200, 120}, {140, 120}, {170, 100}, {170, 90},  {130, 135}, {215, 160},
                               {215, 160}, {215, 220}, {255, 230}, {270, 210}, {255, 190}, {255, 230}, {255, 230}};
// Stands in for any id outside the table, which has 14 entries and must grow with the `FishID`
// range.
constexpr Size kUnknownFishSize{275, 150};
constexpr Color kDeepBlue{15, 23, 70};
constexpr Color kSpeechColor{28, 104, 158};

constexpr int kReactionTag = 101;
constexpr int kSpeakingZOrder = 4;
constexpr int kTouchBubbleZOrder = 5;
constexpr float kDartSeconds = 0.3f;
constexpr float kBubbleFade = 0.25f;
constexpr float kBubbleCorner = 20;
constexpr char kKeepBubbleInWindow[] = "keepBubbleInWindow";

bool coinToss()
{
    return QVRandomHelper::randomIntBetween(0, 2) == 1;
}

float between(float low, float high)
{
    return QVRandomHelper::randomFloatBetween(low, high);
}

/// How long an ocean fish takes to turn its trick, against the usual second.
float trickLength(FishID fish)
{
    switch (MapAnimationData::getAnimationTypeForFishType(fish)) {
    case kMapAnimationLionFish:
    case kMapAnimationFarmersFish:
        return 0.9f;
    case kMapAnimationRainbowWrasse:
        return 1.2f;
    default:
        return 1;
    }
}

}  // namespace

bool FishSprite::init(FishData* data, FishActionType type)
{
    if (!data)
        return false;
    fishData_ = data;
    setAnchorPoint(kAnchorBottom);
    // The order matters: the scale sets the size of the body, and the bubble is placed by the size
    // of the fish.
    checkFishFitScale();
    buildBody(kDeepBlue);
    // Fish of other action types get no listener at all. A normal one still refuses touches unless
    // `fishTouchEnable_` is set, which the shoal does after adding it.
    if (type == kFishActionNormal)
        addTouchListener()->onBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
    showFishBubble();
    return true;
}

Size FishSprite::fishSize(FishID fish)
{
    return resSize(fish >= kFishFirst && fish <= kFishLast ? kFishSizes[fish - kFishFirst] : kUnknownFishSize);
}

bool FishSprite::isOceanFish() const
{
    return DataCfg::isOceanFish(getFishID());
}

bool FishSprite::checkInCurFishbowl() const
{
    return fishData_ && fishData_->getFishbowlID() == gameUser()->getGameBgID();
}

// The two ranges meet at 1.15, so a far fish is never drawn larger than a near one of the same
// species.
void FishSprite::checkFishFitScale()
{
    isFarFish_ = coinToss();
    fishScale_ = isFarFish_ ? between(0.9f, 1.15f) : between(1.15f, 1.55f);
}

void FishSprite::refreshViewData()
{
    checkFishFitScale();
    const auto grey = static_cast<std::uint8_t>(QVRandomHelper::randomIntBetween(160, 170));
    buildBody({grey, grey, grey});
    didSelected_ = false;
}

// Can be called again: the old body goes first, taking its skeleton along. The tint applies to far
// fish only and lasts until the path shades the skeleton by height.
void FishSprite::buildBody(Color farTint)
{
    removeAndClear(body_);
    setContentSize(fishSize(getFishID()) * fishScale_);
    body_ = addChildAt(Node::create(getContentSize()), getContentCenter());
    body_->setAnchorPoint(kAnchorCenter);

    const MapAnimationType species = MapAnimationData::getAnimationTypeForFishType(getFishID());
    skeleton_ = body_->addChildAt(loopingEffect(species, "idle", fishScale_), getContentCenter());
    if (skeleton_ && isFarFish_)
        skeleton_->setColor(farTint);
}

void FishSprite::getFitColor(Point position)
{
    // Clamping the depth keeps the grey between 140 and 255 even for a position outside the
    // swimming heights.
    if (skeleton_)
        skeleton_->setColor(FishBezierTo::shadeAt(std::clamp(FishBezierTo::depthAt(position.y), 0.0f, 1.0f)));
}

// Swimming

void FishSprite::setFishFlippedY(bool flipped)
{
    // A fish heading left is rotated by about 180 degrees, which puts it on its back; mirroring
    // the skeleton in Y sets it upright again.
    if (skeleton_)
        skeleton_->setScaleY(flipped ? -fishScale_ : fishScale_);
    // Turned about, the fish's back lies at the bottom of its box.
    const float back = flipped ? (isOceanFish() ? 0.1f : -0.01f) : (isOceanFish() ? 0.9f : 1);
    // Kept as the bubble's resting place, because `keepBubbleInWindow` moves the bubble away from
    // it and measures from here in every frame.
    bubbleHome_ = getContentSize().at({0.5f, back});
    bubble_->setPosition(bubbleHome_);
}

// Chooses a side, a height and a route at random, and moves the fish to the start at once, since
// the path reads its starting point from the fish when it begins.
FishBezierTo* FishSprite::getFishBezierTo()
{
    const float width = windowSize().width;
    // The longer side is used because the fish turns as it swims. In a window 1000 wide, a box of
    // 200 by 120 starts at -200 and ends at 1200, or the reverse.
    const float margin = std::max(getContentSize().width, getContentSize().height);
    const bool swimsRight = coinToss();
    setFishFlippedY(!swimsRight);

    const GameConfig* config = GameConfig::sharedGameConfig();
    const Point start{swimsRight ? -margin : width + margin,
                      isFarFish_ ? config->getFishRandomFarPosY() : config->getFishRandomPosY()};
    setPosition(start);

    const float climb = between(50, isFarFish_ ? 90 : 200);
    const Point end{width - start.x, start.y + (coinToss() ? -climb : climb)};
    // With both control points in the middle the route is a straight line, swum twice as fast at
    // its ends as halfway.
    FishBezierTo::Curve curve{(start + end) / 2, (start + end) / 2, end};
    if (!QVRandomHelper::randomBool()) {
        // Drawn apart from the direction of the end point, so a route can first bow upwards and
        // still finish lower than it began.
        const float swing = coinToss() ? -climb : climb;
        curve.control1 = {width * between(0.3f, 0.4f), start.y + swing * between(0.3f, 0.6f)};
        curve.control2 = {width * between(0.7f, 0.9f), start.y + swing * between(0.5f, 0.8f)};
    }
    return FishBezierTo::create(between(5, 15), curve, skeleton_, bubble_);
}

// Touches

bool FishSprite::onTouchBegan(const Touch& touch)
{
    if (!isVisibleInTree() || !fishTouchEnable_ || !getParent() || !containsWorldPoint(touch.location))
        return false;
    // A touch during a reaction is still claimed by the fish, but sets off nothing new.
    if (!didSelected_)
        answerTouch();
    return true;
}

void FishSprite::answerTouch()
{
    playSound(kSoundEffectTouchFish);
    getParent()->addChildAt(passingEffect(kMapAnimationTouchBubble), getPosition(), kTouchBubbleZOrder);

    // Speech takes the whole touch: the fish neither plays a reaction nor changes its speed.
    if (skeleton_ && GameUser::checkCanShowFishBubbleStr(getPosition(), getfishScaleY(), false) &&
        gameUser()->getTouchFishBubbleStrIndex() > 0)
        return fishBubbleShowAction();

    // Other fish always dart. An ocean fish either darts or turns a trick on the spot, and the
    // trick returns early so that the path keeps its pace.
    if (!isOceanFish())
        startSelectedAction(kDartSeconds);
    else if (coinToss())
        startSelectedAction1(kDartSeconds);
    else
        return startSelectedAction1(0);

    // The cast gives null when no such path is running, and then only the animation plays.
    if (auto* path = dynamic_cast<QVSpeed*>(getActionByTag(kPathTag)))
        path->setSpeedSineIn(5, 1, kDartSeconds);
}

// A positive `dart` is the time until the fish can be touched again, and zero selects the slower
// variant. Both add up to one second: 0.3 + 0.7 or 0.4 + 0.6.
void FishSprite::startSelectedAction(float dart)
{
    if (dart > 0)
        react("active", dart, 0.7f);
    else
        react("active", 0.4f, 0.6f);
}

void FishSprite::startSelectedAction1(float dart)
{
    // Scales only the trick, not the dart. For the rainbow wrasse 1.2 gives 0.48 seconds until the
    // next touch and 0.72 more until it idles.
    const float length = trickLength(getFishID());
    if (dart > 0)
        react("quickly", dart, 0.6f);
    else
        react("active1", 0.4f * length, 0.6f * length);
}

void FishSprite::react(std::string_view animation, float untilTouchable, float thenUntilIdle)
{
    if (!skeleton_ || didSelected_)
        return;
    didSelected_ = true;
    // A fish can be touched again before its last reaction is over. With a dart at 0 and another
    // at 0.5 seconds, the first sequence would otherwise bring back "idle" in the middle of the
    // second.
    stopActionsByTag(kReactionTag);
    skeleton_->play(animation);
    const auto swimOn = [this] {
        // Looked up again here because `refreshViewData` may have replaced the skeleton during the
        // wait.
        if (skeleton_)
            skeleton_->play("idle", true);
    };
    runAction(
        sequence(delay(untilTouchable), call([this] { didSelected_ = false; }), delay(thenUntilIdle), call(swimOn)),
        kReactionTag);
}

// Speech

void FishSprite::showFishBubble()
{
    bubble_ = addChild(NineSlice::createWithFrame("CommonResources/FishBubble.png", {{20, 20}, {5, 5}}), 1);
    bubble_->setContentSize(resSize({330, 115}));
    bubble_->setAnchorPoint(kAnchorBottom);
    bubble_->setVisible(false);
    // Only possible now that the bubble exists, as this call also positions it.
    setFishFlippedY(false);

    tail_ = Sprite::createWithFrame("CommonResources/FishBubble1.png");
    tail_->setAnchorPoint(kAnchorBottom);
    bubble_->addChildAt(tail_, {bubble_->getContentCenter().x, resNumber(-12)});
    speech_ = bubble_->addChildAt(paragraph("1001", 34, {300, 96}, kSpeechColor), bubble_->getContentCenter());
}

void FishSprite::fishBubbleShowAction()
{
    const int text = gameUser()->getFishBubbleStrIndex();
    // The flag is cleared a second after the bubble has gone, so a fish is silent for about 6.5
    // seconds from the start of one speech to the next.
    if (isSpeaking_ || text <= 0)
        return;
    isSpeaking_ = true;
    speech_->setLabelString(std::to_string(text));
    bubble_->setOpacity(0);
    // Starts small but above zero, since the scale is a divisor when the tail is placed.
    bubble_->setScale(0.1f);
    bubble_->runAction(sequence(show(), spawn(fadeIn(kBubbleFade), scaleTo(kBubbleFade, 1)), delay(5),
                                call([this] { fishBubbleDimissAction(); })));
    // Started after the bubble's own actions, so that it sees each frame's size and place.
    unschedule(kKeepBubbleInWindow);
    schedule(kKeepBubbleInWindow, 0, [this] { keepBubbleInWindow(); });
    gameUser()->setShowFishBubbleEndTime(true);
    // Lifts the speaker above the near fish, which swim at 3, yet below the touch bubbles at 5.
    setZOrder(kSpeakingZOrder);
}

void FishSprite::keepBubbleInWindow()
{
    const float scale = bubble_->getScaleX();
    if (!bubble_->isVisible() || scale <= 0)
        return;
    // Back to the resting place before measuring, or the shift of the previous frame would count
    // as room gained.
    bubble_->setPosition(bubbleHome_);
    const Rect box = bubble_->getWorldBox();
    // Negative by the amount cut off on the left, positive on the right, zero when the bubble
    // fits.
    const float outside = box.left() < 0 ? box.left() : std::max(0.0f, box.right() - windowSize().width);
    const float tailRoom = tail_->getContentSize().width / 2 + resNumber(kBubbleCorner);
    // Limits the shift so that the tail stays clear of the rounded corners. For a bubble 330 wide
    // at full scale and a tail room of 35, the reach is 130: an overhang of 50 is made good
    // entirely, one of 200 only by 130.
    const float reach = std::max(0.0f, box.size.width / 2 - tailRoom * scale);
    const float shift = -std::clamp(outside, -reach, reach);
    // The bubble is level, so a shift on the screen is one along its width.
    bubble_->setPosition(convertToNodeSpace(convertToWorldSpace(bubbleHome_) + Point{shift, 0}));
    // Moves the tail back by the same distance so that it still points at the fish. The shift is
    // in screen units, so at half scale 20 on the screen are 40 inside the bubble.
    tail_->setPositionX(bubble_->getContentSize().width / 2 - shift / scale);
}

void FishSprite::fishBubbleDimissAction()
{
    // Runs after the bubble is hidden and a further second has passed; until then `isSpeaking_`
    // turns away new speech.
    const auto done = [this] {
        unschedule(kKeepBubbleInWindow);
        isSpeaking_ = false;
    };
    bubble_->runAction(sequence(spawn(fadeOut(kBubbleFade), scaleTo(kBubbleFade, 0.1f)), hide(), delay(1), call(done)));
}
