/*
 * Builds a home button from a picture and, for the first three types, a label beneath it. A press
 * shows as dimming through the overrides below, and a red dot can be put on and taken off.
 */
#include "shell/home/buttons/HomeItemSprite.h"

#include "toolkit/core/resolution/QVRes.h"
#include "toolkit/widgets/QVLabel.h"

namespace {

/// By type, from the first; the later types have none.
constexpr const char* kLabelKeys[] = {"bottomLayer_btn_NewGame", "bottomLayer_btn_Set", "bottomLayer_btn_Themes"};

}  // namespace

bool HomeItemSprite::init(HomeItemSpriteType type, MenuCallback callback)
{
    // Keeps the index into kLabelKeys from going below 0; the check on kHomeItemBare keeps it from
    // passing the end. Themes, 3, gives index 2, the last.
    if (type < kHomeItemNewGame || type > kHomeItemBare2)
        return false;
    const Size size = resSize({135, 105});
    Node* body = Node::create(size);
    body->addChildAt(Sprite::createWithFrame("HomeLayer/missionIcon.png"), size.at({0.5f, 0.63f}))->setScale(0.7f);
    if (type < kHomeItemBare) {
        QVLabel* label = QVLabel::createBoldFont(kLabelKeys[type - kHomeItemNewGame], 24);
        label->setLabelWidth(135);
        body->addChildAt(label, size.at({0.5f, 0.3f}))->setAnchorPoint(kAnchorTop);
    }
    setSelectedChange(kItemsSelectedChangeNone);
    return QVMenuItemNormalSprite::init(body, std::move(callback));
}

void HomeItemSprite::showRedPointSprite()
{
    // Calling this twice adds one dot, and hiding it clears the pointer so that it can come back.
    if (!redPoint_)
        redPoint_ = addChildAt(Sprite::createWithFrame("CommonResources/New.png"), getContentSize().at({0.78f, 0.9f}));
}

void HomeItemSprite::selected()
{
    QVMenuItemNormalSprite::selected();
    setOpacity(127);
}

void HomeItemSprite::unselected()
{
    QVMenuItemNormalSprite::unselected();
    setOpacity(255);
}
