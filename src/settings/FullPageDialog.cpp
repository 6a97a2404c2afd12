/*
 * Lays out a page that fills the screen, with a title, a close button and room for scrolling
 * lists. Screens with a cut-out and screens without one take different offsets, and initPage and
 * pageSize must agree on them or the content runs into the title bar.
 */
#include "settings/FullPageDialog.h"

#include "common_ui/Buttons.h"
#include "common_ui/PagePicture.h"
#include "toolkit/core/QVGameCommon.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

/// The top of the page's picture, which lies behind the screen's cut-out or else above the screen.
constexpr float kCutOutAllowance = 62.5f;
constexpr float kCutOutTitleShift = 52.5f;
constexpr float kTitleBarPixels = 116;

bool hasCutOut()
{
    return QVGameCommon::getiPhoneXFringeHeight() > 0;
}

}  // namespace

bool FullPageDialog::initPage(const std::string& titleKey, MenuCallback close)
{
    if (!QVAlertLayer::init())
        return false;

    bgNode_->addChild(pagePicture(visibleSize_.height + (hasCutOut() ? 0 : kCutOutAllowance)), -1);

    // Pretending the page is 52.5 shorter moves the title and the close button down by that much,
    // clear of the cut-out.
    const Size belowCutOut{visibleSize_.width, visibleSize_.height - (hasCutOut() ? kCutOutTitleShift : 0)};
    bgNode_->addChildAt(titleLabel(titleKey), belowTop(belowCutOut, 57));
    menu_->addChild(closeButton(belowCutOut, std::move(close)));
    return true;
}

Size FullPageDialog::pageSize() const
{
    return {visibleSize_.width,
            visibleSize_.height - resNumber(kTitleBarPixels) - (hasCutOut() ? kCutOutAllowance : 0)};
}

QVScrollLayer* FullPageDialog::addList(float height)
{
    QVScrollLayer* list = QVScrollLayer::createList({visibleSize_.width, height}, kQVScrollLayerStyleVertical);
    // Lets touches also reach what lies under the list.
    list->setSwallowTouches(false);
    return bgNode_->addChild(list, 2);
}

void FullPageDialog::setListHeight(QVScrollLayer* list, float contentHeight)
{
    const Size view = list->getBoundSize();
    // The content is never shorter than the view: 400 in a view of 900 becomes 900, and 1500 stays
    // 1500. The jump to the top comes last because it depends on this size.
    list->setContentSize({view.width, std::max(view.height, contentHeight)});
    list->scrollToTop();
}
