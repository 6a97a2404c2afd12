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
// The version and the delete link both use this height, measured from the origin of the parent
// each is added to, so they stay level with one another.
constexpr float kFooterLineY = 117.5f;
/// Two sizes more with the large-font option, as every row label.
constexpr float kFooterFontSize = 40;
// Between the end of the version text and the right edge of the list.
constexpr float kVersionMargin = 25;
/// The link stands just inside the rows' left edge.
constexpr float kDeleteLinkInset = 3;
// Room on either side of the link's words, which widens the face that can be pressed.
constexpr float kDeleteLinkPadding = 5;
// A pale green: a dark one would vanish into the felt of the list.
constexpr Color kFooterColor{215, 238, 205};

}  // namespace

// Each call that adds a row hangs it under those before it, so the order of the calls is the order
// on the screen. The height of the list is known only when the last row is in, which is why it is
// set after addLinkRows().
void SettingLayer::showScorllItems()
{
    checkShowCard3();
    checkShowSundEff();
    checkShowAutoHints();
    checkFingerHints();
    checkShowCardMoveTip();
    checkShowAutoCard();
    checkShowLeftHanded();
    checkShowNoMoveTip();
    checkShowFontSize();
    checkShowCardNum();
    checkShowActionSpeed();
    addLinkRows();

    // The rows hang from y = 0 until it is known how high the list is.
    setListHeight(list_, rowsHeight_ + kFooterHeight);
    // Lifts the rows from below zero into the list. Two rows of 110 have their centres at -55 and
    // -165; in a list 375 high (220 and the footer of 155) they move to 320 and 210, and the lower
    // row ends at 155, just above the footer.
    for (Node* row : listMenu_->getChildren())
        row->setPositionY(row->getPositionY() + list_->getContentSize().height);
    // The footer must come after the loop: the delete link is a child of listMenu_ too and would
    // be lifted along with the rows, and both parts are placed by the list's final width.
    addVersionLine();
    showDeleteItem();
}

// Puts one row under the last. The forms are alternatives that lie on the same centre, so the
// caller has to hide all but one of them.
void SettingLayer::appendRow(std::initializer_list<MenuItem*> forms)
{
    // The first form speaks for the whole row, so there must be at least one, and the others
    // should be just as high.
    const float height = (*forms.begin())->getContentSize().height;
    for (MenuItem* form : forms)
        listMenu_->addChildAt(form, {visibleSize_.width / 2, -rowsHeight_ - height / 2});
    // Added once for the row, not for each form. With 110 used already, a row of 110 gets its
    // centre at -165 and leaves 220 for the next.
    rowsHeight_ += height;
}

// The switches

void SettingLayer::checkShowSwitch(SwitchRow on, SwitchRow off, bool isOn, SwitchAction turn)
{
    // The first call builds both forms; later ones find them by tag and only change which is
    // visible, so the same method fills the list and refreshes it. The tags must therefore be
    // unique within listMenu_. A press asks for the opposite of what the form shows: the on form
    // turns the setting off, hence false for it and true for the other.
    if (!listMenu_->getChildByTag(on.tag))
        appendRow({createSwitchRow(on, turn, false), createSwitchRow(off, turn, true)});
    listMenu_->getChildByTag(on.tag)->setVisible(isOn);
    listMenu_->getChildByTag(off.tag)->setVisible(!isOn);
}

// Makes one form of a switch. The callback keeps its own copies of turn and turnsOn, as it runs
// long after this call has returned.
MenuItem* SettingLayer::createSwitchRow(SwitchRow row, SwitchAction turn, bool turnsOn)
{
    MenuItem* item = SettingCellNodeToggle::create(row.type, [=, this] {
        (this->*turn)(turnsOn);
        // Last, so that switching the sounds on clicks and switching them off does not.
        playSoundEffect(kSoundEffectButton);
    });
    // checkShowSwitch() finds the form again by this tag.
    item->setTag(row.tag);
    return item;
}

void SettingLayer::checkShowCard3()
{
    // Only the draw-three pattern counts as on; any other stored pattern shows the off form.
    checkShowSwitch({kSettingItemCard3On, kSettingCellCard3On}, {kSettingItemCard3Off, kSettingCellCard3Off},
                    gameUser()->getCardPatternType() == kCardPatternDrawThree, &SettingLayer::card3ItemAction);
}

void SettingLayer::checkShowSundEff()
{
    checkShowSwitch({kSettingItemSoundOn, kSettingCellSoundOn}, {kSettingItemSoundOff, kSettingCellSoundOff},
                    appSetting()->getIsEffectSoundOn(), &SettingLayer::soundEffectItemAction);
}

void SettingLayer::checkShowAutoHints()
{
    checkShowSwitch({kSettingItemAutoHintsOn, kSettingCellAutoHintsOn},
                    {kSettingItemAutoHintsOff, kSettingCellAutoHintsOff}, appSetting()->getAutoHintsEnable(),
                    &SettingLayer::autoHintsItemAction);
}

void SettingLayer::checkFingerHints()
{
    checkShowSwitch({kSettingItemFingerHintsOn, kSettingCellFingerHintsOn},
                    {kSettingItemFingerHintsOff, kSettingCellFingerHintsOff}, gameUser()->getFingerHints(),
                    &SettingLayer::fingerHintsItemAction);
}

void SettingLayer::checkShowCardMoveTip()
{
    checkShowSwitch({kSettingItemCardMoveTipOn, kSettingCellCardMoveTipOn},
                    {kSettingItemCardMoveTipOff, kSettingCellCardMoveTipOff}, gameUser()->getDidCardMoveTip(),
                    &SettingLayer::cardMoveTipItemAction);
}

void SettingLayer::checkShowAutoCard()
{
    checkShowSwitch({kSettingItemAutoCardOn, kSettingCellAutoCardOn},
                    {kSettingItemAutoCardOff, kSettingCellAutoCardOff}, gameUser()->getDidAutoCard(),
                    &SettingLayer::autoCardItemAction);
}

void SettingLayer::checkShowLeftHanded()
{
    checkShowSwitch({kSettingItemLeftHandedOn, kSettingCellLeftHandedOn},
                    {kSettingItemLeftHandedOff, kSettingCellLeftHandedOff}, appSetting()->getLeftHandEnable(),
                    &SettingLayer::leftHandedItemAction);
}

void SettingLayer::checkShowNoMoveTip()
{
    checkShowSwitch({kSettingItemNoMoveTipOn, kSettingCellNoMoveTipOn},
                    {kSettingItemNoMoveTipOff, kSettingCellNoMoveTipOff}, appSetting()->getNoMoveTip(),
                    &SettingLayer::noMoveTipItemAction);
}

void SettingLayer::checkShowFontSize()
{
    // The large font takes the place of on, and the regular one that of off.
    checkShowSwitch({kSettingItemFontLarge, kSettingCellFontLarge}, {kSettingItemFontRegular, kSettingCellFontRegular},
                    gameUser()->getIsMaxFontSize(), &SettingLayer::fontSizeItemAction);
}

void SettingLayer::checkShowCardNum()
{
    // Here the setting is a scale, not a flag: exactly 1 shows the regular form, and any other
    // value, such as 1.2, the large one.
    checkShowSwitch({kSettingItemCardNumLarge, kSettingCellCardNumLarge},
                    {kSettingItemCardNumRegular, kSettingCellCardNumRegular}, gameUser()->getCardNumScael() != 1,
                    &SettingLayer::cardNumItemAction);
}

// The rest of the list

void SettingLayer::checkShowActionSpeed()
{
    // A row with a single form, created with the slow speed's type whatever speed is stored.
    // Unlike the switches it does not look for an existing row, so a second call would append
    // another one.
    MenuItem* row = SettingCellNodeToggle::create(kSettingCellSpeedSlow, [this] { actionSpeedItemAction(); });
    row->setTag(kSettingItemActionSpeed);
    appendRow({row});
    refreshItem();
}

void SettingLayer::addLinkRows()
{
    // The inner callback copies the method pointer, since addLink's own parameters are gone by the
    // time the row is pressed.
    const auto addLink = [this](SettingCellType type, void (SettingLayer::*open)()) {
        appendRow({SettingCellNodeNormal::create(type, [this, open] { (this->*open)(); })});
    };
    addLink(kSettingCellLanguage, &SettingLayer::languageItemAction);
    // A row that is left out leaves no gap, because rowsHeight_ grows only in appendRow(). The
    // delete link in the footer depends on the same condition.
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
    QVLabel* label = rowLabel({}, kFooterFontSize, 240, kFooterColor);
    // An empty version is shown as "Ver:0.0.0". The label is created without a key and gets this
    // as plain text.
    label->setPlainText(format("Ver:%s", version.empty() ? "0.0.0" : version.c_str()));
    // Held by its right end, so a longer version grows to the left and keeps its margin.
    label->setAnchorPoint(kAnchorRight);
    list_->addChildAt(label, {list_->getContentSize().width - kVersionMargin, kFooterLineY});
}

void SettingLayer::showDeleteItem()
{
    if (!gameUser()->getIsLoginSaveProgress())
        return;
    // The link is rebuilt on each call, so the one from an earlier call has to go first.
    removeAndClear(deleteItem_);
    QVLabel* label = rowLabel("Save_DeleteTitle", kFooterFontSize, 430, kFooterColor);
    label->setLabelUnderline();
    label->setAnchorPoint(kAnchorLeft);
    const Size text = label->getLabelContentSize();
    // The face is larger than the words and is what takes the press: a text of 200 by 40 with a
    // padding of 5 gives 210 by 80.
    Node* face = Node::create({text.width + 2 * kDeleteLinkPadding, 2 * text.height});
    face->addChildAt(label, {kDeleteLinkPadding, face->getContentSize().height / 2});

    deleteItem_ = QVMenuItemNormalSprite::create(face, [this] { deleteAccountItemAction(); });
    deleteItem_->setAnchorPoint(kAnchorLeft);
    // The rows are centred, so half of the width they leave free lies on their left: a list of 800
    // and a row of 740 give 30, and the link starts at 33.
    const float rowsLeft = (list_->getContentSize().width - resNumber(kSettingRowSize.width)) / 2;
    listMenu_->addChildAt(deleteItem_, {rowsLeft + kDeleteLinkInset, kFooterLineY});
}

MenuItem* SettingLayer::itemSprite(const std::string& frame)
{
    return pictureButton(frame, nullptr);
}
