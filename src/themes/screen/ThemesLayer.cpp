/*
 * Runs the frame of the themes screen: it builds the panel, top bar and tab row, slides the lists
 * away for a full view, and closes everything again. init() copies the profile's choices into
 * tabs_; the previews then follow `preview`, while closing compares `initial` with what the
 * profile holds by that time. showInNode() has to come after init(), because it moves nodes that
 * init() left hanging above the window. isAnimating_ is the lock shared by the opening and the
 * full-screen switch, and a timer releases it.
 */
#include "themes/screen/ThemesLayer.h"

#include "common_ui/CardFace.h"
#include "common_ui/GameBgFitSprite.h"
#include "common_ui/NormalItme.h"
#include "platform/QVFirebaseHelper.h"
#include "profile/DataSource.h"
#include "profile/features/DataCfg.h"
#include "themes/preview/BackgroundPreview.h"
#include "themes/shop/ShopPieces.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

constexpr int kWinsForEventThemes = 14;
constexpr float kOpeningSeconds = 0.5f;
// Outlasts both slides of showfullScreenLayer(), 0.3 s out and 0.15 s back, so a second tap cannot
// start one in the middle of the other.
constexpr float kFullScreenSeconds = 0.4f;
constexpr int kPanelZOrder = 2000;
constexpr int kTopBarZOrder = 2003;

/// By tab. Nobody needs to hear of a new click effect: it is looked up at each click.
constexpr const char* kChangeNotifications[] = {kGameBgDidChanged, kCardFaceChanged, kCardFaceChanged, kBgEffDidChanged,
                                                nullptr};

}  // namespace

// The order matters. Sprite sheets go in before anything asks for their frames, and tabs_ is
// filled before the lists and previews read it. The content panel, buy button and tabs must exist
// before checkRefreshTapControlStatus(), which hangs the list in the panel and shows or hides the
// other two.
bool ThemesLayer::init()
{
    loadResources();
    if (!QVAlertLayer::init())
        return false;
    setLayerAnimation(kQVAlertAnimationFromBottomPlain);
    for (int tab = 0; tab < kTabCount; ++tab)
        tabs_[tab].initial = tabs_[tab].preview = theme_shop::getChosen(kindOf(tab));

    bgNode_->setZOrder(kPanelZOrder);
    addChild(Menu::create())
        ->addChildAt(MenuItem::create(windowSize(), [this] { blankBtnItmeAction(); }), windowCenter());
    addTopBar();
    addContentPanel();
    addBuyButton();
    addEventThemesButton();
    addTabs();
    checkRefreshTapControlStatus();
    showPreview();

    QVFirebaseHelper::firebaseEvents("ThemesLayer", gameUser()->getWinLevelNum());
    // For the first half second the full-screen switch and the event themes button ignore taps.
    holdBusy(kOpeningSeconds);
    return true;
}

void ThemesLayer::loadResources()
{
    for (const char* sheet : {"AlertLayer/ThemesCardPreview.plist", "AlertLayer/ThemesLayer.plist",
                              "AlertLayer/Bg.plist", CardFace::kBackSheet})
        addSpriteFramesWithFile(sheet);
}

// The bar starts half a window height above its place. dropPreviewsIn() brings it down to zero and
// clearTheStage() sends it back up.
void ThemesLayer::addTopBar()
{
    topBar_ = addChildAt(Menu::create(), {0, windowSize().height / 2}, kTopBarZOrder);
    topBar_->addChild(coinButton([this] { goldCellItmeAction(); }));
    topBar_->addChild(cornerCloseButton([this] { closeItemAction(); }));
}

void ThemesLayer::addContentPanel()
{
    contentPanel_ = bgNode_->addChildAt(Node::create(resSize({768, 732})), visibleSize_.at(kAnchorBottom), 2);
    contentPanel_->setAnchorPoint(kAnchorBottom);
    Sprite* picture =
        contentPanel_->addChildAt(Sprite::create("AlertLayer/ThemesBg.png"), {visibleSize_.width / 2, -2});
    picture->setAnchorPoint(kAnchorBottom);
    picture->setScale(1.6f);
}

void ThemesLayer::addEventThemesButton()
{
    // The button is there from 14 wins on; at 13 it is not added.
    if (gameUser()->getWinLevelNum() >= kWinsForEventThemes)
        menu_->addChildAt(NormalItme::create([this] { dailyMissionActivityLayer(); }, kNormalItmeMissionThemes),
                          {0.9f * visibleSize_.width, resNumber(860)});
}

void ThemesLayer::showInNode(Node* node)
{
    QVAlertLayer::showInNode(node);
    dropPreviewsIn();
}

// The flag is no counter: if two holds overlapped, the first timer to fire would end both.
// switchFullScreen() avoids that by returning while a hold is running.
void ThemesLayer::holdBusy(float seconds)
{
    isAnimating_ = true;
    runAfter(seconds, [this] { isAnimating_ = false; });
}

Node* ThemesLayer::getFullScreenNode(bool on)
{
    return Sprite::createWithFrame(on ? "ThemesLayer/fullScreen.png" : "ThemesLayer/screen.png");
}

void ThemesLayer::switchFullScreen(bool on)
{
    if (isAnimating_ || isBusy())
        return;
    playSoundEffect(kSoundEffectButton);
    showfullScreenLayer(on);
    holdBusy(kFullScreenSeconds);
}

// Only the height changes. With a visible height of 1000, the parts go down to -1500 and come back
// to 0, so whatever is slid here must have its resting place at y = 0.
void ThemesLayer::showfullScreenLayer(bool on)
{
    isFullScreen_ = on;
    for (Node* part : std::initializer_list<Node*>{contentPanel_, tabMenu_}) {
        const float x = part->getPositionX();
        part->runAction(on ? sineIn(moveTo(0.3f, {x, -1.5f * visibleSize_.height})) : sineOut(moveTo(0.15f, {x, 0})));
    }
}

void ThemesLayer::dailyMissionActivityLayer()
{
    if (isAnimating_ || isBusy())
        return;
    playSoundEffect(kSoundEffectButton);
    if (themesDelegate_)
        themesDelegate_->themesLayerDelegate_ShowDailyMissionActivityLayer();
    dismiss();
}

void ThemesLayer::closeItemAction()
{
    playSoundEffect(kSoundEffectButton);
    dismiss();
}

// An open offer of free coins uses up the call: it is closed and this screen stays, so leaving
// takes a second call. A busy screen refuses as well, and then nothing is announced.
void ThemesLayer::dismiss()
{
    if (dismissFreeCoinsOffer(this) || isBusy())
        return;
    QVAlertLayer::dismiss();
    announceChanges();
    clearTheStage();
}

// Compares what the profile holds, not what was tried on. With 3 at opening, trying an unowned 7
// leaves 3 in the profile and posts nothing; choosing 5 and then 3 again posts nothing either.
// Card face and card back share a notification, which goes out twice if both changed.
void ThemesLayer::announceChanges()
{
    for (int tab = 0; tab < kTabCount; ++tab) {
        const int applied = theme_shop::getChosen(kindOf(tab));
        if (applied == tabs_[tab].initial || !kChangeNotifications[tab])
            continue;
        notifications().post(kChangeNotifications[tab]);
        if (tab == kThemesSelectedItemBg)
            QVFirebaseHelper::firebaseEvents("set_Bg", applied);
    }
}

void ThemesLayer::clearTheStage()
{
    const float height = visibleSize_.height;
    background_->removeAquarium();
    hideBuyButton();
    topBar_->setEnabled(false);
    topBar_->runAction(sineIn(moveTo(0.3f, {0, height / 2})));
    // bgEffect_ is still null when the screen closes before the delayed effects have been made.
    for (Node* node : std::initializer_list<Node*>{topBar_, background_, bgEffect_}) {
        if (node)
            node->runAction(fadeOut(0.4f));
    }
    // clickEffect_ may be null for that reason too, or because the chosen effect has no animation.
    for (Node* node : std::initializer_list<Node*>{clickEffect_, facePreview_, backPreview_}) {
        if (node)
            node->runAction(sineIn(moveTo(0.3f, {node->getPositionX(), 1.5f * height})));
    }
    // Browsing has loaded backgrounds that are no longer needed. The profile's id decides which
    // one is kept, so a background tried on but not bought is dropped.
    for (int id = 0; id < kThemesBgCount; ++id) {
        if (id != gameUser()->getGameBgID())
            removeTextureForKey(GameBgFitSprite::getGameBgFileName(id));
    }
}
