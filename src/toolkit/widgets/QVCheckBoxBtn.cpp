/*
 * Builds a check box from a box, a tick that starts hidden and a caption, then hands the base an
 * empty node of their joint size to serve as the item's picture.
 */
#include "toolkit/widgets/QVCheckBoxBtn.h"

#include "toolkit/widgets/QVLabel.h"

namespace {

constexpr float kCaptionWidth = 420;
constexpr float kBigFontGain = 2;

}  // namespace

bool QVCheckBoxBtn::init(MenuCallback callback, const std::string& textKey, int fontSize)
{
    QVLabel* caption = QVLabel::createBoldFont(textKey, fontSize, false, fontSize + kBigFontGain);
    if (!caption)
        return false;
    caption->setLabelWidth(kCaptionWidth);
    caption->setAnchorPoint(kAnchorLeft);

    Sprite* box = Sprite::createWithFrame("CommonResources/checkBox_Bg.png");
    const Size boxSize = box->getContentSize();
    // A 40x40 box with a caption 200 wide gives 240x80: the box is centred at (20, 40) and the
    // caption starts at x 40.
    const Size size{boxSize.width + caption->getLabelContentSize().width, 2 * boxSize.height};
    addChildAt(box, {boxSize.width / 2, size.height / 2});
    tick_ = addChildAt(Sprite::createWithFrame("CommonResources/checkBox_draw.png"), box->getPosition());
    hiddenSelected();
    addChildAt(caption, {boxSize.width, size.height * 0.52f});
    return QVMenuItemNormalSprite::init(Node::create(size), std::move(callback));
}
