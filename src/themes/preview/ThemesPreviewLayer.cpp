/*
 * Shows a background at full size under the player's chosen card face and back, and lets touches
 * stir its water. The layer keeps only the background's number; nothing is applied until
 * setItemAction() stores it and announces the change.
 */
#include "themes/preview/ThemesPreviewLayer.h"

#include "common_ui/Buttons.h"
#include "common_ui/CardFace.h"
#include "platform/QVFirebaseHelper.h"
#include "profile/DataSource.h"
#include "themes/preview/BackgroundPreview.h"
#include "themes/screen/ThemesItem.h"
#include "toolkit/core/QVGameCommon.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

constexpr char kCategory[] = "ThemesGuideLayer";
// Shared by the cards and the menu, to keep both in front of the background and whatever swims in
// it.
constexpr int kAboveTheFish = 2000;
constexpr float kTapDepth = 200;
constexpr float kDragDepth = 100;

Sprite* chosenPicture(ThemesType type)
{
    return Sprite::createWithFrame(ThemesItem::getPictureName({type, theme_shop::getChosen(type)}));
}

}  // namespace

bool ThemesPreviewLayer::init(int background)
{
    loadResources();
    if (!QVAlertLayer::init())
        return false;
    backgroundId_ = background;
    // The same flag that ThemesGuideLayer sets, so opening the preview without the guide counts as
    // well.
    gameUser()->setDidShowFishTheme(true);
    setLayerAnimation(kQVAlertAnimationFade);
    background_ = bgNode_->addChild(BackgroundPreview::create(background));
    addCards();
    addButtons();
    QVFirebaseHelper::firebaseEvents(kCategory, "previewLayerShow");
    return true;
}

void ThemesPreviewLayer::loadResources()
{
    addSpriteFramesWithFile("AlertLayer/ThemesCardPreview.plist");
    addSpriteFramesWithFile(CardFace::kBackSheet);
}

void ThemesPreviewLayer::addCards()
{
    // On a screen with a fringe the cards sit 60 art pixels lower, at 430 instead of 370.
    const float y = belowTop(visibleSize_, QVGameCommon::getiPhoneXFringeHeight() > 0 ? 430 : 370).y;
    bgNode_->addChildAt(chosenPicture(kThemesCardFace), {resNumber(305), y}, kAboveTheFish);
    bgNode_->addChildAt(chosenPicture(kThemesCardBack), {visibleSize_.width - resNumber(115), y}, kAboveTheFish);
}

void ThemesPreviewLayer::addButtons()
{
    // Use mirrors Cancel: each stands 210 art pixels in from its own side and 240 up.
    const Point inset = resPoint({210, 240});
    menu_->setZOrder(kAboveTheFish);
    menu_->addChildAt(textButton(kBlueButtonSmall, "ThemesGuideLayer_Cancel", 52, [this] { closItemAction(); }), inset);
    menu_->addChildAt(textButton(kGreenButtonSmall, "ThemesGuideLayer_Use", 52, [this] { setItemAction(); }),
                      {visibleSize_.width - inset.x, inset.y});
}

bool ThemesPreviewLayer::onTouchBegan(const Touch& touch)
{
    if (isVisible())
        background_->ripple(touch.location, kTapDepth);
    // Claims the touch while the layer is visible, which is what makes the moves of the same
    // finger arrive in onTouchMoved().
    return isVisible();
}

void ThemesPreviewLayer::onTouchMoved(const Touch& touch)
{
    background_->ripple(touch.location, kDragDepth);
}

void ThemesPreviewLayer::closItemAction()
{
    playSoundEffect(kSoundEffectButton);
    dismiss();
}

void ThemesPreviewLayer::setItemAction()
{
    QVFirebaseHelper::firebaseEvents(kCategory, "set");
    playSoundEffect(kSoundEffectButton);
    gameUser()->setGameBgID(backgroundId_);
    // Posted after the new number is stored, so that listeners who read it back find the new
    // background.
    notifications().post(kGameBgDidChanged);
    dismiss();
}
