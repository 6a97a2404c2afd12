/*
 * Shows the button with a dot and a number for the plays left. The number is read afresh from the
 * profile at each refresh and not kept here, so whoever changes it has to call checkRefreshView.
 * Dot and label are made when there are plays and removed when there are none.
 */
#include "merge/panel/MergePlayItemSprite.h"

#include "common_ui/Buttons.h"
#include "profile/DataSource.h"
#include "profile/features/merge/MergeGameData.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

int playsLeft()
{
    return gameUser()->getMergeGameData()->getMergePlayNum();
}

}  // namespace

bool MergePlayItemSprite::init(MenuCallback callback)
{
    if (!MenuItemSprite::init(buttonNode(), nullptr, nullptr, std::move(callback)))
        return false;
    checkRefreshView();
    baseScale_ = isTallLayout() ? 1 : 0.9f;
    setScale(baseScale_);
    return true;
}

Node* MergePlayItemSprite::buttonNode()
{
    return buttonFace(kGreenButtonMid, "Merge_Use", 68, "MergeLayer/btnMagic.png");
}

Point MergePlayItemSprite::getRedPointPos()
{
    return resPoint({10, 20});
}

void MergePlayItemSprite::checkRefreshView()
{
    if (playsLeft() > 0) {
        showRedPointSprite();
        showMagicNumLabel();
    } else {
        hiddenRedPointSprite();
        hiddenMagicNumLabel();
    }
    // Comes last, as a new label starts out empty and a removed one is skipped.
    updateMagicNum();
}

void MergePlayItemSprite::showRedPointSprite()
{
    if (!redPoint_)
        redPoint_ = addChildAt(Sprite::createWithFrame("MergeLayer/redPoint.png"), redPointPlace());
}

void MergePlayItemSprite::showMagicNumLabel()
{
    if (!countLabel_)
        countLabel_ = addChildAt(plainLabel("", 44, 50), redPointPlace() + Point{0, 1}, 1);
}

void MergePlayItemSprite::hiddenMagicNumLabel()
{
    removeAndClear(countLabel_);
}

void MergePlayItemSprite::updateMagicNum()
{
    if (countLabel_)
        countLabel_->setPlainText(std::to_string(playsLeft()));
}

void MergePlayItemSprite::selected()
{
    MenuItemSprite::selected();
    // Multiplies the layout's own scale, so a button shown at 0.9 is pressed relative to that
    // size.
    setScale(baseScale_ * QVMenuItemNormalSprite::kPressedScale);
}

void MergePlayItemSprite::unselected()
{
    MenuItemSprite::unselected();
    setScale(baseScale_);
}
