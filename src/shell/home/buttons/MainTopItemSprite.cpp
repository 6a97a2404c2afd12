/*
 * Builds a menu button on an empty 127 by 127 node, which shrinks to 0.96 while pressed and
 * returns to full size afterwards.
 */
#include "shell/home/buttons/MainTopItemSprite.h"

#include "toolkit/core/resolution/QVRes.h"

bool MainTopItemSprite::init(MainTopItem kind, MenuCallback callback)
{
    kind_ = kind;
    return MenuItemSprite::init(Node::create(resSize({127, 127})), nullptr, nullptr, std::move(callback));
}

void MainTopItemSprite::selected()
{
    MenuItemSprite::selected();
    setScale(0.96f);
}

void MainTopItemSprite::unselected()
{
    MenuItemSprite::unselected();
    setScale(1);
}
