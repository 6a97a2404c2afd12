/*
 * Draws a plate with a coin near its left edge and the price in digits right of the middle.
 */
#include "themes/screen/GoldItem.h"

#include "common_ui/Buttons.h"

bool GoldItem::init(int price)
{
    setFrame("ThemesLayer/GlodBg_small.png");
    const Size size = getContentSize();
    addChildAt(Sprite::createWithFrame("ThemesLayer/Gold_small.png"), size.at({0.13f, 0.5f}));
    addChildAt(plainLabel(std::to_string(price), 38, 84), size.at({0.62f, 0.5f}));
    return true;
}
