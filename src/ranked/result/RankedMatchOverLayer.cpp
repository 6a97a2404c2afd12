/*
 * Fills the result dialog of a ranked deal: outcome, dan, a score table with the winner's row
 * first, rewards and buttons. The rows appear one after another on a shared running delay.
 * Building the player's row also stores the point change in playerChange_, which decides whether
 * doubling is offered and later feeds countUpText and payDouble, so the rows must be built before
 * the buttons. The scores come from the deal, while the changes and the opponent's id come from
 * the league data.
 */
#include "ranked/result/RankedMatchOverLayer.h"

#include "common_ui/Buttons.h"
#include "common_ui/Effects.h"
#include "dialogs/result/RewardRow.h"
#include "model/GameData.h"
#include "profile/DataSource.h"
#include "profile/features/ranked/RankedMatchData.h"
#include "ranked/RankedPictures.h"
#include "ranked/result/RankedMatchOverAdItem.h"
#include "toolkit/core/language/QVLanguageFit.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

constexpr float kTitleDelay = 0.8f;
constexpr float kDanGrowTime = 0.25f;

// The middles of the table's columns, in art pixels.
constexpr Size kRowSize{680, 90};
constexpr float kPlayerColumn = 100;
constexpr float kScoreColumn = 340;
constexpr float kPointsColumn = 575;

// Gives a place in a row's own coordinates, at half its height. The header and both entrant rows
// use it, which keeps their columns in line.
Point inColumn(float x)
{
    return resPoint({x, kRowSize.height / 2});
}

RankedMatchData* league()
{
    return gameUser()->getRankedMatchData();
}

}  // namespace

bool RankedMatchOverLayer::init(GameData* deal)
{
    // The frames must be loaded before oldUi creates sprites from them.
    loadResources();
    if (!ResultDialog::init(deal, "RankedMatchOver", "RankedMatchOver"))
        return false;
    // Set before oldUi, which picks the animation, the title and the row order by it. Any status
    // but a win counts as not won here.
    isWon_ = deal->getPkStatus() == kGameStatusPkWon;
    oldUi();
    return true;
}

void RankedMatchOverLayer::loadResources()
{
    addSpriteFramesWithFile("AlertLayer/RankedMatchOverLayer.plist");
    addSpriteFramesWithFile(kHeadSheet);
}

void RankedMatchOverLayer::oldUi()
{
    addOutcome();
    addDan();

    // addNext holds the delay by reference, so each row starts one kRowInterval after the row
    // before it, and the buttons carry on from the last.
    float wait = kFirstRowDelay;
    const auto addNext = [&](Node* row, Point place) {
        addRow(row, place, wait);
        wait += kRowInterval;
    };
    addNext(getHeaderNode(), onPage(620, 565));
    // The player's row is first after a win and second otherwise. Both calls together build each
    // entrant once, so playerChange_ is set in either order.
    addNext(getLabelNode(isWon_), onPage(695, 645));
    addNext(getLabelNode(!isWon_), onPage(795, 750));
    if (hasEarnedRewards())
        addNext(getIconNode(), onPage(900, 870));

    // The reward row pushes the buttons further down the page.
    Point buttonPlace = hasEarnedRewards() ? onPage(1035, 1030) : onPage(975, 960);
    // A loss or zero gives nothing to double, so the OK button takes this place itself. After a
    // gain the video button takes it, and the OK button moves below it and appears one interval
    // later.
    if (playerChange_ > 0) {
        showVideoItemSprite(buttonPlace, wait);
        buttonPlace -= resPoint({0, 155}, {0, 180});
        wait += kRowInterval;
    }
    addOkButton(buttonPlace, wait);

    if (isWon_ || deal_->getPkStatus() == kGameStatusPkLost)
        showDailyWinPanel(wait, hasEarnedRewards());
    else
        releaseAfter(wait);
}

bool RankedMatchOverLayer::hasEarnedRewards() const
{
    // Goes by the player's score and not by the outcome, so a lost deal that reached the winning
    // score still shows its rewards.
    return deal_->getPkScore() >= kRankedWinningScore;
}

void RankedMatchOverLayer::addOutcome()
{
    const Point middle = onPage(340, 250);
    bgNode_->addChildAt(openingEffect(kGameAnimationPkFinish, isWon_ ? "play" : "play2", isWon_ ? "loop" : "loop2"),
                        middle);
    Node* title = isWon_
                      ? headline("LeagueRush_EndWin", 1.15f, 420)
                      : Sprite::createWithFrame(QVLanguageFitString::create("RankedMatchOverLayer/Fail")->getString());
    popUp(bgNode_->addChildAt(title, middle - resPoint({0, 170})), kTitleDelay, 0.3f);
}

void RankedMatchOverLayer::addDan()
{
    // The icon stands over its name, and the pair grows from the middle between them.
    const Point iconPlace = onPage(285, 195);
    const Point namePlace = onPage(426, 336);
    // The children are placed relative to this middle: (285 + 426) / 2 = 355.5, so the icon sits
    // 70.5 above it and the name 70.5 below. Scaling the parent then grows both from one point.
    const Point middle = (iconPlace + namePlace) / 2;
    Node* pair = bgNode_->addChildAt(Node::create(), middle);
    const RankedMatchDan dan = league()->getCurDanIndex();
    pair->addChildAt(danIcon(dan, 250), iconPlace - middle);
    pair->addChildAt(danName(dan, 38, 240), namePlace - middle);
    pair->setScale(0);
    pair->runAction(sequence(delay(kTitleDelay), scaleTo(kDanGrowTime, 1)));
}

Node* RankedMatchOverLayer::getHeaderNode() const
{
    Node* row = Node::create(resSize(kRowSize));
    row->setAnchorPoint(kAnchorCenter);
    row->addChildAt(boldLabel("LeagueRush_EndPlayer", 36, 190, kResultSand), inColumn(kPlayerColumn));
    row->addChildAt(boldLabel("LeagueRush_EndScore", 36, 190, kResultSand), inColumn(kScoreColumn));
    row->addChildAt(boldLabel("LeagueRush_EndLeaguePoints", 36, 190, kResultSand), inColumn(kPointsColumn));
    return row;
}

Node* RankedMatchOverLayer::getLabelNode(bool ofPlayer)
{
    Sprite* row =
        Sprite::createWithFrame(ofPlayer ? "RankedMatchOverLayer/textBg1.png" : "RankedMatchOverLayer/textBg.png");
    // The opponent is the one the league screen stored when it drew the pairing.
    const RankedMatchItemData* entrant = league()->getPlayDataOfId(ofPlayer ? kRankedPlayerId : league()->getPkAiId());
    // The row stays bare without an entrant. For the player that also leaves playerChange_ at 0,
    // and no doubling is offered.
    if (!entrant)
        return row;

    // A tie is the player's.
    const bool leads = ofPlayer == (deal_->getPkScore() >= deal_->getAiPkScore());
    const int score = ofPlayer ? deal_->getPkScore() : deal_->getAiPkScore();
    row->addChildAt(Sprite::createWithFrame(headFrame(*entrant)), inColumn(kPlayerColumn))->setScale(0.66f);
    // The crown needs the lead and the winning score together, so a deal that ended early may show
    // none. At equal scores the player's row compares true with true and leads, while the
    // opponent's compares false with true.
    if (leads && score >= kRankedWinningScore)
        row->addChildAt(Sprite::createWithFrame("RankedMatchOverLayer/crown.png"), resPoint({kPlayerColumn - 46, 68}));
    row->addChildAt(plainLabel(std::to_string(score), 44, 280, kResultGold), inColumn(kScoreColumn));

    const int change = entrant->getChangePoints();
    row->addChildAt(Sprite::createWithFrame("CommonResources/RankedMatchFlyIcon.png"), inColumn(kPointsColumn - 40));
    // A gain needs its plus written out; a loss brings its own minus, and zero stays bare.
    QVLabel* points = plainLabel(format(change > 0 ? "+%d" : "%d", change), 44, 0, kResultGold);
    row->addChildAt(points, inColumn(kPointsColumn))->setAnchorPoint(kAnchorLeft);
    if (ofPlayer) {
        // The base class gets this label as the figure to change when the points are doubled.
        playerChange_ = change;
        setDoubledFigure(points);
    }
    return row;
}

Node* RankedMatchOverLayer::getIconNode() const
{
    return RewardRow::create(*deal_, gameUser()->getGoldBonusForPattern(false), "RankedMatchOverLayer/");
}

GameOverAdItem* RankedMatchOverLayer::createVideoItem(MenuCallback callback, bool needsVideo, float pulseDelay) const
{
    return RankedMatchOverAdItem::create(std::move(callback), needsVideo, pulseDelay);
}

std::string RankedMatchOverLayer::countUpText(int step, int multiple) const
{
    // Counts from the booked change up to its multiple and stops there. With a change of 30 and a
    // multiple of 2, step 10 gives +40 and step 45 gives +60.
    return format("+%d", std::min(playerChange_ + step, multiple * playerChange_));
}

void RankedMatchOverLayer::payDouble()
{
    // The change is booked already, so adding it once more makes the double: 30 becomes 60.
    // playerChange_ keeps the single amount.
    league()->addChangePoints(playerChange_);
}

void RankedMatchOverLayer::reportDismiss()
{
    if (overDelegate_)
        overDelegate_->rankedMatchOverLayerDelegate_Dismiss();
}
