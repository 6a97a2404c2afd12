/*
 * Opens the settings page, keeps its list in step with locking and speed changes, and settles up
 * when it closes. init notes the reported choices before it fills the list, and dismiss compares
 * them with the profile's values at that time. Row taps write to the profile directly, so closing
 * has nothing to store.
 */
#include "settings/options/SettingLayer.h"

#include "platform/QVFirebaseHelper.h"
#include "profile/DataSource.h"
#include "settings/notices/NoNetworkConnectionLayer.h"
#include "settings/options/SettingCellNodeToggle.h"

namespace {

constexpr int kToastTag = 1;

}  // namespace

bool SettingLayer::init()
{
    loadResources();
    if (!initPage("SetLaley_Title", [this] { settingDismiss(); }))
        return false;
    // Taken before the rows exist, so that no tap can come ahead of it.
    atOpening_ = Choices::current();
    list_ = addList(pageSize().height);
    listMenu_ = list_->addChild(QVIgnoreMoveMenu::createClipped());
    showScorllItems();
    return true;
}

void SettingLayer::loadResources()
{
    addSpriteFramesWithFile("AlertLayer/SettingLayer.plist");
}

void SettingLayer::onEnter()
{
    // Paired with stopObserving in onExit: the page hears of speed changes only while it is on
    // show.
    observe(kNotificationActionSpeed, [this] { refreshItem(); });
    // Making way for another page may have caught the list pulled past its end.
    list_->setContentOffset(list_->getContentOffset());
}

void SettingLayer::onExit()
{
    removeChildByTag(kToastTag);
    stopObserving();
}

void SettingLayer::layerIsLock()
{
    FullPageDialog::layerIsLock();
    // The rows have a menu of their own inside the list, so it is switched off and on alongside
    // the base class's lock.
    listMenu_->setEnabled(false);
}

void SettingLayer::layerIsUnlock()
{
    FullPageDialog::layerIsUnlock();
    listMenu_->setEnabled(true);
}

void SettingLayer::refreshItem()
{
    // Relies on the speed row being in the list menu under this tag.
    listMenu_->getChildByTag<SettingCellNodeToggle>(kSettingItemActionSpeed)->refreshItem();
}

void SettingLayer::settingDismiss()
{
    if (isBusy())
        return;
    // The notice goes first, so one press of the back key closes it and leaves the settings open.
    if (auto* notice = getChildByTag<NoNetworkConnectionLayer>(kDefaultTag))
        return notice->dismiss();
    playSoundEffect(kSoundEffectButton);
    dismiss();
}

void SettingLayer::dismiss()
{
    if (isBusy())
        return;
    FullPageDialog::dismiss();
    listMenu_->runAction(fadeOut(0.4f));
    reportChanges();
}

SettingLayer::Choices SettingLayer::Choices::current()
{
    const GameUser* user = gameUser();
    return {.largeFont = user->getIsMaxFontSize(),
            .autoCard = user->getDidAutoCard(),
            .cardMoveTip = user->getDidCardMoveTip(),
            .noMoveTip = appSetting()->getNoMoveTip(),
            .cardNumScale = user->getCardNumScael()};
}

// Compares only the two ends: a setting switched on and then off again reports nothing. A changed
// number scale sends a notification instead of an analytics event.
void SettingLayer::reportChanges() const
{
    const Choices chosen = Choices::current();
    if (chosen.largeFont != atOpening_.largeFont)
        QVFirebaseHelper::firebaseEvents("Setting", chosen.largeFont ? "MaxFont" : "MinFont");
    if (chosen.autoCard != atOpening_.autoCard)
        QVFirebaseHelper::firebaseEvents("Setting", chosen.autoCard ? "AutoCard" : "NoAutoCard");
    if (chosen.cardMoveTip != atOpening_.cardMoveTip)
        QVFirebaseHelper::firebaseEvents("Setting", chosen.cardMoveTip ? "CardMoveTip" : "NoCardMoveTip");
    if (chosen.noMoveTip != atOpening_.noMoveTip)
        QVFirebaseHelper::firebaseEvents(chosen.noMoveTip ? "set_NoMoveTip_on" : "set_NoMoveTip_off");
    if (chosen.cardNumScale != atOpening_.cardNumScale)
        notifications().post(kCardNumChanged);
}
