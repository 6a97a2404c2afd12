#pragma once

#include "engine/Engine.h"
#include "platform/SoundEffect.h"

class QVAlertLayer;

/// How a dialog comes and goes. The drop and the slides end in the window's centre.
enum QVAlertAnimation : int {
    kQVAlertAnimationNone = 0,
    kQVAlertAnimationPop = 1,
    kQVAlertAnimationDrop = 2,
    kQVAlertAnimationFromTop = 3,
    kQVAlertAnimationFromLeft = 4,
    kQVAlertAnimationFromRight = 5,
    kQVAlertAnimationFromBottom = 6,
    kQVAlertAnimationFromBottomPlain = 7,
    kQVAlertAnimationFade = 8,
};

/// The screen that opened a dialog.
class QVAlertLayerDelegate {
public:
    virtual void alertLayerDelegateDidShow(QVAlertLayer*) {}
    /// The dialog is still in the tree. `getIsPushBack` tells one that only made way for another.
    virtual void alertLayerDelegateDidDismiss(QVAlertLayer*) {}
    /// The code and the value are the dialog's own.
    virtual void alertLayerDelegateDidPressMenuItem(QVAlertLayer*, int /*code*/, float /*value*/) {}
    /// Where in the window something should fly to.
    virtual Point alertLayerDelegateGetTargetPos(QVAlertLayer*, int /*code*/, float /*value*/) { return {}; }

protected:
    ~QVAlertLayerDelegate() = default;
};

/// The base of every modal dialog: a dark shadow that swallows all touches, and on it a panel with a menu.
///
///     bool PauseLayer::init()
///     {
///         addSpriteFramesWithFile("AlertLayer/PauseLayer.plist");
///         if (!QVAlertLayer::init())
///             return false;
///         bgNode_->addChildAt(QVLabel::createBoldFont68("Pause_Title"), visibleSize_.at({0.5f, 0.9f}));
///         menu_->addChildAt(closeButton, visibleSize_.at(kAnchorTopRight));
///         return true;
///     }
class QVAlertLayer : public Layer {
public:
    static constexpr int kDefaultTag = 1000;
    static constexpr int kDefaultZOrder = 1000;

    /// Builds the shadow, the panel and the menu, asking the hooks below.
    bool init();

    // Coming and going. All of these are ignored while the dialog is busy.

    /// Adds the dialog to the node, under its own z-order and tag.
    virtual void showInNode(Node* node) { showInNode(node, layerAnimation_); }
    void showInNode(Node* node, QVAlertAnimation animation);
    /// Ends with the dialog out of the tree.
    virtual void dismiss() { dismiss(layerAnimation_); }
    void dismiss(QVAlertAnimation animation);
    /// Slides out to the left for the next dialog, which keeps this one alive as its parent layer.
    void pushAlert(QVAlertLayer* next);
    /// Slides out to the right, and brings the parent layer back if there is one.
    void popAlert();
    /// A screen sends the back key to its top dialog through this.
    virtual void onBackKey() { dismiss(); }

    /// Showing or dismissing.
    bool isBusy() const { return isShowing_ || isDismissing_; }
    /// Switch the menu off and on. The dialog does so itself while it is busy.
    virtual void layerIsLock();
    virtual void layerIsUnlock();

    virtual int alertLayerTag() { return kDefaultTag; }
    virtual int alertLayerZOrder() { return kDefaultZOrder; }
    /// Touches follow the drawing order, so this is only for those who ask.
    int alertLayerTouchPriority() const { return -256; }

    QVAlertLayerDelegate* getDelegate() const { return delegate_; }
    void setDelegate(QVAlertLayerDelegate* delegate) { delegate_ = delegate; }
    QVAlertAnimation getLayerAnimation() const { return layerAnimation_; }
    void setLayerAnimation(QVAlertAnimation animation) { layerAnimation_ = animation; }
    QVAlertLayer* getParentLayer() const { return parentLayer_; }
    void setParentLayer(QVAlertLayer* layer) { parentLayer_ = layer; }
    Size getVisibleSize() const { return visibleSize_; }
    void setVisibleSize(Size size) { visibleSize_ = size; }
    bool getIsShowing() const { return isShowing_; }
    void setIsShowing(bool showing) { isShowing_ = showing; }
    bool getIsDismissing() const { return isDismissing_; }
    void setIsDismissing(bool dismissing) { isDismissing_ = dismissing; }
    bool getIsPushBack() const { return isPushBack_; }
    void setIsPushBack(bool pushedBack) { isPushBack_ = pushedBack; }
    bool getIsInit() const { return isInit_; }
    ColorLayer* getShadowLayer() const { return shadowLayer_; }
    Node* getBgNode() const { return bgNode_; }

    void playSoundEffect(SoundEffect effect);

    /// Gives a picture of the table, blurred by that amount, or null.
    using BackdropProvider = std::function<Sprite*(float blur)>;
    /// Without one, dialogs that ask for a blurred backdrop go without.
    static void setBackdropProvider(BackdropProvider provider);
    /// Drops the textures and fonts that nothing uses, 0.1 s from now. Requests close together share one purge.
    static void purgeUnusedResourcesSoon();

protected:
    // Hooks.

    /// The panel's picture, or null for a dialog without one.
    virtual Sprite* getBgSprite() = 0;
    /// The scale of that picture: the content scale, 1.6.
    virtual float alertLayerBackgroundScale();
    /// The panel's size when it has no picture.
    virtual Size alertLayerBackgroundContentSize() { return windowSize(); }
    virtual Point getBackgroundPos() { return windowCenter(); }
    /// 0 to 1.
    virtual float alertLayerShadowOpacity() { return 0.8f; }
    virtual int alertLayerMenuZOrder() { return 1; }
    virtual bool isShowBlurBGSprite() { return false; }
    virtual bool isCanActionShowBlurBGSprite() { return false; }
    /// The dialog stands: unlocks it and tells the delegate.
    virtual void didShowActionDone();
    /// The dialog has left: tells the delegate and removes it.
    virtual void didDismissActionDone();

    // Help.

    /// These two go to the delegate, if there is one.
    void reportMenuItem(int code, float value = 0);
    Point askTargetPos(int code = 0, float value = 0);

    /// Keeps a sheet loaded until the dialog dies, so no dialog needs a destructor.
    void addSpriteFramesWithFile(const std::string& file) { sheets_.emplace_back(file); }
    /// Lets it go sooner.
    void removeSpriteFramesWithFile(const std::string& file);
    void removeTextureForKey(const std::string& key) { textures().remove(key); }
    /// Gives the panel another picture, and that picture's size.
    void changeBackgroundSprite(const std::string& file);

    ColorLayer* shadowLayer_ = nullptr;
    Node* bgNode_ = nullptr;  ///< the panel: everything the dialog shows goes in here
    Sprite* bgSprite_ = nullptr;
    Sprite* blurBGSprite_ = nullptr;
    Menu* menu_ = nullptr;  ///< at the panel's origin
    Size visibleSize_;      ///< the panel's size, to lay out against
    QVAlertLayerDelegate* delegate_ = nullptr;
    RefPtr<QVAlertLayer> parentLayer_;
    QVAlertAnimation layerAnimation_ = kQVAlertAnimationPop;
    bool isShowing_ = false;
    bool isDismissing_ = false;
    bool isPushBack_ = false;
    bool isInit_ = false;

private:
    void addBackdrop();
    void addPanel();
    void setPanelPicture(Sprite* picture, float scale);

    /// These start an animation and return its seconds; none for a dialog that comes or goes at once.
    std::optional<float> animateIn(QVAlertAnimation animation);
    std::optional<float> animateOut(QVAlertAnimation animation);
    void slideIn(Point from, Point backwards, Action* (*settle)(Action*));
    void slideOutSideways(float endX, float direction);
    void fadeContent(int from, int to);
    void fadeShadow(float seconds, int opacity);
    int shadowOpacity() { return static_cast<int>(alertLayerShadowOpacity() * 255); }

    std::vector<Sheet> sheets_;
};
