/*
 * Builds a scrolling wall of cups, twelve to a year, and turns a tap on a cup into a month for
 * roomDelegate_. The list is made first, then filled with year blocks, then scrolled to the wanted
 * year, because each step reads what the one before left in list_, newestYear_ and yearBlocks_.
 * Scrolling only shows or hides blocks that already exist. The profile's cup flags are read while
 * the cups are made and changed after that.
 */
#include "daily/challenge/TrophyRoomLayer.h"

#include "common_ui/Buttons.h"
#include "common_ui/HintSprite.h"
#include "daily/challenge/ChallengePage.h"
#include "daily/challenge/RoomCupItem.h"
#include "platform/QVFirebaseHelper.h"
#include "profile/DataSource.h"
#include "toolkit/core/resolution/QVRes.h"
#include "toolkit/widgets/QVIgnoreMoveMenu.h"

namespace {

constexpr char kCategory[] = "TrophyRoomLayer";
constexpr int kMostYears = 6;
constexpr int kQuarters = 4;
constexpr int kMonthsInQuarter = 3;

// Art pixels.
constexpr float kTitleHeight = 130;
constexpr float kQuarterHeight = 276;
// This gives 130 + 4 * 276 = 1234 art pixels a year, so six years and the bottom space take 7504.
constexpr float kYearHeight = kTitleHeight + kQuarters * kQuarterHeight;
constexpr float kBottomSpace = 100;

/// For months that earned their cup before cups were recorded.
void recordCup(DailyChallengeData& data, int year, int month)
{
    const int solved = data.getPassNumOfDate(year, month);
    for (int milestone : {DailyChallengeData::kDaysForBronze, DailyChallengeData::kDaysForSilver,
                          DailyChallengeData::getMonthAllDayNum(year, month)}) {
        // A month that has reached several milestones records each of them, and one below them all
        // records nothing.
        if (solved >= milestone)
            data.setCupLevelOfPassNum(year, month, milestone);
    }
}

Node* getTitleNode(int year)
{
    Node* title = Node::create();
    title->addChild(Sprite::createWithFrame("TrophyRoomLayer/cupTitle.png"))->setScale(1.6f);
    title->addChildAt(plainLabel(std::to_string(year), 50, 0, kChallengeGold), resPoint({0, 9}));
    return title;
}

}  // namespace

bool TrophyRoomLayer::init(TrophyRoomType type, int year)
{
    loadResources();
    data_ = gameUser()->getDailyChallengeData();
    if (!data_ || !QVAlertLayer::init())
        return false;
    type_ = type;
    addChallengePage(bgNode_, menu_, "TrophyRoomLayer_Title_TrophyRoom", [this] {
        playSoundEffect(kSoundEffectButton);
        dismiss();
    });
    showDefaultNode();
    showCupScorllItems();
    showNowYearCupNode(year);
    data_->setHaveNewCup(false);
    // Set only after the shelves are built: showYearCupItme reads this flag, and setting it
    // earlier would skip recordCup for the cups being made.
    data_->setFirstShowCup(true);
    return true;
}

void TrophyRoomLayer::showDefaultNode()
{
    const Size view{visibleSize_.width, challengePageHeight()};
    list_ = bgNode_->addChild(QVScrollLayer::createList(view, kQVScrollLayerStyleVertical), 2);
    list_->setDelegate(this);
}

void TrophyRoomLayer::showCupScorllItems()
{
    newestYear_ = challengeToday()->getYear();
    const int years = std::min(kMostYears, newestYear_ - kFirstChallengeYear + 1);
    const Size view = list_->getBoundSize();
    // The blocks are laid from the top down. Taking at least the view's height keeps a short stack
    // at the top of the view instead of at its bottom.
    float top = std::max(resNumber(kBottomSpace + kYearHeight * static_cast<float>(years)), view.height);
    list_->setContentSize({view.width, top});
    for (int age = 0; age < years; ++age) {
        top -= resNumber(kYearHeight);
        yearBlocks_.push_back(list_->addChildAt(getYearCupBgNode(newestYear_ - age), {0, top}));
    }
}

// With newestYear_ at 2024 and six blocks, 2015 gives an age of 9, held to 5, the oldest. A
// negative year is caught before the clamp, which would otherwise turn it into the oldest block
// too. At least one block must exist.
void TrophyRoomLayer::showNowYearCupNode(int year)
{
    // The calendar reaches further back than the shelves do.
    const int age = year < 0 ? 0 : std::clamp<int>(newestYear_ - year, 0, std::ssize(yearBlocks_) - 1);
    const float top = yearBlocks_[age]->getBoundingBox().top();
    // Brings the block's top edge to the view's top. The offset stays at or below 0, so an old
    // year near the end of the content stops with the content's bottom at the view's bottom.
    list_->setContentOffset({0, std::min(0.0f, list_->getBoundSize().height - top)});
    updateAquariumVisiable();
}

Node* TrophyRoomLayer::getYearCupBgNode(int year)
{
    Node* block = Node::create({visibleSize_.width, resNumber(kYearHeight)});
    block->addChildAt(getTitleNode(year), belowTop(block->getContentSize(), 0.58f * kTitleHeight));
    // Heights count upwards, so the first quarter gets 276 * 3 = 828 and the last gets 0, which
    // leaves the top 130 for the title. The first months are 1, 4, 7 and 10.
    for (int quarter = 0; quarter < kQuarters; ++quarter) {
        block->addChildAt(getQuarterCupBgNode(year, quarter * kMonthsInQuarter + 1),
                          resPoint({0, kQuarterHeight * static_cast<float>(kQuarters - 1 - quarter)}));
    }
    return block;
}

Node* TrophyRoomLayer::getQuarterCupBgNode(int year, int firstMonth)
{
    Node* quarter = Node::create();
    const Point shelf{visibleSize_.width / 2, resNumber(30)};
    quarter->addChildAt(Sprite::createWithFrame("TrophyRoomLayer/shelf.png"), shelf);
    Menu* menu = quarter->addChild(QVIgnoreMoveMenu::createClipped(), 10);
    for (int month = firstMonth; month < firstMonth + kMonthsInQuarter; ++month) {

        // The three months stand at -230, 0 and 230 from the shelf's middle.
        const Point place = shelf + resPoint({230 * (month - firstMonth - 1), 0});
        quarter->addChildAt(boldLabel(monthNameKey(month), 32, 210), place);
        showYearCupItme(menu, place + resPoint({0, 133}), year, month);
    }
    return quarter;
}

void TrophyRoomLayer::showYearCupItme(Menu* menu, Point place, int year, int month)
{
    // Comes before the cup is created, because the cup is built from the same data.
    if (!data_->getFirstShowCup())
        recordCup(*data_, year, month);
    RoomCupItem* cup = menu->addChildAt(RoomCupItem::create(year, month, *data_), place);
    cup->setCallback([this, year, month] { cupItemAction(year, month); });
}

void TrophyRoomLayer::updateAquariumVisiable()
{
    // The offset is negative once the content is scrolled up from its bottom, so negating it gives
    // the visible area in the blocks' own coordinates.
    const Rect inSight{-list_->getContentOffset(), list_->getBoundSize()};
    for (Node* block : yearBlocks_)
        block->setVisible(block->getBoundingBox().intersects(inSight));
}

void TrophyRoomLayer::cupItemAction(int year, int month)
{
    if (isBusy())
        return;
    playSoundEffect(kSoundEffectButton);
    if (!roomDelegate_)
        return;
    // The current year's shelves hold all twelve months, so later ones can be tapped. They only
    // bring up a hint, and the room stays open.
    if (monthNumber(year, month) > presentMonthNumber()) {
        QVFirebaseHelper::firebaseEvents(kCategory, "ItemNotAvailable");
        HintSprite::showHintSpriteAction("TrophyRoomLayer_notAvailable", 0.1f, this, 700);
        return;
    }
    QVFirebaseHelper::firebaseEvents(kCategory, "ItemPlay");
    // The pick is sent before dismiss, which sends (0, 0) when it goes through. The delegate must
    // therefore expect a closing call after a month.
    roomDelegate_->TrophyRoomLayerDelegate_updateView(year, month);
    dismiss();
}

void TrophyRoomLayer::dismiss()
{
    if (isBusy())
        return;
    QVAlertLayer::dismiss();
    list_->runAction(fadeOut(0.4f));
    if (roomDelegate_)
        roomDelegate_->TrophyRoomLayerDelegate_updateView(0, 0);
}
