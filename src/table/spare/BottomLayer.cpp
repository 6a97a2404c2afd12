/*
 * Lays out three buttons with divider lines between them and passes each tap to the delegate,
 * after a sound that is different for the hint.
 */
#include "table/spare/BottomLayer.h"

#include "platform/GameSound.h"
#include "toolkit/core/resolution/QVRes.h"

bool BottomLayer::init()
{
    setContentSize(resSize({602, 120}));
    setPositionedByCorner(false);
    setTouchEnabled(true);
    menu_ = addChild(Menu::create());
    // A divider stands at the right edge of the first two buttons, so the last one gets none.
    for (const Node* item : {addItem(kBottomItemHint, 0), addItem(kBottomItemUndo, 0.5f)})
        addChildAt(Sprite::createWithFrame("BottomLayer/line.png"),
                   {item->getBoundingBox().right(), item->getPositionY()});
    addItem(kBottomItemNewGame, 1);
    return true;
}

Node* BottomLayer::addItem(BottomItemType item, float place)
{
    Node* button = BottomItemSprite::create(item, [this, item] { itemAction(item); });
    const float width = button->getContentSize().width;
    // Keeps the end buttons inside the bar: width 600 with buttons of 200 gives centres 100, 300
    // and 500.
    return menu_->addChildAt(button, {width / 2 + place * (getContentSize().width - width), getContentCenter().y});
}

void BottomLayer::itemAction(BottomItemType item)
{
    playSound(item == kBottomItemHint ? kSoundEffectCardTip : kSoundEffectButton);
    if (delegate_)
        delegate_->bottomLayerItemAction(item);
}
