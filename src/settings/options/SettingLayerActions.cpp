// What a tap on each row of the settings does.
#include "settings/options/SettingLayer.h"

#include "common_ui/HintSprite.h"
#include "dialogs/HowToPlayLayer.h"
#include "dialogs/QuitGameLayer.h"
#include "model/GameConfig.h"
#include "platform/GameSound.h"
#include "platform/Notifications.h"
#include "platform/QVAdController.h"
#include "profile/DataSource.h"
#include "settings/notices/NoNetworkConnectionLayer.h"
#include "settings/options/LanguageLayer.h"
#include "settings/rating/EvaluateLayer.h"
#include "settings/statistics/StatisticsLayer.h"
#include "toolkit/core/QVGameCommon.h"
#include "toolkit/widgets/QVLanguageFitLabelBMFont.h"

namespace {

// Used for card face type 0; the other faces take kLargeNumbers.
constexpr float kLargeNumbersOfClassicFace = 1.1f;
constexpr float kLargeNumbers = GameUser::kCardNumLargest;
/// Covered cards must show more of themselves for the large numbers.
constexpr float kLargePileStep = 33;
constexpr float kRegularPileStep = 30;

// What the tips bar says for one row. The font goes with the entry, since the tips do not all use
// the same one.
struct ModeTip {
    SettingItemTag tag;
    const char* key;
    const char* font;
};

constexpr ModeTip kModeTips[] = {
    {kSettingItemLeftHandedOn, "Setting_LeftHandedOn_Des", "GameText/GameTextB45"},
    {kSettingItemLeftHandedOff, "Setting_LeftHandedOff_Des", "GameText/GameTextB45"},
    {kSettingItemAutoHintsOn, "Setting_AutoHints_On_Des", "GameText/GameTextB45"},
    {kSettingItemAutoHintsOff, "Setting_AutoHints_Off_Des", "GameText/GameTextB45"},
    {kSettingItemCard3On, "Setting_Card3_On_Des", "GameText/GameTextW50"},
    {kSettingItemCard3Off, "Setting_Card3_Off_Des", "GameText/GameTextW50"},
};

}  // namespace

// Switches

void SettingLayer::card3ItemAction(bool on)
{
    // The profile is written first because checkShowCard3 shows the row that the profile asks for;
    // the other way round, the old row would stay in view. The other switches below keep the same
    // order.
    gameUser()->setCardPatternType(on ? kCardPatternDrawThree : kCardPatternDrawOne);
    HintSprite::showHintSpriteAction(on ? "Setting_Card3_On_Des" : "Setting_Card3_Off_Des", 0.1f, this, 700);
    checkShowCard3();
}

void SettingLayer::soundEffectItemAction(bool on)
{
    appSetting()->setIsEffectSoundOn(on);
    checkShowSundEff();
}

void SettingLayer::autoHintsItemAction(bool on)
{
    appSetting()->setAutoHintsEnable(on);
    checkShowAutoHints();
    // Posted last, so that a listener that reads the setting finds the new value.
    notifications().post(kAutoHintsChanged);
}

void SettingLayer::fingerHintsItemAction(bool on)
{
    gameUser()->setFingerHints(on);
    checkFingerHints();
    notifications().post(kTipsChanged);
}

void SettingLayer::cardMoveTipItemAction(bool on)
{
    // Posts nothing at the tap. The change is picked up on closing, when reportChanges compares it
    // with the value at the opening; autoCardItemAction and noMoveTipItemAction work the same way.
    gameUser()->setDidCardMoveTip(on);
    checkShowCardMoveTip();
}

void SettingLayer::autoCardItemAction(bool on)
{
    gameUser()->setDidAutoCard(on);
    checkShowAutoCard();
}

void SettingLayer::leftHandedItemAction(bool on)
{
    appSetting()->setLeftHandEnable(on);
    checkShowLeftHanded();
    notifications().post(kLeftHandedChanged);
}

void SettingLayer::noMoveTipItemAction(bool on)
{
    appSetting()->setNoMoveTip(on);
    checkShowNoMoveTip();
}

void SettingLayer::fontSizeItemAction(bool large)
{
    gameUser()->setIsMaxFontSize(large);
    checkShowFontSize();
    notifications().post(kLabelFontSizeDidChangedNotification);
}

// Sets two things that belong together, the scale of the numbers and the step between piled cards.
// With face type 0, large gives 1.1 and a step of 33, and regular gives kCardNumRegular and 30.
// Only the large scale depends on the face. Both are in place before the notification goes out.
void SettingLayer::cardNumItemAction(bool large)
{
    const float largeScale = gameUser()->getCardFaceType() == 0 ? kLargeNumbersOfClassicFace : kLargeNumbers;
    gameUser()->setCardNumScael(large ? largeScale : GameUser::kCardNumRegular);
    GameConfig::sharedGameConfig()->setCardOffsetY(large ? kLargePileStep : kRegularPileStep);
    checkShowCardNum();
    notifications().post(kCardNumChanged);
}

void SettingLayer::bgMusicItemAction(MenuItemToggle* toggle)
{
    playSoundEffect(kSoundEffectButton);
    // Index 0 of the toggle is its on state, so a toggle passed in must list that form first.
    const bool on = toggle->getSelectedIndex() == 0;
    appSetting()->setIsBackgroundSoundOn(on);
    if (on)
        GameSound::sharedGameSound()->fadeToBackground(kSoundBackgroundMain, 0.5f);
    else
        GameSound::sharedGameSound()->stopBackground();
}

void SettingLayer::showModeChangedTipsSprite(SettingItemTag tag)
{
    constexpr Point kRise{0, 20};
    // Takes away the bar of an earlier call, so that quick taps do not pile bars up. It also
    // clears one that has faded out, as the animation below does not remove it.
    removeAndClear(tipsBar_);
    tipsBar_ =
        bgNode_->addChildAt(Sprite::createWithFrame("SettingLayer/tipsBar.png"), visibleSize_.at({0.5f, 0.3f}), 4);
    // A tag without an entry still shows the bar, only without text.
    if (const ModeTip* tip = std::ranges::find(kModeTips, tag, &ModeTip::tag); tip != std::end(kModeTips)) {
        const Size bar = tipsBar_->getContentSize();
        Node* text = QVLanguageFitLabelBMFont::createWithBMFontFitLanguage(tip->font, tip->key);
        // Shrinks long text to 92% of the bar, and never goes above 0.77. On a bar 700 wide, text
        // 1000 wide gets 0.644, while text 500 wide would allow 1.288 and so gets 0.77.
        text->setScale(std::min(0.77f, 0.92f * bar.width / text->getContentSize().width));
        tipsBar_->addChildAt(text, bar.at({0.5f, 0.48f}));
    }
    tipsBar_->setOpacity(100);
    tipsBar_->setScale(0.5f);
    // Pops up to full size while rising 20 in 0.1 s, drifts up another 20 in 0.6 s, then fades for
    // 1 s: 40 in all, over 1.7 s.
    tipsBar_->runAction(
        sequence(spawn(fadeIn(0.1f), scaleTo(0.1f, 1), moveBy(0.1f, kRise)), moveBy(0.6f, kRise), fadeOut(1)));
}

// Rows that open something

void SettingLayer::actionSpeedItemAction()
{
    // Only the click: the speed buttons inside the row take their own touches and store the speed
    // themselves.
    playSoundEffect(kSoundEffectButton);
}

void SettingLayer::languageItemAction()
{
    playSoundEffect(kSoundEffectButton);
    pushAlert(LanguageLayer::create());
}

void SettingLayer::saveProgressItemAction()
{
    playSoundEffect(kSoundEffectButton);
    // The save is not done here. With a connection the code is reported for others to act on;
    // without one the notice appears and nothing is reported.
    if (QVAdController::CheckNetworkConnection())
        reportMenuItem(kCodeCloudSave);
    else
        showNoNetworkConnection();
}

void SettingLayer::showNoNetworkConnection()
{
    // Any alert already under this tag keeps a second notice from opening. settingDismiss looks
    // for the notice under the same tag.
    if (!getChildByTag<QVAlertLayer>(kDefaultTag))
        NoNetworkConnectionLayer::create()->showInNode(this);
}

void SettingLayer::statisticsItemAction()
{
    playSoundEffect(kSoundEffectButton);
    pushAlert(StatisticsLayer::create());
}

void SettingLayer::howToPlayItemAction()
{
    pushAlert(HowToPlayLayer::create());
}

void SettingLayer::rateUsItemAction()
{
    playSoundEffect(kSoundEffectButton);
    // Someone who has already rated goes straight to the rating address; the others get the rating
    // page first.
    if (appInfo()->getDidRate())
        QVGameCommon::openRateUrl();
    else
        pushAlert(EvaluateLayer::create());
}

void SettingLayer::supportItemAction()
{
    playSoundEffect(kSoundEffectButton);
    QVGameCommon::showGameSupport();
}

void SettingLayer::privacySettingsItemAction()
{
    QVAdController::showPrivacyOptionsForm();
}

void SettingLayer::privacyItemAction()
{
    playSoundEffect(kSoundEffectButton);
    QVGameCommon::openGDPRPrivacyPolicyURL();
}

void SettingLayer::termsItemAction()
{
    playSoundEffect(kSoundEffectButton);
    QVGameCommon::openGDPRTermsOfServicesURL();
}

void SettingLayer::quitGameItemAction()
{
    playSoundEffect(kSoundEffectButton);
    // Shown inside this layer, not pushed as the language and statistics pages are.
    QuitGameLayer::create()->showInNode(this);
}

void SettingLayer::deleteAccountItemAction()
{
    playSoundEffect(kSoundEffectButton);
    // Deletes nothing itself; it only passes the code on, as the cloud save row does.
    reportMenuItem(kCodeDeleteAccount);
}
