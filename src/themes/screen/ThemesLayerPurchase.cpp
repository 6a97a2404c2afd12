/*
 * Handles taps on the cells and the buy button that follows from them. A tap makes the cell's
 * theme the tab's preview; an owned theme goes straight into the profile, and a missing one brings
 * up the button with its price. Buying pays through theme_shop, then chooses the theme and takes
 * off its lock, or opens the offer of free coins if there are too few. isDiscounted_ is set when
 * the button is drawn and read when it is tapped, which ties the charge to the price on show.
 */
#include "common_ui/Buttons.h"
#include "common_ui/TimePlate.h"
#include "platform/QVFirebaseHelper.h"
#include "profile/DataSource.h"
#include "themes/screen/ThemesItem.h"
#include "themes/screen/ThemesLayer.h"
#include "themes/shop/ShopPieces.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

constexpr char kBuyKey[] = "ThemesLayer_Btn_buy";
constexpr float kBuyAttention = 15;

/// By tab.
constexpr const char* kAnalyticsNames[] = {"GameBg", "CardFace", "CardBack", "BgEff", "CardEff"};

Sprite* plainBuyFace()
{
    return buttonFace(kGreenButtonMid, kBuyKey, 64);
}

}  // namespace

void ThemesLayer::addBuyButton()
{
    buyButton_ = menu_->addChildAt(QVMenuItemNormalSprite::create(
                                       plainBuyFace(), [this] { buyItmeAction(); }, kBuyAttention),
                                   {visibleSize_.width / 2, resNumber(920, 940)});
    buyButton_->setVisible(false);
}

void ThemesLayer::cellItemAction(ThemesItem* item)
{
    // The changes have been announced by the time the screen slides away.
    if (isDismissing_)
        return;
    playSoundEffect(kSoundEffectButton);
    if (item == selectedItem_)
        return;
    // Null when the earlier choice has scrolled out and its cell now serves another theme.
    if (ThemesItem* previous = std::exchange(selectedItem_, item))
        previous->hiddenSelectedSprite();
    item->showProgressTimes();
    item->showSelectedSprite();
    item->hiddenNewSp();
    // Must be set before the next calls: UpdatePreview() and refreshBuyButton() both read it.
    tabs_[currentTab_].preview = item->getCardId();
    UpdatePreview();

    // Trying on a missing theme leaves the profile's choice as it was.
    if (theme_shop::isOwned(item->getTheme()))
        theme_shop::choose(item->getTheme());
    refreshBuyButton();
}

void ThemesLayer::refreshBuyButton()
{
    // Hiding first also removes the countdown of the previous theme. showBtnBuyVisible() counts on
    // that, as it overwrites countdown_ without looking.
    hideBuyButton();
    if (!isDismissing_ && theme_shop::priceOfMissing({previewOf(currentTab_)}) > 0)
        showBtnBuyVisible();
}

void ThemesLayer::showBtnBuyVisible()
{
    const Theme theme = previewOf(currentTab_);
    const int listed = theme_shop::listPrice(theme);
    isDiscounted_ = theme_shop::isDiscounted(theme);
    buyButton_->setVisible(true);
    // The button may still wear the price face of a discounted theme, so the plain one is put
    // back.
    if (!isDiscounted_)
        return buyButton_->setNormalImage(plainBuyFace());
    buyButton_->setNormalImage(priceFace(kBuyKey, theme_shop::eventPrice(listed), listed, "ThemesLayer/line.png"));
    countdown_ = bgNode_->addChildAt(
        TimePlate::create(gameUser()->getDailyMissionCoolTime(), TimePlate::kCommonFrame, TimePlate::kThemesLook),
        buyButton_->getPosition() - resPoint({0, 92}));
}

void ThemesLayer::hideBuyButton()
{
    buyButton_->setVisible(false);
    removeAndClear(countdown_);
}

void ThemesLayer::buyItmeAction()
{
    playSoundEffect(kSoundEffectButton);
    const Theme theme = previewOf(currentTab_);
    // Asked afresh at the tap: once the theme is owned this gives 0, and a further tap costs
    // nothing.
    const int listed = theme_shop::priceOfMissing({theme});
    if (listed < 1)
        return;
    if (!theme_shop::buy({theme}, isDiscounted_ ? theme_shop::eventPrice(listed) : listed))
        return showWatchVideoLayer();

    theme_shop::choose(theme);
    hideBuyButton();
    // The cell may be out of sight by now; refreshCell() finds the theme owned when it comes back.
    if (selectedItem_)
        selectedItem_->hiddenLockSprite();
    QVFirebaseHelper::firebaseEvents(isDiscounted_ ? "ThemesBuyDiscount" : "ThemesBuy",
                                     format("%s_%d", kAnalyticsNames[currentTab_], theme.id));
}

void ThemesLayer::goldCellItmeAction()
{
    playSoundEffect(kSoundEffectButton);
    showWatchVideoLayer();
}

void ThemesLayer::showWatchVideoLayer()
{
    offerFreeCoins(this);
}
