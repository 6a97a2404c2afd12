/*
 * Keeps the scenery in step with the profile: aquarium and fish, background effect, blurred
 * backdrop and ripples. The background's id is looked up at each call, so whether there are fish
 * is not stored. The bubble check is a repeating action known by its tag, and it starts only with
 * home on screen and an aquarium behind it.
 */
#include "shell/GameBGLayer.h"

#include "common_ui/Effects.h"
#include "common_ui/GameBgFitSprite.h"
#include "profile/DataSource.h"
#include "profile/features/DataCfg.h"
#include "profile/features/ThemesData.h"
#include "shell/home/HomeLayer.h"

namespace {

constexpr int kFishBubbleCheckTag = 2000;
constexpr float kSecondsBetweenFish = 0.2f;
constexpr float kTouchDepth = 200;
constexpr float kDragDepth = 100;
constexpr float kRippleRadius = 12;
constexpr float kBlur = 15;

bool isInAquarium()
{
    return DataCfg::isFishBg(gameUser()->getGameBgID());
}

Point bottomCenter()
{
    return windowSize().at(kAnchorBottom);
}

}  // namespace

void GameBGLayer::didChangedBg()
{
    // showAllFishSprite() removes the aquarium but not the fish, so the old shoal has to be sent
    // away first.
    shoal_.hiddenFishSprite();
    showAllFishSprite();
    if (!isInAquarium())
        return stopUpdateFishBubble();
    gameUser()->setFishBubbleType(kFishBubbleBgChanged);
    startUpdateFishBubble();
}

void GameBGLayer::showAllFishSprite()
{
    removeAndClear(aquarium_);
    if (!isInAquarium())
        return;
    gameUser()->setDidShowFishTheme(true);
    const auto bowl = static_cast<FishbowlID>(gameUser()->getGameBgID());
    aquarium_ = addChildAt(loopingEffect(MapAnimationData::getAnimationTypeForAquariumID(bowl)), bottomCenter());
    shoal_.showAllFishSprite(bowl, kSecondsBetweenFish);
}

void GameBGLayer::showBgEffAnmation()
{
    const int id = gameUser()->getGameBgEffID();
    // The stored id is empty at first, so the first call gets through whatever the id; later calls
    // with the same id leave the running effect alone.
    if (std::exchange(bgEffectId_, id) == id)
        return;
    hiddenBgEffAnmation();
    // A negative id means no effect: the old one is gone by now and nothing replaces it.
    if (id >= 0)
        bgEffect_ = addChildAt(loopingEffect(ThemesData::getBgEffAnimationNameOfIndex(id)), bottomCenter());
}

void GameBGLayer::startUpdateFishBubble()
{
    // The tag lookup prevents a second timer, which would check twice a second. The first check
    // comes at once, since the delay follows it.
    if (home_ && isInAquarium() && !getActionByTag(kFishBubbleCheckTag))
        runAction(repeatForever(sequence(call([this] { checkFishBubble(); }), delay(1))), kFishBubbleCheckTag);
}

void GameBGLayer::stopUpdateFishBubble()
{
    stopActionsByTag(kFishBubbleCheckTag);
}

void GameBGLayer::checkFishBubble()
{
    if (!home_ || !home_->getDoNextFinish())
        return;
    GameUser* user = gameUser();
    const bool hasCause = user->getFishBubbleType() != kFishBubbleNone;
    // A pending cause, such as a changed background, selects one text check; without a cause the
    // one for an idle player applies.
    if (!(hasCause ? user->checkFishBubbleStrIndex() : user->checNoOperationFishBubbleStr()))
        return;
    // The first fish to speak uses the text up.
    for (FishSprite* fish : shoal_.getFish()) {
        if (GameUser::checkCanShowFishBubbleStr(fish->getPosition(), fish->getfishScaleY(), true))
            fish->fishBubbleShowAction();
    }
}

void GameBGLayer::showBackgroundBlur(int zOrder)
{
    const int id = gameUser()->getGameBgID();
    // Hiding keeps the blurred picture for reuse, so it is dropped only when the background has
    // changed. If the first id equals the initial 0, the picture is still made, because `blur_` is
    // null.
    if (std::exchange(blurredBgId_, id) != id)
        removeAndClear(blur_);
    if (!blur_)
        blur_ = addChildAt(GameBgFitSprite::getBackgroundSpriteBlure(kBlur), bottomCenter());
    if (!blur_)
        return;
    blur_->setAnchorPoint(kAnchorBottom);
    blur_->setZOrder(zOrder);
    blur_->setVisible(true);
}

void GameBGLayer::hiddenBackgroundBlur()
{
    if (blur_)
        blur_->setVisible(false);
}

bool GameBGLayer::onTouchBegan(const Touch& touch)
{
    // A new touch restarts the idle time; dragging does not.
    gameUser()->setNoOperationTime();
    stirWater(touch, kTouchDepth);
    return true;
}

void GameBGLayer::onTouchMoved(const Touch& touch)
{
    stirWater(touch, kDragDepth);
}

void GameBGLayer::stirWater(const Touch& touch, float depth)
{
    // The ripple is placed in the background's own coordinates. A tap stirs to a depth of 200, a
    // drag to 100.
    background_->doTouch(background_->convertToNodeSpace(touch.location), depth, kRippleRadius);
}
