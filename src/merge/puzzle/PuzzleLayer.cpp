/*
 * Shows one page per picture in a horizontal list and reveals new chips in a loop. The loop
 * scrolls to the picture being collected, rebinds the visible cells and lets that page fly its
 * chips in. It then turns to the next page if the picture was completed and chips remain. Timers
 * join these steps, and isRevealing_ blocks the list, the buttons and closing until the loop ends.
 * Banner news is heard only between onEnter and onExit.
 */
#include "merge/puzzle/PuzzleLayer.h"

#include "common_ui/Buttons.h"
#include "merge/puzzle/PuzzleHelpLayer.h"
#include "merge/puzzle/PuzzleItemNode.h"
#include "platform/Notifications.h"
#include "platform/QVAdController.h"
#include "platform/QVFirebaseHelper.h"
#include "profile/DataSource.h"
#include "toolkit/core/QVGameCommon.h"
#include "toolkit/core/resolution/QVRes.h"
#include "toolkit/widgets/scroll/QVInfiniteScrollLayer.h"

namespace {

constexpr float kPageTurnSeconds = 0.5f;

/// How far the top of the screen keeps clear of a cut-out.
float topOffset()
{
    return QVGameCommon::getiPhoneXFringeHeight() > 0 ? resNumber(74) : 0;
}

float bannerHeight()
{
    return QVAdController::isDisplayingBannerAd() ? QVAdController::getBannerAdHeight() : 0;
}

}  // namespace

bool PuzzleLayer::init()
{
    // Must come before any page is made, because a page needs the collection's sheet.
    loadResources();
    if (!QVAlertLayer::init())
        return false;
    data_ = gameUser()->getPuzzleLayerData();
    layerAnimation_ = kQVAlertAnimationFromLeft;
    addTopBar();
    addShelf();
    addList();
    // Last of the building steps: it fills list_ and reads data_, so both must exist by now.
    showScorllItems();
    QVFirebaseHelper::firebaseEvents("PuzzleLayer", "display");
    return true;
}

void PuzzleLayer::addTopBar()
{
    const Size window = windowSize();
    const float y = window.height - resNumber(54, 64) - topOffset();
    // The picture reaches far enough up to stay behind a cut-out.
    Sprite* band = Sprite::create("AlertLayer/PuzzleLayer/topBg.png");
    band->setAnchorPoint(kAnchorBottom);
    bgNode_->addChildAt(band, onScreen({window.width / 2, y - resNumber(82)}));
    bgNode_->addChildAt(titleLabel("PuzzleLayer_Title"), onScreen({window.width / 2, y}));

    const float margin = resNumber(57);
    menu_->addChildAt(pictureButton("PuzzleLayer/close.png", [this] { closItemAction(); }),
                      onScreen({window.width - margin, y}));
    menu_->addChildAt(pictureButton("PuzzleLayer/help.png", [this] { helpItemAction(); }), onScreen({margin, y}));
}

void PuzzleLayer::addList()
{
    const Size page = resSize(PuzzleItemNode::kPageSize);
    const float top = windowCenter().y + resNumber(540, 560) - topOffset();
    // At order 10 the pages pass in front of the bottom strip (9) and behind the book and the
    // flower (11).
    list_ = bgNode_->addChildAt(QVInfiniteScrollLayer::create(page), onScreen({0, top - page.height}), 10);
    list_->setBounces(kQVScrollLayerBouncesHalf);
    list_->setSwallowTouches(false);
    list_->setClipToBounds(true);
    list_->setBufferRows(1);
}

void PuzzleLayer::addShelf()
{
    // Noted together with the lift below, so that changeToAdUI knows whether the shelf already
    // stands clear of a banner.
    hasBannerRoom_ = QVAdController::isDisplayingBannerAd();
    const auto stand = [this](const std::string& file, Point anchor, float lift, int zOrder) {
        Sprite* picture = Sprite::create("AlertLayer/PuzzleLayer/" + file);
        picture->setAnchorPoint(anchor);
        // The anchor serves twice: as the picture's own fixed point and as the matching point of
        // the window, so a bottom-right picture lands in the bottom-right corner.
        const Point place = windowSize().at(anchor) + Point{0, bannerHeight() + resNumber(lift)};
        shelf_.push_back(bgNode_->addChildAt(picture, onScreen(place), zOrder));
    };
    stand("bottomBg.png", kAnchorBottom, 0, 9);
    stand("book.png", kAnchorBottomLeft, 56, 11);
    stand("flower.png", kAnchorBottomRight, 56, 11);
}

void PuzzleLayer::onEnter()
{
    QVAlertLayer::onEnter();
    for (const char* news : {kNotificationWillShowBannerAd, kNotificationWillDismissBannerAd})
        observe(news, [this] { changeToAdUI(); });
}

void PuzzleLayer::onExit()
{
    stopObserving();
    QVAlertLayer::onExit();
}

void PuzzleLayer::changeToAdUI()
{
    // The exchange returns the old flag while setting it, so the shelf moves at most once; later
    // news of either kind leaves it where it is.
    if (std::exchange(hasBannerRoom_, true))
        return;
    for (Node* thing : shelf_)
        thing->runAction(moveBy(0.5f, {0, bannerHeight()}));
}

// The pages

void PuzzleLayer::showScorllItems()
{
    const Size page = resSize(PuzzleItemNode::kPageSize);
    // Runs whenever a cell is given an index. Indexes count from 0 and pictures from 1: with a
    // collect id of 3, the cell at index 3 shows picture 4 and becomes collectPage_.
    const auto refresh = [this](int index, Node* cell, bool) {
        auto* node = static_cast<PuzzleItemNode*>(cell);
        node->refreshForIndex(index + 1);
        if (index == data_->getCollectPictureId())
            collectPage_ = node;
    };
    // Picture 1 is only a starting value for a new cell; refresh gives it the real one.
    list_->setData(
        kPuzzlePictureCount, [] { return PuzzleItemNode::create(1); }, page.width, page.height, 0, 0, refresh, 1, 0,
        kQVInfiniteScrollHorizontal);
    checkCollectPuzzleNode(true);
}

void PuzzleLayer::checkCollectPuzzleNode(bool jump)
{
    // Once every picture is complete the id is past the last page, so the last page is shown. No
    // cell matches the id then, and scrollLayerMoveDone stops early.
    const int page = std::min(data_->getCollectPictureId(), kPuzzlePictureCount - 1);
    if (jump) {
        list_->jumpToIndex(page);
        return scrollLayerMoveDone();
    }
    // Content moves left to show later pages: at a width of 768, page 2 lies at -1536. The timer
    // lasts as long as the scroll, so chips start only once the page has arrived.
    list_->setContentOffset({-page * list_->getBoundSize().width, 0}, kPageTurnSeconds);
    runAfter(kPageTurnSeconds, [this] { scrollLayerMoveDone(); });
}

void PuzzleLayer::scrollLayerMoveDone()
{
    // Cells are reused, so the old pointer may by now show another picture. The reload runs
    // refresh again, which sets it anew if the page is in view.
    collectPage_ = nullptr;
    list_->reloadVisible();
    if (!collectPage_)
        return setRevealing(false);
    // Read before the chips are settled, to tell later whether they completed the picture: 3
    // before and 4 after turns the page, 3 and 3 ends the loop.
    const int completeBefore = data_->getCollectPictureId();
    const float seconds = collectPage_->checkTempChip();
    setRevealing(seconds > 0);
    runAfter(seconds, [this, completeBefore] {
        // Chips of a later picture wait until this one is complete; turning on for them would never end.
        if (data_->getTempAllChipNum() > 0 && data_->getCollectPictureId() > completeBefore)
            return checkCollectPuzzleNode(false);
        setRevealing(false);
        if (!data_->getDidShowHelp())
            showPuzzleHelpLayer();
    });
}

void PuzzleLayer::setRevealing(bool revealing)
{
    // While the loop turns to a further page this stays true, so the player can't scroll away
    // between two pictures.
    isRevealing_ = revealing;
    list_->setTouchEnabled(!revealing);
}

// Buttons

void PuzzleLayer::dismiss()
{
    // An open help layer takes the request first, even during a reveal; the collection itself
    // closes only on a later one.
    if (auto* help = getChildByTag<PuzzleHelpLayer>(PuzzleHelpLayer::kTag))
        help->dismiss();
    else if (!isRevealing_)
        QVAlertLayer::dismiss();
}

void PuzzleLayer::closItemAction()
{
    // Checked before the sound, so that an ignored press stays silent.
    if (isRevealing_)
        return;
    playSoundEffect(kSoundEffectButton);
    dismiss();
}

void PuzzleLayer::helpItemAction()
{
    if (isRevealing_)
        return;
    playSoundEffect(kSoundEffectButton);
    showPuzzleHelpLayer();
}

void PuzzleLayer::showPuzzleHelpLayer()
{
    if (getChildByTag(PuzzleHelpLayer::kTag))
        return;
    // Set on both ways here, the button and the first visit, so help that was opened by hand
    // doesn't open by itself later.
    data_->setDidShowHelp(true);
    PuzzleHelpLayer::create()->showInNode(this);
}
