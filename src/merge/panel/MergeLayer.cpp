/*
 * Builds the merge panel and runs its opening and closing. init takes the panel's size from its
 * background and hangs the header, strip, board and play button on it; showInNode pops it open,
 * and didShowActionDone unlocks it and looks for a guide that is due. Both dismissals lead to
 * close, which drops pending work, locks the panel and fades it, before didDismissActionDone tells
 * the opener and removes the layer. The flags isShowing_, isDismissing_, isReady_ and isBusy_
 * decide which calls count.
 */
#include "merge/panel/MergeLayer.h"

#include "common_ui/Buttons.h"
#include "common_ui/Effects.h"
#include "common_ui/GoldSprite.h"
#include "merge/board/MergeBoard.h"
#include "merge/guide/GuideLayer.h"
#include "merge/panel/MergePlayItemSprite.h"
#include "merge/panel/MergeProgressNode.h"
#include "platform/GameSound.h"
#include "platform/Notifications.h"
#include "profile/DataSource.h"
#include "toolkit/core/language/QVLanguageHelper.h"
#include "toolkit/core/language/QVLocalizedString.h"
#include "toolkit/core/resolution/QVRes.h"
#include "toolkit/widgets/QVLabelBMFont.h"

namespace {

constexpr int kShadowOpacity = 216;
constexpr float kOpenSeconds = 0.2f;
constexpr float kCloseSeconds = 0.3f;

Sprite* descriptionPicture(const char* code)
{
    return Sprite::tryCreate(format("AlertLayer/Merge/mergeDec/mergeDec_%s.png", code));
}

Sprite* enlarged(Sprite* picture)
{
    picture->setScale(QVResolutionHelper::getBackgroundContentScale());
    return picture;
}

}  // namespace

bool MergeLayer::init()
{
    data_ = gameUser()->getMergeGameData();
    // showDialog raises this flag, and a panel that closes early stops the timer that would lower
    // it, so a new panel starts by clearing it.
    gameUser()->setIsPlayingAdsForMerge(false);
    shadow_ = addChild(ColorLayer::create(kTransparent));
    // Comes first: it sets visibleSize_, panel_ and menu_, which the steps below build on.
    addPanel();
    addHeader();
    addDescription();
    progress_ = panel_->addChildAt(MergeProgressNode::create(data_), belowTop(482));
    board_ = panel_->addChild(MergeBoard::create(data_, belowTop(827), this), 2);

    playItem_ = menu_->addChild(MergePlayItemSprite::create([this] { mergeItemAction(); }));
    playItem_->setPosition(belowTop(1200) + Point{0, playItem_->getTopAlignOffsetY()});
    observe("MergeMagicNumDidChanged", [this] { mergePlayNumDidChanged(); });
    setTouchEnabled(true);
    return true;
}

Point MergeLayer::belowTop(float artPixels) const
{
    // The :: picks the free function, which this method's own name would otherwise hide.
    return ::belowTop(visibleSize_, artPixels);
}

void MergeLayer::addPanel()
{
    Sprite* background = enlarged(Sprite::create("AlertLayer/MergeLayerBG.png"));
    visibleSize_ = background->getScaledSize();
    panel_ = addChildAt(Node::create(visibleSize_), windowCenter() + resPoint({0, 30}, {0, 50}), 1);
    panel_->setAnchorPoint(kAnchorCenter);
    panel_->addChildAt(background, visibleSize_.center());
    menu_ = panel_->addChild(Menu::create(), 1);
}

void MergeLayer::addHeader()
{
    panel_->addChildAt(Sprite::create("AlertLayer/MergeTopBG.webp"), belowTop(305));
    topAnimation_ = panel_->addChildAt(loopingEffect(kMapAnimationMergeTop, "loop"), belowTop(275));

    auto* title = QVLabelBMFont::createWithBMFontFitLanguage("GameText/GameTextY60", localized("Merge_Tilte"));
    if (panel_->addChildAt(title, belowTop(110), 1))
        title->setFitMaxWidth(resNumber(470));
    menu_->addChildAt(pictureButton("CommonResources/close1.png", [this] { closeItemAction(); }),
                      visibleSize_.at(kAnchorTopRight) - resPoint({58, 112}));
}

void MergeLayer::addDescription()
{
    // Every language has its picture, Vietnamese too; the English one stands in for a package that lacks it.
    Sprite* words = descriptionPicture(QVLanguageHelper::getPictureCode(QVLanguageHelper::getCurrentLanguage()));
    panel_->addChildAt(words ? words : descriptionPicture("En"), belowTop(412), 2);
}

void MergeLayer::mergePlayNumDidChanged()
{
    playItem_->checkRefreshView();
}

void MergeLayer::layerIsLock()
{
    menu_->setEnabled(false);
    tileIsLock_ = true;
}

void MergeLayer::layerIsUnlock()
{
    // A late callback may still ask for this during the closing fade; the panel has to stay
    // locked.
    if (isDismissing_)
        return;
    menu_->setEnabled(true);
    tileIsLock_ = false;
}

// Coming and going

void MergeLayer::showInNode(Node* node)
{
    if (isShowing_ || isDismissing_ || !node)
        return;
    isShowing_ = true;
    layerIsLock();
    shadow_->runAction(fadeTo(0.5f, kShadowOpacity));
    panel_->setScale(0);
    panel_->runAction(sequence(sineOut(scaleTo(kOpenSeconds, 1.1f)), sineIn(scaleTo(kOpenSeconds, 1))));
    node->addChildAt(this, {}, QVAlertLayer::kDefaultZOrder, kTag);
    // The pop takes two steps of 0.2 seconds, but this fires after one, at a size of about 1.1:
    // the panel is in use while it still settles.
    runAfter(kOpenSeconds, [this] { didShowActionDone(); });
}

void MergeLayer::didShowActionDone()
{
    layerIsUnlock();
    isShowing_ = false;
    if (delegate_)
        delegate_->mergeLayerDelegateDidShow(this);
    board_->startAutoHints();
    // Comes last, because a guide that is due locks again what was unlocked above.
    doNextAction();
}

void MergeLayer::closeItemAction()
{
    playSound(kSoundEffectButton);
    dismiss();
}

void MergeLayer::dismiss()
{
    // isReady_ is false until no guide is due, so the cross closes nothing before that. One call
    // closes one thing: an open dialog first, the panel on the next.
    if (isShowing_ || isDismissing_ || !isReady_ || isBusy_ || isBubbleVideoUnderWay())
        return;
    if (auto* dialog = getChildByTag<QVAlertLayer>(QVAlertLayer::kDefaultTag))
        dialog->dismiss();
    else
        close();
}

void MergeLayer::dismissForTimeOver()
{
    if (isDismissing_)
        return;
    // close stops the opening timer, which would have cleared this flag.
    isShowing_ = false;
    removeChildByTag(QVAlertLayer::kDefaultTag);
    removeChildByTag(GuideLayer::kTag);
    removeAndClear(bubbleOffer_);
    close();
}

void MergeLayer::close()
{
    // Nothing that was still to happen may touch the saved board: the event's end may be paying it out.
    stopAllActions();
    cancelSelection();
    closePopups();
    hiddenTipsFullSprite();
    layerIsLock();
    // From here on layerIsUnlock does nothing, and both dismissals return at once.
    isDismissing_ = true;
    if (delegate_)
        delegate_->mergeLayerDelegateWillDismiss();

    shadow_->stopAllActions();
    shadow_->runAction(fadeOut(kCloseSeconds));
    for (Node* part : std::initializer_list<Node*>{panel_, goldSprite_, shellSprite_}) {
        if (part)
            part->runAction(sequence(scaleTo(0.2f, 1.1f), spawn(fadeOut(0.1f), scaleTo(0.1f, 0.8f))));
    }
    progress_->runAction(fadeOut(kCloseSeconds));
    // Has to be set after stopAllActions above, which would cancel this timer too.
    runAfter(kCloseSeconds, [this] { didDismissActionDone(); });
}

void MergeLayer::didDismissActionDone()
{
    // The opener's counters have not seen what was claimed here.
    if (goldSprite_ || shellSprite_)
        notifications().post(kGoldDidChanged);
    if (delegate_)
        delegate_->mergeLayerDelegateDidDismiss(this);
    removeFromParent();
    // A static call, which needs no member of the layer that the line above may have freed.
    QVAlertLayer::purgeUnusedResourcesSoon();
}
