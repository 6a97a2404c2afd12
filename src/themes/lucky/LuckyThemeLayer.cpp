/*
 * Offers one theme at a time for fewer coins or for a watched video, then replaces the offer with
 * a screen that asks whether to apply the theme at once. ThemesData holds the theme on offer;
 * showThemeNode() copies it into offer_, from which the picture, the prices and the purchase are
 * worked out. A coin purchase and a video reward both end in showRewardNode(). From then on
 * rewardScreen_ is set, which turns off the offer's buttons through acceptPress() and leaves the
 * choice to Later and Now.
 */
#include "themes/lucky/LuckyThemeLayer.h"

#include "common_ui/ButtonRow.h"
#include "common_ui/Buttons.h"
#include "common_ui/CardFace.h"
#include "common_ui/Effects.h"
#include "common_ui/HintSprite.h"
#include "common_ui/RewardedVideoOffer.h"
#include "common_ui/VideoButton.h"
#include "platform/QVFirebaseHelper.h"
#include "profile/DataSource.h"
#include "themes/screen/ThemesItem.h"
#include "themes/shop/ShopPieces.h"
#include "toolkit/core/language/QVLanguageFit.h"
#include "toolkit/core/language/QVLocalizedString.h"
#include "toolkit/core/resolution/QVRes.h"
#include "toolkit/widgets/QVLanguageFitLabelBMFont.h"

namespace {

constexpr char kCategory[] = "LuckyThemeLayer";
constexpr Color kRefreshColor{255, 245, 17};
constexpr Color kSpentColor{115, 115, 115};
/// From the middle line to each of two buttons side by side, in art pixels.
constexpr float kButtonsApart = 180;

struct Presentation {
    const char* key;
    // Applies to the picture in the offer and, except for a click effect, to the one on the reward
    // screen.
    float scale;
};

// Rows stand in the order of the theme types counted from kThemesBg, because presentationOf()
// finds its row by subtraction: kThemesBg itself gives 0, the first row. A new type needs its row
// at the matching place.
constexpr Presentation kPresentations[] = {
    {"LuckyThemeLayer_Des_Background", 1.3f}, {"LuckyThemeLayer_Des_CardFront", 1.69f},
    {"LuckyThemeLayer_Des_CardBack", 1.69f},  {"LuckyThemeLayer_Des_bgEff", 1.3f},
    {"LuckyThemeLayer_Des_ClickEff", 1.69f},
};

const Presentation& presentationOf(Theme theme)
{
    return kPresentations[theme.type - kThemesBg];
}

ThemesData* themes()
{
    return gameUser()->getThemesData();
}

/// A click effect plays on a card of the player's own, from `effectDelay` on.
Node* pictureOf(Theme theme, float effectDelay = 0)
{
    if (theme.type == kThemesCardFace)
        return CardFace::createPreview(theme.id);
    if (theme.type != kThemesClickEffect)
        return Sprite::createWithFrame(ThemesItem::getPictureName(theme));
    CardFace* card = CardFace::createPreview(CardData::kCurrentTheme);
    // The offer passes no delay. The reward screen passes 1, so the effect starts once the card
    // has grown for 0.5 s and turned for 0.5 s.
    card->runAfter(effectDelay, [card, animation = ThemesData::getClickCardEffAnimationNameOfIndex(theme.id, false)] {
        card->addChildAt(loopingEffect(kGameAnimationClickCardEff, animation), card->getContentCenter(), 4);
    });
    return card;
}

}  // namespace

bool LuckyThemeLayer::init()
{
    // Asked first, so that no sheet is loaded and no showing is counted when there is nothing to
    // offer.
    if (!themes()->checkShowThemesType())
        return false;
    loadResources();
    if (!QVAlertLayer::init())
        return false;
    addTitle();
    // The buttons must exist before the next two calls: the video offer's onReady uses adItem_,
    // and showThemeNode() sets the image of goldButton_.
    addButtons();
    addVideoOffer();
    showThemeNode();
    gameUser()->addShowLuckyThemeLayerNum();
    QVFirebaseHelper::firebaseEvents(kCategory, "DisPlay");
    return true;
}

Size LuckyThemeLayer::alertLayerBackgroundContentSize()
{
    return resSize({768, 1280});
}

void LuckyThemeLayer::loadResources()
{
    for (const char* sheet : {"AlertLayer/LuckyThemeLayer.plist", "AlertLayer/Bg.plist", CardFace::kBackSheet})
        addSpriteFramesWithFile(sheet);
}

void LuckyThemeLayer::addTitle()
{
    Sprite* light = bgNode_->addChildAt(Sprite::create("AlertLayer/Light.png"), belowTop(visibleSize_, 470));
    light->runAction(spinForever(16));
    bgNode_->addChildAt(Sprite::createWithFrame("LuckyThemeLayer/stage.png"), belowTop(visibleSize_, 490));
    Sprite* band =
        bgNode_->addChildAt(Sprite::createWithFrame("LuckyThemeLayer/titleBg.png"), belowTop(visibleSize_, 205), 2);
    band->addChildAt(
        Sprite::createWithFrame(QVLanguageFitString::create("LuckyThemeLayer/LuckyTheme_Title")->getString()),
        band->getContentSize().at({0.5f, 0.6f}));
    bgNode_->addChildAt(paragraph("LuckyThemeLayer_Des_Unlock", 44, {520, 110}), belowTop(visibleSize_, 925), 2);
}

void LuckyThemeLayer::addButtons()
{
    const Point row = belowTop(visibleSize_, 1065);
    const Point apart = resPoint({kButtonsApart, 0});
    menu_->setZOrder(3);
    menu_->addChildAt(pictureButton("CommonResources/close1.png", [this] { closItemAction(); }),
                      visibleSize_.at(kAnchorTopRight) - resPoint({70, 82}));
    refreshButton_ =
        menu_->addChildAt(QVMenuItemNormalSprite::create(getRefreshBtnNode(), [this] { refreshItemAction(); }),
                          belowTop(visibleSize_, 805));
    // Starts with an empty node for an image, since the price is not known until showThemeNode()
    // has read the offer.
    goldButton_ =
        menu_->addChildAt(QVMenuItemNormalSprite::create(Node::create(), [this] { goldItemAction(); }), row - apart);
    adItem_ = menu_->addChildAt(
        VideoButton::create(buttonFace(kGreenButtonSmall, "Shop_Des_get", 64, kVideoIcon), [this] { adItemAction(); }),
        row + apart);
}

void LuckyThemeLayer::addVideoOffer()
{
    // adItemAction() starts the video. onCompleted locks the layer, and onReward unlocks the theme
    // and shows the reward screen.
    video_ = addChild(RewardedVideoOffer::create({
        .category = kCategory,
        .completedEvent = "Video_LuckyTheme",
        .onReady = [this](bool ready) { adItem_->setLoading(!ready); },
        .onCompleted = [this] { layerIsLock(); },
        .onReward = [this] { videoAdsCompletedAction(); },
    }));
}

void LuckyThemeLayer::showThemeNode()
{
    // The return value is not used; the offer is read back through the two getters below.
    themes()->getShowThemesTypeId();
    offer_ = {themes()->getNowThemesType(), themes()->getNowThemesTypeId()};

    // The picture and its caption hang on one node, so removing it clears the former offer after a
    // refresh. Order 1 keeps them above the light and the stage and below the title band at 2.
    removeAndClear(shown_);
    shown_ = bgNode_->addChild(Node::create(), 1);
    if (offer_.type == kThemesBgEffect)
        shown_->addChildAt(loopingEffect(ThemesData::getBgEffAnimationNameOfIndex(offer_.id)),
                           visibleSize_.center() - Point{0, windowSize().height / 2});
    shown_->addChildAt(pictureOf(offer_), belowTop(visibleSize_, 470))->setScale(presentationOf(offer_).scale);
    shown_->addChildAt(boldLabel(presentationOf(offer_).key, 52, 680), belowTop(visibleSize_, 722));
    goldButton_->setNormalImage(getGoldBtnNode());
}

Node* LuckyThemeLayer::getGoldBtnNode() const
{
    // The struck-out list price stands under the reduced one. goldItemAction() works out its
    // charge by the same two calls, and the two places must agree or the button would show a price
    // that is not the one taken.
    const int listed = theme_shop::listPrice(offer_);
    Sprite* face = Sprite::createWithFrame(kBlueButtonSmall);
    const Size size = face->getContentSize();
    face->addChildAt(coinPrice(theme_shop::luckyPrice(listed)), size.at({0.5f, 0.69f}));
    face->addChildAt(struckPrice(listed, 34, "LuckyThemeLayer/slash.png"), size.at({0.56f, 0.31f}));
    return face;
}

Node* LuckyThemeLayer::getRefreshBtnNode() const
{
    const int left = themes()->getCanRefreshNum();
    // With 2 refreshes left the text ends in "(2)" and is yellow; with none it ends in "(0)" and
    // is grey.
    QVLabel* label = plainLabel(format("%s(%d)", localized("LuckyThemeLayer_Des_Refresh").c_str(), left), 52, 0,
                                left > 0 ? kRefreshColor : kSpentColor);
    label->setLabelUnderline();
    return label;
}

// Guards all four buttons of the offer, so a refused press makes no sound. Once rewardScreen_ is
// set the theme is already won, and a second purchase must not start.
bool LuckyThemeLayer::acceptPress()
{
    // What a video is being watched for must stay on offer until it is won.
    if (video_->isUnderWay() || rewardScreen_)
        return false;
    playSoundEffect(kSoundEffectButton);
    return true;
}

void LuckyThemeLayer::closItemAction()
{
    if (acceptPress())
        dismiss();
}

// An open reward screen is no reason to refuse here, unlike in acceptPress(), because Later and
// Now close the layer through this method.
void LuckyThemeLayer::dismiss()
{
    if (video_->isUnderWay() || isBusy())
        return;
    // The reward screen is a child of the layer and not of bgNode_, so it gets a fade of its own.
    if (rewardScreen_)
        rewardScreen_->runAction(fadeOut(0.3f));
    QVAlertLayer::dismiss();
}

void LuckyThemeLayer::goldItemAction()
{
    if (!acceptPress())
        return;
    // Reports the first accepted press only; trying again after a failed purchase adds no event.
    if (!std::exchange(hasReportedGold_, true))
        QVFirebaseHelper::firebaseEvents(kCategory, "gold");
    if (theme_shop::buy({offer_}, theme_shop::luckyPrice(theme_shop::listPrice(offer_))))
        showRewardNode();
    else
        HintSprite::showHintSpriteAction("Shop_Des_NotEnoughCoins", 0.1f, this, 700, 1000);
}

void LuckyThemeLayer::refreshItemAction()
{
    // acceptPress() comes first, so a press with no refreshes left still clicks but changes
    // nothing.
    if (!acceptPress() || themes()->getCanRefreshNum() < 1)
        return;
    // Counted before the button is redrawn, because getRefreshBtnNode() asks for the remaining
    // number again.
    themes()->addRefreshNum();
    showThemeNode();
    refreshButton_->setNormalImage(getRefreshBtnNode());
    QVFirebaseHelper::firebaseEvents(kCategory, "refresh");
}

void LuckyThemeLayer::adItemAction()
{
    if (acceptPress())
        video_->start();
}

void LuckyThemeLayer::videoAdsCompletedAction()
{
    // No theme is passed, so this relies on ThemesData still holding the one on show. Refusing a
    // refresh while a video is under way keeps it so.
    themes()->unlockThemes();
    showRewardNode();
}

void LuckyThemeLayer::showRewardNode()
{
    layerIsLock();
    bgNode_->setVisible(false);
    removeAndClear(shown_);
    removeAndClear(rewardScreen_);
    rewardScreen_ = addChild(Node::create(windowSize()), 3);
    rewardScreen_->addChild(ColorLayer::create(kBlack.withAlpha(215)));
    // The picture's entrance takes 0.5 + 0.5 + 0.4 = 1.4 s. The buttons then fade in for 0.5 s and
    // can be pressed from 1.9 s on.
    const float reveal = showRewardAction(rewardScreen_);

    Menu* menu = rewardScreen_->addChild(Menu::create(), 4);
    shareLabelSize({
        menu->addChildAt(textButton(kBlueButtonSmall, "AutoCardTipLayer_Btn_Later", 64, [this] { laterItemAction(); }),
                         windowCenter() + resPoint({-kButtonsApart, -360})),
        menu->addChildAt(textButton(kGreenButtonSmall, "LuckyThemeLayer_Des_Now", 64, [this] { nowItemAction(); }),
                         windowCenter() + resPoint({kButtonsApart, -360})),
    });
    // Being transparent does not stop a button from being pressed, so the menu is also disabled
    // until it has faded in.
    menu->setEnabled(false);
    menu->setOpacity(0);
    menu->runAction(sequence(delay(reveal), fadeIn(0.5f), call([menu] { menu->setEnabled(true); })));
}

float LuckyThemeLayer::showRewardAction(Node* screen)
{
    const auto aboveCenter = [](float artPixels) { return windowCenter() + resPoint({0, artPixels}); };
    playSoundEffect(kSoundEffectBoxOpen);

    Node* title = screen->addChildAt(
        QVLanguageFitLabelBMFont::createWithBMFontFitLanguage("GameText/GameTextY60", "GameOverLayer_Des_Reward"),
        aboveCenter(440), 100);
    title->setScale(1.533f);
    title->setOpacity(0);
    title->runAction(sequence(delay(0.5f), fadeIn(0.5f)));

    if (Skeleton* light = screen->addChildAt(loopingEffect(kGameAnimationThemeLight, "idle", 0.39f), aboveCenter(130)))
        light->runAction(scaleTo(0.5f, 1.2f));

    Node* description = screen->addChildAt(boldLabel(presentationOf(offer_).key, 56), aboveCenter(-190));
    description->setScale(0);
    // Starts when the picture's turn ends at 1 s and finishes together with it at 1.4 s.
    description->runAction(sequence(delay(1), scaleTo(0.4f, 1)));

    // A click effect is smaller here than in the offer, 1.3 against 1.69. A background starts at
    // 0.13, grows to 1.3, swells to 1.56 while it turns and settles at 1.3.
    const float scale = offer_.type == kThemesClickEffect ? 1.3f : presentationOf(offer_).scale;
    Node* item = screen->addChildAt(pictureOf(offer_, 1), aboveCenter(130));
    item->setScale(0.1f * scale);
    return item
        ->runAction(sequence(scaleTo(0.5f, scale), spawn(orbit(0.5f, 0, 360), scaleTo(0.5f, 1.2f * scale)),
                             scaleTo(0.4f, scale)))
        ->getDuration();
}

void LuckyThemeLayer::laterItemAction()
{
    // acceptPress() would refuse every press now that rewardScreen_ is set, so both reward buttons
    // ask isBusy() instead.
    if (isBusy())
        return;
    playSoundEffect(kSoundEffectButton);
    QVFirebaseHelper::firebaseEvents(kCategory, "later");
    dismiss();
}

void LuckyThemeLayer::nowItemAction()
{
    if (isBusy())
        return;
    playSoundEffect(kSoundEffectButton);
    QVFirebaseHelper::firebaseEvents(kCategory, "now");
    // Later skips this step, which leaves the theme unlocked but not applied.
    themes()->useThemes();
    dismiss();
}
