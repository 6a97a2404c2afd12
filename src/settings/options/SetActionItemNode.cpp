/*
 * Lays out the slow, middle and quick buttons in a menu, each in the position its speed option
 * gives. A tap stores that option's speed and then relights the whole row, so the lit button
 * follows the profile and not the tap itself.
 */
#include "settings/options/SetActionItemNode.h"

#include "platform/GameSound.h"
#include "profile/DataSource.h"
#include "toolkit/core/resolution/QVRes.h"

bool SetActionItem::init(int index, MenuCallback callback)
{
    // Must come before the table is read: an index of -1, or one equal to the table's size, fails
    // here and no pill is made.
    if (index < 0 || index >= std::ssize(kSpeedOptions))
        return false;
    pill_ = OptionPill::create(kSpeedOptions[index].key);
    return QVMenuItemNormalSprite::init(pill_, std::move(callback));
}

bool SetActionItemNode::init(SettingCellType type)
{
    cellType_ = type;
    setContentSize(resSize(kSpeedRowSize));
    addChildAt(Sprite::createWithFrame("SettingLayer/line.png"), getContentSize().at(kAnchorBottom));
    items_ = {SetActionItem::create(0, [this] { slowBtnItemAction(); }),
              SetActionItem::create(1, [this] { midBtnItemAction(); }),
              SetActionItem::create(2, [this] { quickBtnItemAction(); })};
    Menu* menu = addChild(Menu::create());
    for (std::size_t i = 0; i < items_.size(); ++i)
        menu->addChildAt(items_[i], kSpeedOptions[i].getPosition());
    refreshItem();
    return true;
}

void SetActionItemNode::speedItemAction(float speed)
{
    playSound(kSoundEffectButton);
    gameUser()->setActionSpeed(speed);
    // Comes after the store, because refreshItem asks each option whether it is the current speed.
    refreshItem();
}

void SetActionItemNode::refreshItem()
{
    for (std::size_t i = 0; i < items_.size(); ++i)
        kSpeedOptions[i].isCurrent() ? items_[i]->showOnSp() : items_[i]->showOffSp();
}
