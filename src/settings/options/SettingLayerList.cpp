// The settings' list: which rows it has, and where they stand.
#include "settings/options/SettingLayer.h"

#include "platform/QVAdController.h"
#include "profile/DataSource.h"
#include "settings/options/SettingCellNodeNormal.h"
#include "settings/options/SettingCellNodeToggle.h"
#include "settings/options/SettingRowLook.h"
#include "toolkit/core/QVGameCommon.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

/// Under the last row: the version, the link that deletes the account, and room for a banner.
constexpr float kFooterHeight = 155;
constexpr float kFooterLineY = 117.5f;
constexpr float kFooterMargin = 22;
constexpr Color kFooterColor{215, 238, 205};

}  // namespace

/// A two-state setting.
struct SettingLayer::Switch {
    struct Row {
        SettingItemTag tag;
        SettingCellType type;
    };
    Row on;
    Row off;
    bool (*isOn)();
    void (SettingLayer::*turn)(bool on);
};

std::span<const SettingLayer::Switch> SettingLayer::switches()
{
    // clang-format off
    static constexpr Switch kSwitches[] = {
        {{kSettingItemCard3On, kSettingCellCard3On}, {kSettingItemCard3Off, kSettingCellCard3Off},
         [] { return gameUser()->getCardPatternType() == kCardPatternDrawThree; }, &SettingLayer::card3ItemAction},
        {{kSettingItemSoundOn, kSettingCellSoundOn}, {kSettingItemSoundOff, kSettingCellSoundOff},
         [] { return appSetting()->getIsEffectSoundOn(); }, &SettingLayer::soundEffectItemAction},
        {{kSettingItemAutoHintsOn, kSettingCellAutoHintsOn}, {kSettingItemAutoHintsOff, kSettingCellAutoHintsOff},
         [] { return appSetting()->getAutoHintsEnable(); }, &SettingLayer::autoHintsItemAction},
        {{kSettingItemFingerHintsOn, kSettingCellFingerHintsOn},
         {kSettingItemFingerHintsOff, kSettingCellFingerHintsOff},
         [] { return gameUser()->getFingerHints(); }, &SettingLayer::fingerHintsItemAction},
        {{kSettingItemCardMoveTipOn, kSettingCellCardMoveTipOn},
         {kSettingItemCardMoveTipOff, kSettingCellCardMoveTipOff},
         [] { return gameUser()->getDidCardMoveTip(); }, &SettingLayer::cardMoveTipItemAction},
        {{kSettingItemAutoCardOn, kSettingCellAutoCardOn}, {kSettingItemAutoCardOff, kSettingCellAutoCardOff},
         [] { return gameUser()->getDidAutoCard(); }, &SettingLayer::autoCardItemAction},
        {{kSettingItemLeftHandedOn, kSettingCellLeftHandedOn}, {kSettingItemLeftHandedOff, kSettingCellLeftHandedOff},
         [] { return appSetting()->getLeftHandEnable(); }, &SettingLayer::leftHandedItemAction},
        {{kSettingItemNoMoveTipOn, kSettingCellNoMoveTipOn}, {kSettingItemNoMoveTipOff, kSettingCellNoMoveTipOff},
         [] { return appSetting()->getNoMoveTip(); }, &SettingLayer::noMoveTipItemAction},
        {{kSettingItemFontLarge, kSettingCellFontLarge}, {kSettingItemFontRegular, kSettingCellFontRegular},
         [] { return gameUser()->getIsMaxFontSize(); }, &SettingLayer::fontSizeItemAction},
        {{kSettingItemCardNumLarge, kSettingCellCardNumLarge}, {kSettingItemCardNumRegular, kSettingCellCardNumRegular},
         [] { return gameUser()->getCardNumScael() != 1; }, &SettingLayer::cardNumItemAction},
    };
    // clang-format on
    return kSwitches;
}

void SettingLayer::showScorllItems()
{
    for (const Switch& setting : switches())
        addSwitchRows(setting);
    checkShowActionSpeed();
    addLinkRows();

    // The rows hang from y = 0 until it is known how high the list is.
    setListHeight(list_, rowsHeight_ + kFooterHeight);
    for (Node* row : listMenu_->getChildren())
        row->setPositionY(row->getPositionY() + list_->getContentSize().height);
    addVersionLine();
    showDeleteItem();
}

void SettingLayer::appendRow(std::initializer_list<MenuItem*> forms)
{
    const float height = (*forms.begin())->getContentSize().height;
    for (MenuItem* form : forms)
        listMenu_->addChildAt(form, {visibleSize_.width / 2, -rowsHeight_ - height / 2});
    rowsHeight_ += height;
}

void SettingLayer::addSwitchRows(const Switch& setting)
{
    const auto createRow = [&](Switch::Row row, bool turnsOn) {
        MenuItem* item = SettingCellNodeToggle::create(row.type, [=, this, &setting] { switchItemAction(setting, turnsOn); });
        item->setTag(row.tag);
        return item;
    };
    appendRow({createRow(setting.on, false), createRow(setting.off, true)});
    checkShowSwitch(setting);
}

void SettingLayer::switchItemAction(const Switch& setting, bool on)
{
    (this->*setting.turn)(on);
    // Last, so that switching the sounds on clicks and switching them off does not.
    playSoundEffect(kSoundEffectButton);
    checkShowSwitch(setting);
}

void SettingLayer::checkShowSwitch(const Switch& setting)
{
    listMenu_->getChildByTag(setting.on.tag)->setVisible(setting.isOn());
    listMenu_->getChildByTag(setting.off.tag)->setVisible(!setting.isOn());
}

void SettingLayer::checkShowActionSpeed()
{
    MenuItem* row = SettingCellNodeToggle::create(kSettingCellSpeedSlow, [this] { actionSpeedItemAction(); });
    row->setTag(kSettingItemActionSpeed);
    appendRow({row});
    refreshItem();
}

void SettingLayer::addLinkRows()
{
    const auto addLink = [this](SettingCellType type, void (SettingLayer::*open)()) {
        appendRow({SettingCellNodeNormal::create(type, [this, open] { (this->*open)(); })});
    };
    addLink(kSettingCellLanguage, &SettingLayer::languageItemAction);
    if (gameUser()->getIsLoginSaveProgress())
        addLink(kSettingCellCloudSave, &SettingLayer::saveProgressItemAction);
    addLink(kSettingCellStatistics, &SettingLayer::statisticsItemAction);
    addLink(kSettingCellHowToPlay, &SettingLayer::howToPlayItemAction);
    addLink(kSettingCellSupport, &SettingLayer::supportItemAction);
    if (QVAdController::isPrivacyOptionsRequired())
        addLink(kSettingCellPrivacyOptions, &SettingLayer::privacySettingsItemAction);
    addLink(kSettingCellPrivacyPolicy, &SettingLayer::privacyItemAction);
    addLink(kSettingCellTermsOfService, &SettingLayer::termsItemAction);
    addLink(kSettingCellQuit, &SettingLayer::quitGameItemAction);
}

void SettingLayer::addVersionLine()
{
    const std::string version = QVGameCommon::getAppVersion();
    QVLabel* label = rowLabel({}, 34, 240, kFooterColor);
    label->setPlainText(format("Ver:%s", version.empty() ? "0.0.0" : version.c_str()));
    label->setAnchorPoint(kAnchorRight);
    list_->addChildAt(label, {visibleSize_.width - kFooterMargin, kFooterLineY});
}

void SettingLayer::showDeleteItem()
{
    if (!gameUser()->getIsLoginSaveProgress())
        return;
    removeAndClear(deleteItem_);
    QVLabel* label = rowLabel("Save_DeleteTitle", 34, 430, kFooterColor);
    label->setLabelUnderline();
    const Size text = label->getLabelContentSize();
    Node* face = Node::create({text.width + 10, 2 * text.height});
    face->addChildAt(label, face->getContentCenter());

    deleteItem_ = QVMenuItemNormalSprite::create(face, [this] { deleteAccountItemAction(); });
    deleteItem_->setAnchorPoint(kAnchorLeft);
    listMenu_->addChildAt(deleteItem_, {kFooterMargin - 5, kFooterLineY});
}

MenuItem* SettingLayer::itemSprite(const std::string& frame)
{
    return pictureButton(frame, nullptr);
}
