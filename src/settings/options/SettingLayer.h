#pragma once

#include "settings/FullPageDialog.h"
#include "settings/options/SettingCellType.h"
#include "toolkit/widgets/QVIgnoreMoveMenu.h"

/// A row's tag. Each of the two-state settings has one row for on and one for off, of which one shows.
enum SettingItemTag : int {
    kSettingItemLeftHandedOn = 1,
    kSettingItemLeftHandedOff = 2,
    kSettingItemAutoHintsOn = 3,
    kSettingItemAutoHintsOff = 4,
    kSettingItemCard3On = 5,
    kSettingItemCard3Off = 6,
    kSettingItemSoundOn = 7,
    kSettingItemSoundOff = 8,
    kSettingItemFontRegular = 9,
    kSettingItemFontLarge = 10,
    kSettingItemCardMoveTipOn = 11,
    kSettingItemCardMoveTipOff = 12,
    kSettingItemAutoCardOn = 13,
    kSettingItemAutoCardOff = 14,
    kSettingItemCardNumRegular = 15,
    kSettingItemCardNumLarge = 16,
    kSettingItemActionSpeed = 17,
    kSettingItemNoMoveTipOn = 20,
    kSettingItemNoMoveTipOff = 21,
    kSettingItemFingerHintsOn = 22,
    kSettingItemFingerHintsOff = 23,
};

/// The settings: one list whose every tap takes effect at once. It saves nothing itself.
class SettingLayer : public FullPageDialog {
public:
    /// What it reports; `CloudSaveFlow` knows what to do with both.
    static constexpr int kCodeCloudSave = 32;
    static constexpr int kCodeDeleteAccount = 33;

    static SettingLayer* create() { return make<SettingLayer>(); }
    bool init();

    /// Closes the no-network notice if that is open, else the settings.
    void settingDismiss();
    void onBackKey() override { settingDismiss(); }
    /// Also tells the analytics what has changed since the opening.
    void dismiss() override;

    /// Makes the link that deletes the account anew, as wide as its present text.
    void showDeleteItem();
    /// A bar that rises and fades, saying what the state of that row means.
    void showModeChangedTipsSprite(SettingItemTag tag);

    // Actions for rows that the list does not carry.
    void bgMusicItemAction(MenuItemToggle* toggle);
    void rateUsItemAction();
    static MenuItem* itemSprite(const std::string& frame);

    void onEnter() override;
    void onExit() override;
    void layerIsLock() override;
    void layerIsUnlock() override;

private:
    /// The settings whose change is reported on closing.
    struct Choices {
        bool largeFont = false;
        bool autoCard = false;
        bool cardMoveTip = false;
        bool noMoveTip = false;
        float cardNumScale = 1;

        static Choices current();
    };
    /// One of the two rows of a switch.
    struct SwitchRow {
        SettingItemTag tag;
        SettingCellType type;
    };
    using SwitchAction = void (SettingLayer::*)(bool on);

    // The list.
    void loadResources();
    void showScorllItems();
    void checkShowActionSpeed();
    void addLinkRows();
    void appendRow(std::initializer_list<MenuItem*> forms);
    void addVersionLine();
    void refreshItem();
    void reportChanges() const;

    // The switches. Each of these appends its two rows the first time, and shows the one that the profile asks for.
    void checkShowSwitch(SwitchRow on, SwitchRow off, bool isOn, SwitchAction turn);
    MenuItem* createSwitchRow(SwitchRow row, SwitchAction turn, bool turnsOn);
    void checkShowCard3();
    void checkShowSundEff();
    void checkShowAutoHints();
    void checkFingerHints();
    void checkShowCardMoveTip();
    void checkShowAutoCard();
    void checkShowLeftHanded();
    void checkShowNoMoveTip();
    void checkShowFontSize();
    void checkShowCardNum();

    // A tap on a switch; each is given the new state.
    void card3ItemAction(bool on);
    void soundEffectItemAction(bool on);
    void autoHintsItemAction(bool on);
    void fingerHintsItemAction(bool on);
    void cardMoveTipItemAction(bool on);
    void autoCardItemAction(bool on);
    void leftHandedItemAction(bool on);
    void noMoveTipItemAction(bool on);
    void fontSizeItemAction(bool large);
    void cardNumItemAction(bool large);

    // The other rows.
    void actionSpeedItemAction();
    void languageItemAction();
    void saveProgressItemAction();
    void statisticsItemAction();
    void howToPlayItemAction();
    void supportItemAction();
    void privacySettingsItemAction();
    void privacyItemAction();
    void termsItemAction();
    void quitGameItemAction();
    void deleteAccountItemAction();
    void showNoNetworkConnection();

    QVScrollLayer* list_ = nullptr;
    QVIgnoreMoveMenu* listMenu_ = nullptr;
    MenuItem* deleteItem_ = nullptr;
    Sprite* tipsBar_ = nullptr;
    float rowsHeight_ = 0;
    Choices atOpening_;
};
