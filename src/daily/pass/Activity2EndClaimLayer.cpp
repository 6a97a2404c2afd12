/*
 * Shows the gold and wands left from an ended pass season and books them on the player as pending
 * changes. Both happen in init from the same two amounts, so the button has nothing to pay and
 * only dismisses.
 */
#include "daily/pass/Activity2EndClaimLayer.h"

#include "common_ui/Buttons.h"
#include "profile/DataSource.h"
#include "profile/features/pass/ActivityData2.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {
constexpr float kHeroWidth = 560;
}  // namespace

bool Activity2EndClaimLayer::init(ActivityType type)
{
    loadResources();
    // Checked before any booking, so a layer that fails to open credits nothing.
    if (type != kActivityPass || !QVAlertLayer::init())
        return false;
    const int gold = activityData()->getEndGoldNum();
    const int wands = activityData()->getEndMagicNum();
    if (gold > 0)
        gameUser()->addGolChangeNum(gold);
    if (wands > 0)
        gameUser()->addMagicChangeNum(wands);

    // Worn like the other season notices: a light title on the ruby band, then the season's picture.
    bgNode_->addChildAt(boldLabel("Pass_Title", 68, 500), belowTop(visibleSize_, 59), 2);
    Sprite* hero = Sprite::createWithFrame("Activity2EndClaimLayer/hero.png");
    // Fits the picture to a fixed width whatever its own size: art twice as wide as the target is
    // halved. The lower bound of 1 prevents a division by zero for an empty picture.
    hero->setScale(resNumber(kHeroWidth) / std::max(hero->getContentSize().width, 1.0f));
    hero->setAnchorPoint(kAnchorTop);
    bgNode_->addChildAt(hero, belowTop(visibleSize_, 140));
    bgNode_->addChildAt(paragraph("Pass_EndDes", 42, {600, 140}), belowTop(visibleSize_, 575));
    // An amount below 1 yields a null cell, so rowOf has to accept null among its nodes.
    bgNode_->addChildAt(rowOf({getAwardNode(kAwardGold, gold), getAwardNode(kAwardMagic, wands)}, resNumber(80)),
                        belowTop(visibleSize_, 785));
    menu_->addChildAt(textButton(kGreenButtonSmall, "OK", 66, [this] { dismiss(); }), belowTop(visibleSize_, 980));
    return true;
}

Node* Activity2EndClaimLayer::getAwardNode(AwardType type, int amount)
{
    if (amount < 1)
        return nullptr;
    const Size size = resSize({186, 217});
    Node* cell = Node::create(size);
    cell->addChildAt(Sprite::createWithFrame("Activity2EndClaimLayer/itmeBg.png"), size.center())->setScale(1.6f);
    const char* icon = type == kAwardMagic ? "Activity2EndClaimLayer/magic.png" : "Activity2EndClaimLayer/gold.png";
    cell->addChildAt(Sprite::createWithFrame(icon), belowTop(size, 80));
    cell->addChildAt(plainLabel(format("+%d", amount), 56, 150, {255, 252, 0}), belowTop(size, 172));
    return cell;
}
