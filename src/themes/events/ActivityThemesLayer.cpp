/*
 * Lists the event sets in a scroll layer and runs the dialogs that follow from a row. A tap opens
 * the set's view as a child, with this layer as its delegate. If the view reports a purchase when
 * it closes, the rows are refreshed and an announcement for that set opens. When that closes in
 * turn, the list either stays or closes too. `isAnnouncing_` and the view's tag keep a second
 * dialog from opening meanwhile.
 */
#include "themes/events/ActivityThemesLayer.h"

#include "common_ui/Buttons.h"
#include "common_ui/PagePicture.h"
#include "daily/missions/NewThemesLayer.h"
#include "profile/DataSource.h"
#include "themes/events/ActivityThemesCellItem.h"
#include "themes/events/ActivityThemesViewLayer.h"
#include "themes/shop/ThemeShop.h"
#include "toolkit/core/QVGameCommon.h"
#include "toolkit/core/resolution/QVRes.h"
#include "toolkit/widgets/QVIgnoreMoveMenu.h"
#include "toolkit/widgets/scroll/QVInfiniteScrollLayer.h"

namespace {

/// The top of the page's title band, which shows only behind a cut-out.
constexpr float kSpareBand = 62.5f;
constexpr float kBandHeight = 72;
constexpr float kRowGap = 24;
constexpr float kTopMargin = 28;
constexpr float kTailSpace = 100;
// Used twice, for the menu inside a cell and for the item inside that menu; `refreshRow` finds the
// item through both.
constexpr int kPartTag = 1;

}  // namespace

bool ActivityThemesLayer::init(bool fromTable)
{
    fromTable_ = fromTable;
    loadResources();
    if (!QVAlertLayer::init())
        return false;
    // Moves the title, the close button and the list down on screens with a cut-out.
    const float headroom = QVGameCommon::getiPhoneXFringeHeight() > 0 ? kSpareBand : 0;
    addPage(headroom);
    addList(headroom);
    return true;
}

std::vector<DailyMissionType> ActivityThemesLayer::listEvents()
{
    const DailyMissionType running = gameUser()->getDailyMissionType();
    std::vector<DailyMissionType> events;
    for (int number = kDailyMissionFatherDay; number <= kDailyMissionMotherDay; ++number) {
        const auto event = static_cast<DailyMissionType>(number);
        // With the third event running the order is third, first, second, fourth and so on. If the
        // running type is outside the range, the plain order stays.
        events.insert(event == running ? events.begin() : events.end(), event);
    }
    return events;
}

void ActivityThemesLayer::addPage(float headroom)
{
    // Without a cut-out the picture is 62.5 higher than the screen, which leaves its spare band
    // out of view; with one it is exactly as high as the screen.
    bgNode_->addChild(pagePicture(visibleSize_.height + kSpareBand - headroom), -1);

    const Size belowCutOut{visibleSize_.width, visibleSize_.height - headroom};
    bgNode_->addChildAt(titleLabel("bottomLayer_btn_Themes"), belowTop(belowCutOut, 59));
    menu_->addChild(closeButton(belowCutOut, [this] { closItemAction(); }));
}

void ActivityThemesLayer::addList(float headroom)
{
    constexpr Size kRow = ActivityThemesCellItem::kSize;
    const std::vector<DailyMissionType> events = listEvents();
    // Cells are made without knowing their row, so the event given here is a placeholder until
    // `refreshRow` sets the real one.
    const auto makeRow = [this, kRow] {
        // Asks the row for its event at the time of the tap, since a reused row may have changed
        // events after it was made.
        const auto tapped = [this](MenuItem* row) { ItemAction(static_cast<ActivityThemesCellItem*>(row)); };
        Node* cell = Node::create(kRow);
        cell->addChild(QVIgnoreMoveMenu::createClipped(), 0, kPartTag)
            ->addChildAt(ActivityThemesCellItem::create(kDailyMissionFatherDay, tapped), kRow.center(), 0, kPartTag);
        return cell;
    };
    // Keeps its own copy of the events, because the list calls this after `addList` has returned.
    const auto refreshRow = [events](int index, Node* cell, bool) {
        cell->getChildByTag(kPartTag)->getChildByTag<ActivityThemesCellItem>(kPartTag)->refreshWithType(events[index]);
    };

    auto* list = QVInfiniteScrollLayer::create({visibleSize_.width, visibleSize_.height - kBandHeight - headroom});
    list->setClipToBounds(true);
    list->setTouchEnabled(true);
    list->setBufferRows(0);
    list->setTailSpace(kTailSpace);
    list->setData(std::ssize(events), makeRow, kRow.width, kRow.height, 0, kRowGap, refreshRow, 1, kTopMargin);
    list_ = bgNode_->addChild(list);
}

void ActivityThemesLayer::ItemAction(ActivityThemesCellItem* row)
{
    playSoundEffect(kSoundEffectButton);
    row->HiddenNew();
    showView(row->getCellType());
}

void ActivityThemesLayer::showView(DailyMissionType type)
{
    // One dialog at a time: nothing opens while the list is closing, an announcement is up or a
    // view is still attached.
    if (isDismissing_ || isAnnouncing_ || getChildByTag(ActivityThemesViewLayer::kTag))
        return;
    ActivityThemesViewLayer* view = ActivityThemesViewLayer::create(type, fromTable_);
    // No view is made for an event whose set has no background.
    if (!view)
        return;
    // Remembered for the announcement, which opens after the view has closed.
    selectedType_ = type;
    view->setDelegate(this);
    view->showInNode(this);
}

void ActivityThemesLayer::alertLayerDelegateDidDismiss(QVAlertLayer* dialog)
{
    if (const auto* view = dynamic_cast<ActivityThemesViewLayer*>(dialog); view && view->getDidBuy()) {
        // The bought set is now owned, so its row must lose the New mark and the discount badge.
        list_->reloadVisible();
        showAnnouncement();
    } else if (const auto* announcement = dynamic_cast<NewThemesLayer*>(dialog)) {
        // Cleared first, because `layerDismiss` does nothing while it is set.
        isAnnouncing_ = false;
        if (!announcement->getDidColse())
            layerDismiss();
    }
}

void ActivityThemesLayer::showAnnouncement()
{
    NewThemesLayer* announcement = isAnnouncing_ || isDismissing_ ? nullptr : NewThemesLayer::create(selectedType_);
    if (!announcement)
        return;
    // Set after creation succeeds; otherwise a failed announcement would block the list for good.
    isAnnouncing_ = true;
    announcement->setDelegate(this);
    announcement->showInNode(this);
}

void ActivityThemesLayer::layerDismiss()
{
    // While an announcement is up, the list waits for its dismissal.
    if (isBusy() || isAnnouncing_)
        return;
    if (auto* view = getChildByTag<ActivityThemesViewLayer>(ActivityThemesViewLayer::kTag))
        return view->layerDismiss();
    list_->runAction(fadeOut(0.4f));
    playSoundEffect(kSoundEffectButton);
    dismiss();
}

void ActivityThemesLayer::closItemAction()
{
    playSoundEffect(kSoundEffectButton);
    layerDismiss();
    reportMenuItem(kCodeClose);
}
