/*
 * Builds the row of buttons as two children of the table, a stretched background and a menu, and
 * passes each press to one callback with the button's type. The background and the menu share the
 * same banner offset and have to be shown, hidden and raised together. The wand button is created
 * on first need, so the methods that touch it allow for its absence.
 */
#include "table/cards/bar/BottomBar.h"

#include "profile/DataSource.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

// The order here is the order on the screen, from left to right.
constexpr std::array kItems{kBottomItemSetting, kBottomItemThemes, kBottomItemNewGame, kBottomItemHint,
                            kBottomItemUndo};
constexpr int kBackgroundZ = 2;
constexpr int kMenuZ = 11;
constexpr float kHeight = 85;
// In art pixels, from the bar's bottom edge; the wand also from the right.
constexpr float kItemY = 65;
constexpr Point kMagicItemPlace{84, 210};

}  // namespace

BottomBar::BottomBar(Node& table, std::function<void(BottomItemType)> onPress) : onPress_(std::move(onPress))
{
    const float width = table.getContentSize().width;
    bottomBarBg_ =
        table.addChildAt(NineSlice::createWithFrame("BottomLayer/bg.png"), {width / 2, bannerOffset()}, kBackgroundZ);
    const Size picture = bottomBarBg_->getOriginalSize();
    // Only a strip one unit wide in the middle stretches, from 49.5 to 50.5 for a picture 100
    // wide, so the ends keep their shape.
    bottomBarBg_->setCapInsets({picture.width / 2 - 0.5f, 0, 1, picture.height});
    bottomBarBg_->setAnchorPoint(kAnchorBottom);
    bottomBarBg_->setContentSize({width, kHeight});

    bottomMenu_ = table.addChildAt(Menu::create(), {0, bannerOffset()}, kMenuZ);
    const float step = width / kItems.size();
    // Each button stands in the middle of its fifth: a width of 750 gives x = 75, 225, 375, 525
    // and 675.
    for (float x = step / 2; const BottomItemType type : kItems) {
        BottomItemSprite* item = addItem(type, {std::exchange(x, x + step), resNumber(kItemY)});
        if (type == kBottomItemNewGame)
            newGameItem_ = item;
    }
}

BottomItemSprite* BottomBar::addItem(BottomItemType type, Point position)
{
    return bottomMenu_->addChildAt(BottomItemSprite::create(type, [this, type] { onPress_(type); }), position);
}

void BottomBar::addMagicItem()
{
    const Point place = resPoint(kMagicItemPlace);
    // Both show() and showMagicItem() come through here, so the check prevents a second wand.
    if (!magicItem_)
        magicItem_ = addItem(kBottomItemMagicStick, {bottomMenu_->getContentSize().width - place.x, place.y});
}

void BottomBar::show()
{
    bottomBarBg_->setVisible(true);
    bottomMenu_->setVisible(true);
    if (gameUser()->getDidShowMagic())
        addMagicItem();
}

void BottomBar::hide()
{
    bottomBarBg_->setVisible(false);
    bottomMenu_->setVisible(false);
}

void BottomBar::moveAboveBanner(float offset)
{
    shiftForBanner(bottomBarBg_, offset);
    shiftForBanner(bottomMenu_, offset);
}

void BottomBar::showMagicItem()
{
    addMagicItem();
    // The wand may already be on show at full size, so the start of the pop is set explicitly.
    magicItem_->setOpacity(0);
    magicItem_->setScale(0.1f);
    magicItem_->runAction(spawn(backOut(scaleTo(0.3f, 1)), fadeIn(0.3f)));
}

void BottomBar::pulseMagicItem()
{
    if (magicItem_)
        magicItem_->runAction(sequence(scaleTo(0.15f, 1.5f), scaleTo(0.18f, 0.9f), scaleTo(0.03f, 1)));
}

void BottomBar::updateMagicNum()
{
    if (magicItem_)
        magicItem_->updateMagicNum();
}

Point BottomBar::getMagicItemPos() const
{
    // The item's position is relative to the menu; adding the menu's own keeps the result right
    // when the bar is raised.
    return magicItem_ ? bottomMenu_->getPosition() + magicItem_->getPosition() : Point{};
}
