/*
 * Builds a captioned plate once in init, then lets showDan replace the emblem and name on it as
 * often as needed.
 */
#include "ranked/league/DanBox.h"

#include "common_ui/Buttons.h"
#include "ranked/RankedPictures.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

// Art pixels.
constexpr float kTextMiddle = 242;
constexpr float kTextWidth = 190;

}  // namespace

bool DanBox::init(const std::string& captionKey, bool isRecord)
{
    Sprite* plate = Sprite::createWithFrame("RankedMatchLayer/textBg.png");
    plate->setScale(1.6f);
    // The box takes the plate's size after scaling, and must do so before the children below are
    // placed by its centre and corner.
    setContentSize(plate->getScaledSize());
    setAnchorPoint(kAnchorCenter);
    addChildAt(plate, getContentCenter());
    addChildAt(headline(captionKey, 0.55f, kTextWidth), resPoint({kTextMiddle, 88}));
    if (isRecord)
        addChildAt(Sprite::createWithFrame("RankedMatchLayer/icon.png"), getContentSize().at({0.95f, 0.95f}))
            ->setRotation(22);
    return true;
}

void DanBox::showDan(int dan)
{
    // The old pair goes first, or the new emblem and name would lie on top of it.
    removeAndClear(icon_);
    removeAndClear(name_);
    icon_ = addChildAt(danIcon(dan, 144), resPoint({76, 66}));
    QVLabel* name = danName(dan, 38, kTextWidth);
    // This replaces the colour that danName gives.
    name->setColor(kTextColor);
    name_ = addChildAt(name, resPoint({kTextMiddle, 40}));
}
