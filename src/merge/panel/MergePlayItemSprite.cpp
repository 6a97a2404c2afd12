#include "merge/panel/MergePlayItemSprite.h"

#include "common_ui/Buttons.h"
#include "profile/DataSource.h"
#include "profile/features/merge/MergeGameData.h"
#include "toolkit/core/resolution/QVRes.h"

bool MergePlayItemSprite::init(MenuCallback callback)
{
    Node* face = buttonFace(kGreenButtonMid, "Merge_Use", 68, "MergeLayer/btnMagic.png");
    if (!MenuItemSprite::init(face, nullptr, nullptr, std::move(callback)))
        return false;
    showRedPointSprite();
    checkRefreshView();
    baseScale_ = isTallLayout() ? 1 : 0.9f;
    setScale(baseScale_);
    return true;
}

void MergePlayItemSprite::showRedPointSprite()
{
    redPoint_ = addChildAt(Sprite::createWithFrame("MergeLayer/redPoint.png"),
                           getContentSize().at(kAnchorTopRight) - resPoint({10, 20}));
    countLabel_ = redPoint_->addChildAt(plainLabel("", 44, 50), redPoint_->getContentSize().at({0.5f, 0.53f}));
}

void MergePlayItemSprite::checkRefreshView()
{
    const int plays = gameUser()->getMergeGameData()->getMergePlayNum();
    redPoint_->setVisible(plays > 0);
    countLabel_->setPlainText(std::to_string(plays));
}

void MergePlayItemSprite::selected()
{
    MenuItemSprite::selected();
    setScale(baseScale_ * QVMenuItemNormalSprite::kPressedScale);
}

void MergePlayItemSprite::unselected()
{
    MenuItemSprite::unselected();
    setScale(baseScale_);
}
