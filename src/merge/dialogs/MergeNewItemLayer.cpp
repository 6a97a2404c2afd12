/*
 * Pays, builds and plays the merge game's announcement. settleWithBoard runs before anything is
 * built, because the headings and the bonus row read the layer type and the totals that it sets.
 * showInNode plays the entrance, at whose end isReady_ lets a tap through to dismiss; that sends
 * the item and the bonuses off and ends the layer by a timer of its own. The profile is paid from
 * the start, so the flights bring no money, just the report of the item and the notice of changed
 * gold.
 */
#include "merge/dialogs/MergeNewItemLayer.h"

#include "common_ui/Buttons.h"
#include "common_ui/Effects.h"
#include "merge/pieces/MergeBonusNode.h"
#include "merge/pieces/MergeItemSprite.h"
#include "platform/Notifications.h"
#include "platform/QVFirebaseHelper.h"
#include "profile/DataSource.h"
#include "profile/features/merge/MergeGameData.h"
#include "toolkit/core/language/QVLocalizedString.h"
#include "toolkit/core/resolution/QVRes.h"
#include "toolkit/widgets/QVLabelBMFont.h"

namespace {

/// By layer type.
struct Headings {
    const char* title;
    const char* description;
};
// Indexed by MergeNewItemLayerType, so the rows keep the order of that enum. A null description
// leaves the words out.
constexpr Headings kHeadings[] = {
    {"Merge_NewItem", nullptr},
    {"Merge_complete_Tilte", "Merge_ClaimFish_Des"},
    {"Merge_End_Tilte", "Merge_End_Des"},
};

constexpr char kFont[] = "GameText/GameTextY60";
constexpr float kHeroDepth = 410;
constexpr float kBonusDepth = 690;
constexpr float kBonusDepthAlone = kBonusDepth - 130;
constexpr float kPreviewScale = 3;
constexpr float kFadeSeconds = 0.3f;
// Outlasts both flights: the item takes 0.4 + 0.02 seconds, and the second bonus waits 0.1 and
// flies 0.3.
constexpr float kLeaveSeconds = 0.52f;

}  // namespace

bool MergeNewItemLayer::init(MergeItemTypes type)
{
    loadResources();
    if (!QVAlertLayer::init())
        return false;
    itemType_ = type;
    settleWithBoard();
    addHeadings();
    addPreview();
    addBonusRow();
    addTapLabel();
    if (type != kMergeItemNone)
        QVFirebaseHelper::firebaseEvents("MergeLevel", format("Level_%d", type));
    return true;
}

void MergeNewItemLayer::loadResources()
{
    addSpriteFramesWithFile(kMergeNewItemSheet);
    addSpriteFramesWithFile(kMergeLayerSheet);
}

Size MergeNewItemLayer::alertLayerBackgroundContentSize()
{
    return {windowSize().width, resNumber(871)};
}

// Paying. Each availability check moves the saved game on by a step, so the order of these calls matters.

void MergeNewItemLayer::settleWithBoard()
{
    MergeGameData* data = gameUser()->getMergeGameData();
    // Asked in every case, as the call itself moves the saved game on; a finished chain makes no
    // use of the answer.
    const bool isAvailable = gameUser()->checkMergeGameAvaiable();
    // Where neither branch applies, nothing is paid and the layer stays an announcement of a new
    // item.
    if (itemType_ >= kMergeItemBase10) {
        layerType_ = kMergeNewItemLayerChainComplete;
        checkAllBonus();
    } else if (isAvailable && data->checkClaimRemainBonus() && data->getMergeGameStatus() == kMergeGameStatusTimeUp) {
        layerType_ = kMergeNewItemLayerEventOver;
        checkAllBonus();
        // Cleared only after checkAllBonus has added up the items; the check that follows then
        // moves the emptied game on once more.
        data->clearAllMergeItems();
        gameUser()->checkMergeGameAvaiable();
    }
}

void MergeNewItemLayer::checkAllBonus()
{
    // Gold goes to the coins, and whatever is not gold to the wands. The totals stay for the bonus
    // row, so a second run would pay the first sum again.
    for (const auto& [index, item] : gameUser()->getMergeGameData()->getAllMergeItemsDic())
        (item->isGold() ? coinTotal_ : wandTotal_) += MergeGameData::getForceClaimBonusItems(item->getMergeItemTypes());
    gameUser()->addGoldCoinsNum(coinTotal_);
    gameUser()->addPropNumber(kPropMagicStick, wandTotal_);
}

// Building

void MergeNewItemLayer::addHeadings()
{
    const Headings& keys = kHeadings[layerType_];
    Sprite* ribbon = bgNode_->addChildAt(Sprite::createWithFrame("MergeNewItemLayer/ribbon.png"),
                                         visibleSize_.at(kAnchorTop) + resPoint({0, 16}, {0, 60}));
    auto* title = QVLabelBMFont::createWithBMFontFitLanguage(kFont, localized(keys.title));
    if (ribbon->addChildAt(title, ribbon->getContentSize().at({0.5f, 0.59f})))
        title->setFitMaxWidth(resNumber(460));
    if (!keys.description)
        return;
    auto* words = QVLabelBMFont::createWithBMFontFitLanguage(kFont, localized(keys.description), Align::center, 540);
    if (bgNode_->addChildAt(words, belowTop(visibleSize_, 140), 1))
        words->setScale(0.75f);
}

void MergeNewItemLayer::addPreview()
{
    if (itemType_ == kMergeItemNone)
        return;
    // Stands on the layer, not on bgNode_, which dismiss fades out; hence the conversion to world
    // space.
    preview_ = addChildAt(MergeItemSprite::create(MergeItemData::create(0, 0, itemType_)),
                          bgNode_->convertToWorldSpace(belowTop(visibleSize_, kHeroDepth)), 2);
    // The picture's number is one above the type: type 4 shows base_5.png.
    preview_->setCloseUp(format("MergeNewItemLayer/base_%d.png", itemType_ + 1));
    preview_->setIconScale(1);
    preview_->setTargetScale(kPreviewScale);
    preview_->setScale(0);
}

void MergeNewItemLayer::addBonusRow()
{
    if (coinTotal_ > 0)
        bonuses_.push_back(MergeBonusNode::create(kMergeBonusGold, coinTotal_));
    if (wandTotal_ > 0)
        bonuses_.push_back(MergeBonusNode::create(kMergeBonusMagic, wandTotal_));
    // With no item to show, what was collected takes its place in the middle.
    const float depth = itemType_ == kMergeItemNone ? kBonusDepthAlone : kBonusDepth;
    bgNode_->addChildAt(rowOf({bonuses_.begin(), bonuses_.end()}, 50), belowTop(visibleSize_, depth));
    for (Node* bonus : bonuses_)
        bonus->setScale(0);
}

void MergeNewItemLayer::addTapLabel()
{
    tapLabel_ = bgNode_->addChildAt(rowOf({boldLabel("PuzzleLayer_Tap_Continue", 52, 680)}),
                                    visibleSize_.at(kAnchorBottom) - resPoint({0, 22}, {0, 80}));
    tapLabel_->setOpacity(230);
    tapLabel_->setScale(0);
}

// Coming

void MergeNewItemLayer::showInNode(Node* node)
{
    if (isBusy() || !node)
        return;
    showFireFlower();
    QVAlertLayer::showInNode(node);
    runAfter(0.2f, [this] { showAllBonusAction(); });
    runAfter(0.3f, [this] {
        if (preview_)
            preview_->showLightAnimation();
        // Taps count from 0.3 + 0.2 + 0.4 = 0.9 seconds after the call, when the label has grown
        // to full size.
        tapLabel_->runAction(sequence(delay(0.2f), backOut(scaleTo(0.4f, 1)), call([this] { askForTap(); })));
    });
}

void MergeNewItemLayer::showFireFlower()
{
    addChildAt(passingEffect(kMapAnimationMiniGameFlower), windowCenter() + Point{0, 10}, 3);
}

void MergeNewItemLayer::showAllBonusAction()
{
    for (int i = 0; i < std::ssize(bonuses_); ++i)
        bonuses_[i]->showLightAnimation(0.15f * i);
}

void MergeNewItemLayer::askForTap()
{
    isReady_ = true;
    tapLabel_->runAction(repeatForever(pulse(0.9f, 0.8f, 0.8f, 1.03f)));
}

// Going

bool MergeNewItemLayer::onTouchBegan(const Touch&)
{
    // The same test as in dismiss, made here so that an ignored tap plays no sound.
    if (isReady_ && !isBusy()) {
        playSoundEffect(kSoundEffectButton);
        dismiss();
    }
    return true;
}

void MergeNewItemLayer::dismiss()
{
    if (!isReady_ || isBusy())
        return;
    isDismissing_ = true;
    shadowLayer_->runAction(fadeOut(kFadeSeconds));
    bgNode_->runAction(fadeOut(kFadeSeconds));
    startNewItemAction(askTargetPos(itemType_));
    flyBonusesAway();
    runAfter(kLeaveSeconds, [this] { didDismissActionDone(); });
}

void MergeNewItemLayer::startNewItemAction(Point target)
{
    if (!preview_)
        return;
    const auto arrive = [this] {
        reportMenuItem(itemType_);
        playSoundEffect(kSoundEffectFeedGold);
    };
    // The member is cleared as the node starts a flight that ends in its removal. The report goes
    // out after 0.4 seconds, while the layer is still there.
    std::exchange(preview_, nullptr)
        ->runAction(sequence(spawn(backIn(moveTo(0.4f, target)), scaleTo(0.4f, 0.3f)), call(arrive), delay(0.02f),
                             removeSelf()));
}

void MergeNewItemLayer::flyBonusesAway()
{
    const float top = windowSize().height;
    const auto arrive = [this] {
        if (coinTotal_ > 0)
            notifications().post(kGoldDidChanged);
    };
    float wait = 0;
    for (Node* bonus : std::exchange(bonuses_, {})) {
        // The flight is set in the row's own space, so window points are converted first. From a
        // height of 400 in a window 1000 high, the path bends by way of 700 to the top left
        // corner.
        const auto inRow = [row = bonus->getParent()](Point point) { return row->convertToNodeSpace(point); };
        const float halfWay = (bonus->getWorldPosition().y + top) / 2;
        Action* flight = bezierTo(kFadeSeconds, inRow({180, halfWay}), inRow({90, top}), inRow({0, top}));
        bonus->runAction(
            sequence(delay(wait), spawn(sineIn(flight), scaleTo(kFadeSeconds, 0.2f)), call(arrive), removeSelf()));
        wait += 0.1f;
    }
}
