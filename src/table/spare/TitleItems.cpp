/*
 * Builds the title button and the chooser's rows from label and picture nodes; texts come from
 * keys such as "Title_3". An unearned row is an ordinary row with a shade on top.
 */
#include "table/spare/TitleItems.h"

#include "common_ui/Buttons.h"
#include "profile/GameUser.h"

bool TitleItem::init(MenuCallback callback)
{
    label_ = boldLabel("", 40, 300);
    return QVMenuItemNormalSprite::init(buttonFace("NewGameTopLayer/titleBtn.png", label_), std::move(callback));
}

void TitleItem::showTitle(int title)
{
    label_->setLabelString(format("Title_%d", title));
}

bool TitleBtnItem::init(int title, MenuCallback callback)
{
    title_ = title;
    Node* face = Node::create(kSize);
    mark_ = face->addChildAt(Sprite::createWithFrame("NewGameTopLayer/selectBg.png"), kSize.center());
    mark_->addChildAt(Sprite::createWithFrame("NewGameTopLayer/right.png"), mark_->getContentSize().at({0.92f, 0.5f}));
    // Needs `mark_`, so it comes after the mark is made; a new row starts unmarked.
    setChosen(false);
    face->addChildAt(plainLabel(format("LV.%d", GameUser::getLevelOfTitleId(title)), 30, 110, {255, 226, 120}),
                     kSize.at({0.15f, 0.5f}));
    face->addChildAt(boldLabel(format("Title_%d", title), 36, 250), kSize.at({0.57f, 0.5f}));
    face->addChildAt(Sprite::createWithFrame("NewGameTopLayer/line.png"), kSize.at(kAnchorBottom));
    return MenuItemSprite::init(face, nullptr, nullptr, std::move(callback));
}

bool TitleGrayItem::init(int title)
{
    // The full row is built first, so that the shade added next lies over its texts. Disabling
    // then keeps it from being pressed.
    TitleBtnItem::init(title, nullptr);
    addChild(ColorLayer::create(kBlack.withAlpha(180), kSize));
    setEnabled(false);
    return true;
}
