/*
 * Fills a page with the player's wins and losses for one game mode at a time, and clears them on
 * request. A table indexed by tab links each caption to the keys of that mode's record and of its
 * current deal in the profile. Picking another tab slides the highlight and reloads both rings and
 * the rows, and each refresh reads the profile again, so no figures are kept here. Clearing goes
 * through a warning dialog that answers by notification, which the page listens for between
 * onEnter() and onExit().
 */
#include "settings/statistics/StatisticsLayer.h"

#include "common_ui/ButtonRow.h"
#include "common_ui/Buttons.h"
#include "platform/QVFirebaseHelper.h"
#include "profile/DataSource.h"
#include "profile/StatisticsData.h"
#include "settings/statistics/ItemNode.h"
#include "settings/statistics/WarningLayer.h"
#include "toolkit/core/resolution/QVRes.h"
#include "toolkit/widgets/QVIgnoreMoveMenu.h"

namespace {

// `cards` with `challenge` finds the record, while `game` finds the deal still held. The first and
// last tabs share a card pattern, so the flag alone keeps their records apart.
struct Mode {
    const char* key;
    GamePatternType game;
    CardPatternType cards;
    bool challenge;
};

/// By tab.
constexpr Mode kModes[] = {
    {"StatisticsLayer_Title_1Card", kGamePatternDrawOne, kCardPatternDrawOne, false},
    {"StatisticsLayer_Title_3Card", kGamePatternDrawThree, kCardPatternDrawThree, false},
    {"StatisticsLayer_Title_Challenge", kGamePatternDailyChallenge, kCardPatternDrawOne, true},
};

constexpr char kCategory[] = "StatisticsLayer";
constexpr Color kRingTextColor{215, 230, 182};

// In art pixels; depths count from the page's top.
constexpr float kTabsDepth = 70;
constexpr float kTabStep = 230;
constexpr float kRingsDepth = 252;
constexpr float kFiguresDepth = 392;
constexpr Size kRingBox{342, 247};
constexpr float kFiguresBoxWidth = 700;
constexpr float kResetRoom = 160;

NineSlice* box(Size artPixels)
{
    NineSlice* box = NineSlice::createWithFrame("StatisticsLayer/bgBox.png");
    box->setContentSize(resSize(artPixels));
    return box;
}

}  // namespace

bool StatisticsLayer::init()
{
    addSpriteFramesWithFile("AlertLayer/StatisticsLayer.plist");
    const auto close = [this] {
        playSoundEffect(kSoundEffectButton);
        dismiss();
    };
    if (!initPage("SetLaley_Des_Statistics", close))
        return false;
    addTabs();
    wins_ = addRing(-1, "StatisticsLayer/progressBarGreen.png", "StatisticsLayer_Wins");
    losses_ = addRing(1, "StatisticsLayer/progressBarRed.png", "StatisticsLayer_Losses");
    shareCaptionSize({wins_.caption, losses_.caption});
    addFigures();
    // Has to come last: it moves the highlight and fills the rings and rows, which the steps above
    // create.
    checkRefreshTapControlStatus();
    QVFirebaseHelper::firebaseEvents(kCategory, "DisPlay");
    return true;
}

void StatisticsLayer::onEnter()
{
    observe(kResetStatistics, [this] { resetStatistics(); });
}

void StatisticsLayer::layerDismiss()
{
    // The warning is a child of this page, because resetItemAction() shows it in this node. The
    // back key therefore takes away one layer at a time.
    if (auto* warning = getChildByTag<WarningLayer>(WarningLayer::kTag))
        warning->dismiss();
    else if (getParentLayer())
        popAlert();
    else
        dismiss();
}

// Building

Point StatisticsLayer::tabPosition(int tab) const
{
    // Tab 1 is the middle of the row: tabs 0, 1 and 2 are shifted by -230, 0 and 230 art pixels.
    return belowTop(pageSize(), kTabsDepth) + resPoint({kTabStep * (tab - 1), 0});
}

void StatisticsLayer::addTabs()
{
    bgNode_->addChildAt(Sprite::createWithFrame("StatisticsLayer/bg.png"),
                        tabPosition(kStatisticsSelectedItemDrawThree));
    highlight_ = bgNode_->addChildAt(Sprite::createWithFrame("StatisticsLayer/Btn.png"), tabPosition(selectedTab_));
    for (int tab = 0; tab < std::ssize(kModes); ++tab) {
        // The face is as large as the highlight, so the whole highlighted area takes the tap and
        // the caption lines up with it.
        Node* face = Node::create(highlight_->getContentSize());
        face->addChildAt(boldLabel(kModes[tab].key, 38, 190), face->getContentSize().at({0.5f, 0.52f}));
        const auto select = [this, tab] { tabItemAction(StatisticsSelectedItem(tab)); };
        menu_->addChildAt(QVMenuItemNormalSprite::create(face, select), tabPosition(tab));
    }
}

StatisticsLayer::Ring StatisticsLayer::addRing(float side, const std::string& picture, const std::string& captionKey)
{
    // The shift is (700 - 342) / 2 = 179 to either side. The outer edges then fall at 350, flush
    // with the figures box, and a gap of 16 stays between the two rings.
    const Point place =
        belowTop(pageSize(), kRingsDepth) + resPoint({side * (kFiguresBoxWidth - kRingBox.width) / 2, 0});
    Node* frame = bgNode_->addChildAt(box(kRingBox), place);
    const Size size = frame->getContentSize();
    const Point middle = belowTop(size, 104);
    frame->addChildAt(Sprite::createWithFrame("StatisticsLayer/progressBarBg.png"), middle);
    return {.caption = frame->addChildAt(boldLabel(captionKey, 32, 118, kRingTextColor), middle),
            .bar = frame->addChildAt(ProgressBar::createRadial(Sprite::createWithFrame(picture)), middle),
            .label = frame->addChildAt(plainLabel({}, 34, 300, kRingTextColor), belowTop(size, 217))};
}

void StatisticsLayer::addFigures()
{
    // rowSize() is already scaled, whereas box() and the depths here are in art pixels, so the
    // scale is divided out again.
    const float rowHeight = ItemNode::rowSize().height / resNumber(1);
    const float rowsHeight = ItemNode::kRowCount * rowHeight;
    QVScrollLayer* list = addList(belowTop(pageSize(), kFiguresDepth).y);
    setListHeight(list, resNumber(rowsHeight + kResetRoom));
    // Read after the height is set, since the rows are placed by depth from the top of the final
    // content.
    const Size content = list->getContentSize();

    list->addChildAt(box({kFiguresBoxWidth, rowsHeight}), belowTop(content, rowsHeight / 2));
    for (int row = 0; row < ItemNode::kRowCount; ++row) {
        const Point place = belowTop(content, (row + 0.5f) * rowHeight);
        // Rows start without a record; the refresh at the end of init() gives them their figures.
        rows_.push_back(list->addChildAt(ItemNode::create(row, nullptr, 0), place));
    }
    MenuItem* reset = textButton(kGreenButtonMid, "StatisticsLayer_Btn_Reset", 64, [this] { resetItemAction(); });
    // The button gets a menu inside the list, not `menu_`, so that it scrolls along with the rows.
    list->addChild(QVIgnoreMoveMenu::createClipped())
        ->addChildAt(reset, belowTop(content, rowsHeight + kResetRoom / 2));
}

// Showing a mode

void StatisticsLayer::tabItemAction(StatisticsSelectedItem tab)
{
    playSoundEffect(kSoundEffectButton);
    // Tapping the tab that is already selected makes the sound but does not replay the animations.
    if (std::exchange(selectedTab_, tab) != tab)
        checkRefreshTapControlStatus();
}

void StatisticsLayer::checkRefreshTapControlStatus()
{
    // Quick taps would otherwise leave two moves pulling the highlight to different tabs.
    highlight_->stopAllActions();
    highlight_->runAction(quarticOut(moveTo(0.25f, tabPosition(selectedTab_))));
    refreshContent();
}

void StatisticsLayer::refreshContent()
{
    const Mode& mode = kModes[selectedTab_];
    const StatisticsData* record = gameUser()->getStatisticsData(mode.cards, mode.challenge);
    const int nowPlay = gameUser()->getNowPlay(mode.game) ? 1 : 0;
    const GameTally games(*record, nowPlay);
    wins_.show(games.winPercent(), games.wins);
    // Losses are what remains of the total, so the deal still held must already be out of it. With
    // no games both rings show 0, not 0 and 100.
    losses_.show(games.lossPercent(), games.total - games.wins);
    for (ItemNode* row : rows_)
        row->refreshWithData(record, nowPlay);
}

void StatisticsLayer::Ring::show(float percent, int games) const
{
    bar->stopAllActions();
    bar->setPercentage(0);
    bar->runAction(sineOut(progressFromTo(0.5f, 0, percent)));
    // Decided after rounding to tenths, as the text is: 66.67 gives 667 and prints as 66.7%, while
    // 49.98 gives 500 and prints as 50%, not 50.0%.
    const bool isWhole = std::lround(percent * 10) % 10 == 0;
    label->setPlainText(isWhole ? format("%.0f%%(%d)", percent, games) : format("%.1f%%(%d)", percent, games));
}

// Resetting

void StatisticsLayer::resetItemAction()
{
    if (isBusy())
        return;
    playSoundEffect(kSoundEffectButton);
    WarningLayer::create()->showInNode(this);
}

void StatisticsLayer::resetStatistics()
{
    // Clears every mode, not just the one on show; the refresh then replaces the figures still on
    // the page.
    for (const Mode& mode : kModes)
        gameUser()->resetStatisticsData(mode.cards, mode.challenge);
    refreshContent();
    QVFirebaseHelper::firebaseEvents(kCategory, "reset");
}
