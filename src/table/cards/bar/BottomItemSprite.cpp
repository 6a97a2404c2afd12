/*
 * Builds one button of the bar from a table of looks: an icon or a looping animation above a
 * caption, or the wand with a count. init() picks the row by type, and the later calls change only
 * the parts which that type received, so the wand's count and the new-game animation are checked
 * before use. Opacity shows whether the button is pressed or disabled.
 */
#include "table/cards/bar/BottomItemSprite.h"

#include "common_ui/Buttons.h"
#include "common_ui/Effects.h"
#include "profile/DataSource.h"
#include "toolkit/core/resolution/QVRes.h"
#include "toolkit/widgets/QVLabelSpriteFrame.h"

namespace {

struct Look {
    BottomItemType type;
    const char* icon;
    const char* caption;
    float height;
};

// A null icon means that the animation takes its place, and a null caption is allowed only for the
// wand, which leaves init() before the caption is made.
constexpr Look kLooks[] = {
    {kBottomItemHint, "BottomLayer/Btn_hint.png", "bottomLayer_btn_Hint", 130},
    {kBottomItemUndo, "BottomLayer/Btn_undoIcon.png", "bottomLayer_btn_Undo", 130},
    {kBottomItemNewGame, nullptr, "bottomLayer_btn_NewGame", 135},
    {kBottomItemSetting, "BottomLayer/Btn_seting.png", "bottomLayer_btn_Set", 130},
    {kBottomItemThemes, "BottomLayer/Btn_theme.png", "bottomLayer_btn_Themes", 130},
    {kBottomItemMagicStick, "BottomLayer/btn_magicStick.png", nullptr, 120},
};

/// The icon stands on this line and the caption hangs from it.
constexpr Point kCaptionLine{0.5f, 0.35f};
// Out of 255: about half while pressed, and 40% while disabled.
constexpr int kPressedOpacity = 127;
constexpr int kDisabledOpacity = 102;
/// The ruby that the wand's picture draws under its count is this wide: every new count is fitted to it.
constexpr float kWidestCount = 26;

}  // namespace

bool BottomItemSprite::init(BottomItemType type, MenuCallback callback, bool wide)
{
    // The search comes before anything is built, so an unknown type fails without leaving a
    // half-made button.
    const Look* look = std::ranges::find(kLooks, type, &Look::type);
    if (look == std::end(kLooks))
        return false;
    const Size size = resSize(wide ? Size{230, 140} : Size{135, look->height});
    MenuItemSprite::init(Node::create(size), nullptr, nullptr, std::move(callback));

    if (type == kBottomItemMagicStick) {
        addWand(look->icon);
        return true;
    }
    if (look->icon)
        addChildAt(Sprite::createWithFrame(look->icon), size.at(kCaptionLine))->setAnchorPoint(kAnchorBottom);
    else
        newGameAnimation_ = addChildAt(createEffect(kGameAnimationNewGame), size.at({0.5f, 0.63f}));
    addChildAt(boldLabel(look->caption, 32, 140), size.at(kCaptionLine))->setAnchorPoint(kAnchorTop);
    return true;
}

void BottomItemSprite::addWand(const char* frame)
{
    const Size size = getContentSize();
    addChildAt(Sprite::createWithFrame(frame), size.at({0.5f, 0.07f}))->setAnchorPoint(kAnchorBottom);
    magicNum_ =
        addChildAt(QVLabelSpriteFrame::create("B", "CommonResources/magicNum/"), size.at({1, 1}) - resPoint({30, 25}));
    // The label starts with a placeholder, so the real count and its scale are set at once.
    updateMagicNum();
}

void BottomItemSprite::updateMagicNum()
{
    if (!magicNum_)
        return;
    const int wands = gameUser()->getPropNumber(kPropMagicStick);
    magicNum_->setString(wands < 1 ? "B" : std::to_string(wands));
    // The width has to be read after the new text is set. A count 52 wide is scaled to 0.5, while
    // one of 26 or less keeps its full size.
    magicNum_->setScale(std::min(1.0f, kWidestCount / magicNum_->getContentSize().width));
}

void BottomItemSprite::startAction()
{
    // The flag changes only if there is an animation, and a repeated call does not restart the
    // loop.
    if (newGameAnimation_ && !std::exchange(isCalling_, true))
        newGameAnimation_->play("idle", true);
}

void BottomItemSprite::stopAction()
{
    // The closing animation plays only after a call for attention, so stopping an idle button
    // changes nothing.
    if (newGameAnimation_ && std::exchange(isCalling_, false))
        newGameAnimation_->play("idle_stop");
}

void BottomItemSprite::showRedPointSprite()
{
    if (!redPoint_)
        redPoint_ = addChildAt(Sprite::createWithFrame("CommonResources/New.png"), getContentSize().at({0.7f, 0.8f}));
}

void BottomItemSprite::setItemEnabled(bool enabled)
{
    setEnabled(enabled);
    setOpacity(enabled ? 255 : kDisabledOpacity);
}

void BottomItemSprite::selected()
{
    MenuItemSprite::selected();
    setOpacity(kPressedOpacity);
}

void BottomItemSprite::unselected()
{
    MenuItemSprite::unselected();
    setOpacity(255);
}
