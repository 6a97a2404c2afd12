/*
 * Carries a modal dialog from building to removal. Showing and dismissing each raise a busy flag,
 * lock the menu, start an animation and, once its seconds have passed, call a done step that
 * unlocks the menu and tells the delegate. Pushing and popping pair two such runs, so one dialog
 * slides out as another slides in. init must come before showing, since the animations move the
 * panel and the shadow it makes.
 */
#include "toolkit/widgets/QVAlertLayer.h"

#include "platform/GameSound.h"
#include "toolkit/core/QVResourcesManager.h"
#include "toolkit/core/resolution/QVResolutionHelper.h"

namespace {

constexpr float kBackdropBlur = 15;
constexpr float kPurgeDelay = 0.1f;

struct Backdrops {
    QVAlertLayer::BackdropProvider provider;
};

}  // namespace

void QVAlertLayer::setBackdropProvider(BackdropProvider provider)
{
    shared<Backdrops>()->provider = std::move(provider);
}

void QVAlertLayer::purgeUnusedResourcesSoon()
{
    QVResourcesManager* resources = QVResourcesManager::sharedDataSource();
    // Scheduled on the shared manager, not on a dialog, so the purge does not hang on the dialog
    // that is just leaving.
    scheduler().scheduleOnce(resources, "rm_unused_tex_once", kPurgeDelay, [resources] {
        textures().removeUnused();
        resources->removeUnUsedFontResources();
    });
}

// Building

bool QVAlertLayer::init()
{
    isInit_ = true;
    if (isShowBlurBGSprite())
        addBackdrop();
    shadowLayer_ = addChild(ColorLayer::create(kTransparent));
    shadowLayer_->setAnchorPoint(kAnchorBottomLeft);
    // Comes before the menu, which is a child of the panel made here.
    addPanel();
    menu_ = bgNode_->addChild(Menu::create(), alertLayerMenuZOrder());
    menu_->setAnchorPoint(kAnchorBottomLeft);
    setTouchEnabled(true);
    return true;
}

void QVAlertLayer::addBackdrop()
{
    if (const BackdropProvider& provider = shared<Backdrops>()->provider)
        blurBGSprite_ = addChildAt(provider(kBackdropBlur), windowCenter());
    if (blurBGSprite_)
        blurBGSprite_->setAnchorPoint(kAnchorCenter);
}

void QVAlertLayer::addPanel()
{
    bgNode_ = addChildAt(Node::create(), getBackgroundPos(), 1);
    bgNode_->setAnchorPoint(kAnchorCenter);
    if (Sprite* picture = getBgSprite()) {
        setPanelPicture(picture, alertLayerBackgroundScale());
    } else {
        visibleSize_ = alertLayerBackgroundContentSize();
        bgNode_->setContentSize(visibleSize_);
    }
}

void QVAlertLayer::setPanelPicture(Sprite* picture, float scale)
{
    picture->setScale(scale);
    picture->setAnchorPoint(kAnchorCenter);
    // Read after scaling, so layouts work against the scaled size: a 400x300 picture at 1.6 gives
    // 640x480, with its centre at (320, 240).
    visibleSize_ = picture->getScaledSize();
    bgNode_->setContentSize(visibleSize_);
    bgSprite_ = bgNode_->addChildAt(picture, visibleSize_.center(), 0);
}

float QVAlertLayer::alertLayerBackgroundScale()
{
    return QVResolutionHelper::sharedResolutionHelper()->getFitContentScale();
}

void QVAlertLayer::changeBackgroundSprite(const std::string& file)
{
    if (file.empty() || !bgNode_)
        return;
    // The old picture goes first, so if no texture loads the panel has no picture but keeps its
    // size.
    removeAndClear(bgSprite_);
    if (Texture* texture = textures().load(file))
        setPanelPicture(Sprite::createWithTexture(texture), QVAlertLayer::alertLayerBackgroundScale());
}

void QVAlertLayer::removeSpriteFramesWithFile(const std::string& file)
{
    std::erase_if(sheets_, [&](const Sheet& sheet) { return sheet.getFile() == file; });
}

// Coming and going

void QVAlertLayer::showInNode(Node* node, QVAlertAnimation animation)
{
    if (isBusy() || !node)
        return;
    isShowing_ = true;
    layerIsLock();
    node->addChildAt(this, {}, alertLayerZOrder(), alertLayerTag());
    // Without seconds there is nothing to wait for, and the delegate hears before this method
    // returns.
    if (const auto seconds = animateIn(animation))
        runAfter(*seconds, [this] { didShowActionDone(); });
    else
        didShowActionDone();
}

void QVAlertLayer::didShowActionDone()
{
    layerIsUnlock();
    // Cleared before the delegate is told, so that its callback may already dismiss the dialog.
    isShowing_ = false;
    if (delegate_)
        delegate_->alertLayerDelegateDidShow(this);
}

void QVAlertLayer::dismiss(QVAlertAnimation animation)
{
    if (isBusy())
        return;
    isDismissing_ = true;
    layerIsLock();
    if (const auto seconds = animateOut(animation))
        runAfter(*seconds, [this] { didDismissActionDone(); });
    else
        didDismissActionDone();
}

void QVAlertLayer::didDismissActionDone()
{
    // Told while the dialog still counts as busy, so a show or dismiss from the callback is
    // ignored.
    if (delegate_)
        delegate_->alertLayerDelegateDidDismiss(this);
    layerIsUnlock();
    isDismissing_ = false;
    removeFromParent();
    purgeUnusedResourcesSoon();
}

void QVAlertLayer::pushAlert(QVAlertLayer* next)
{
    if (isBusy() || !next || !getParent())
        return;
    isPushBack_ = true;
    // The flag above is set first because the delegate may ask for it when the dismissal ends.
    // This slide always takes time, so the dialog is still in the tree when its parent is read for
    // the next one.
    dismiss(kQVAlertAnimationFromLeft);
    next->setParentLayer(this);
    next->showInNode(getParent(), kQVAlertAnimationFromRight);
}

void QVAlertLayer::popAlert()
{
    if (isBusy())
        return;
    if (parentLayer_) {
        parentLayer_->setIsPushBack(false);
        // Runs before this dialog's own dismissal, while getParent still gives the node to return
        // to.
        parentLayer_->showInNode(getParent(), kQVAlertAnimationFromLeft);
    }
    dismiss(kQVAlertAnimationFromRight);
}

void QVAlertLayer::layerIsLock()
{
    if (menu_)
        menu_->setEnabled(false);
}

void QVAlertLayer::layerIsUnlock()
{
    if (menu_)
        menu_->setEnabled(true);
}

// Speaking

void QVAlertLayer::playSoundEffect(SoundEffect effect)
{
    playSound(effect);
}

void QVAlertLayer::reportMenuItem(int code, float value)
{
    if (delegate_)
        delegate_->alertLayerDelegateDidPressMenuItem(this, code, value);
}

Point QVAlertLayer::askTargetPos(int code, float value)
{
    return delegate_ ? delegate_->alertLayerDelegateGetTargetPos(this, code, value) : Point{};
}
