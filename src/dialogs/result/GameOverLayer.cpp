/*
 * Lays out the result of a won deal and moves its rewards through the profile. init() fixes the
 * coin bonus, and oldUi() places the parts with a growing wait so that they appear in turn.
 * ResultDialog drives the doubling and the usual way out, calling back for the button, the
 * count-up text, the second share and the report. newDealItemAction() is the other way out: it
 * settles, credits the pending amounts, saves and then asks for a new deal.
 */
#include "dialogs/result/GameOverLayer.h"

#include "common_ui/Buttons.h"
#include "common_ui/Countdown.h"
#include "common_ui/Effects.h"
#include "dialogs/result/GameOverAdItem.h"
#include "dialogs/result/RewardRow.h"
#include "model/GameData.h"
#include "platform/bridge/AppCalls.h"
#include "profile/DataSource.h"
#include "profile/features/merge/MergeGameData.h"
#include "profile/features/pass/ActivityData2.h"
#include "toolkit/core/language/QVLanguageFit.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

constexpr float kRowDistance = 85;  // art pixels

struct RowLook {
    const char* icon;
    const char* key;
};

constexpr RowLook kRowLooks[] = {
    {"GameOverLayer/time.png", "GameOverLayerTime_Des"},
    {"GameOverLayer/steps.png", "GameOverLayerMoves_Des"},
    {"GameOverLayer/else.png", "GameOver_Des_Score"},
};
constexpr RowLook kBestScoreLook{"GameOverLayer/else1.png", "GameOver_Best"};

// The types start at 1 and the tables at 0, so this check must come before a lookup with type - 1.
bool isKnown(GameOverLabelType type)
{
    return type >= kGameOverLabelTime && type <= kGameOverLabelScore;
}

std::string valueText(GameOverLabelType type, int value)
{
    return type == kGameOverLabelTime ? clockText(value) : std::to_string(value);
}

/// The value ends `margin` art pixels from the right edge.
Node* resultRow(const RowLook& look, const std::string& value, Color color, float margin)
{
    Sprite* row = Sprite::createWithFrame("GameOverLayer/textBg.png");
    const Point left = row->getContentSize().at(kAnchorLeft);
    const Point right = row->getContentSize().at(kAnchorRight);
    row->addChildAt(Sprite::createWithFrame(look.icon), left + resPoint({48, 0}));
    row->addChildAt(boldLabel(look.key, 40, 260, color), left + resPoint({90, 0}))->setAnchorPoint(kAnchorLeft);
    row->addChildAt(plainLabel(value, 40, 0, color), right - resPoint({margin, 0}))->setAnchorPoint(kAnchorRight);
    return row;
}

void lightUp(Node* row, float wait)
{
    row->runAfter(wait,
                  [row] { row->addChildAt(passingEffect(kGameAnimationBestScoreLight), row->getContentCenter()); });
}

Node* doublingFace()
{
    Sprite* face = Sprite::createWithFrame("GameOverLayer/adBg.png");
    Node* offer =
        rowOf({Sprite::createWithFrame("GameOverLayer/adGold.png"), Sprite::createWithFrame("GameOverLayer/x2.png")});
    face->addChildAt(offer, face->getContentSize().at({0.47f, 0.56f}));
    return face;
}

/// A deal won during the merge event opens that game.
void unlockMergeGame()
{
    MergeGameData* merge = gameUser()->getMergeGameData();
    // Only the new state is moved on, so a later win can't set a game that has got further back to
    // unlocked.
    if (gameUser()->checkCurActivityType() == kActivityMerge && merge->getMergeGameStatus() == kMergeGameStatusNew)
        merge->setMergeGameStatus(kMergeGameStatusUnlocked);
}

}  // namespace

bool GameOverLayer::init(GameData* deal)
{
    if (!ResultDialog::init(deal, "GameOver", "VideoCompleted"))
        return false;
    // The reward row built in oldUi() shows this amount, and the count-up and the second share use
    // it later, so it is read once and first.
    goldBonus_ = gameUser()->getGoldBonusForPattern(false);
    oldUi();
    return true;
}

void GameOverLayer::oldUi()
{
    addVictory();
    Point place = onPage(640, 580);
    // The three rows start at 0.5, 0.7 and 0.9 s, the reward at 1.1, the video button at 1.3, and
    // the OK button and the daily panel at 1.5.
    float wait = kFirstRowDelay;
    for (const GameOverLabelType type : {kGameOverLabelTime, kGameOverLabelMoves, kGameOverLabelScore}) {
        // A row takes 0.2 s to shrink into place, as long as kRowInterval, so its light flashes
        // just as it lands.
        addRow(getLabelNode(type, wait + kRowInterval), place, wait);
        place.y -= resNumber(kRowDistance);
        wait += kRowInterval;
    }
    addRow(getIconNode(), onPage(908, 870), wait);
    wait += kRowInterval;
    showVideoItemSprite(getVideoItemSpritePos(), wait);
    wait += kRowInterval;
    addOkButton(onPage(1190, 1210), wait);
    showDailyWinPanel(wait, true);
}

void GameOverLayer::addVictory()
{
    const Point place = onPage(375, 285);
    // A weak device gets a simpler victory animation and no light behind it.
    const bool isLowQuality = QVGetDeviceQualityIsLow();
    if (!isLowQuality)
        bgNode_->addChildAt(openingEffect(kGameAnimationGameSuccessLight, "active", "idle"), place);
    const GameAnimationType victory = isLowQuality ? kGameAnimationGameSuccessLow : kGameAnimationGameSuccess;
    bgNode_->addChildAt(openingEffect(victory, "active", "idle", isTallLayout() ? 1.05f : 1), place);
    popUp(bgNode_->addChildAt(headline("GameOver_Title", 1.15f, 420), place - resPoint({0, 140}, {0, 147})), 0.35f);
}

Point GameOverLayer::getVideoItemSpritePos() const
{
    return onPage(1038, 1030);
}

void GameOverLayer::hiddenVideoItemSprite()
{
    videoItem_->showLoding();
}

// Rows

int GameOverLayer::valueOf(GameOverLabelType type) const
{
    if (type == kGameOverLabelTime)
        return deal_->getPlayTime();
    // Whatever is neither time nor moves counts as the score, so callers rule out unknown types
    // first.
    return type == kGameOverLabelMoves ? deal_->getMoves() : deal_->getScore();
}

Node* GameOverLayer::getLabelNode(GameOverLabelType type, float wait)
{
    constexpr float kMargin = 30;
    // An empty node instead of null lets the caller place the result like a real row.
    if (!isKnown(type))
        return Node::create();
    const std::string value = valueText(type, valueOf(type));
    // Only the score can take the golden look here; time and moves stay plain even when they are
    // records.
    if (type != kGameOverLabelScore || !gameUser()->isBestScore(deal_->getScore()))
        return resultRow(kRowLooks[type - 1], value, kResultSand, kMargin);

    Node* row = resultRow(kBestScoreLook, value, kResultGold, kMargin);
    lightUp(row, wait);
    return row;
}

Node* GameOverLayer::getNewLabelNode(GameOverLabelType type, float wait)
{
    if (!isKnown(type))
        return Node::create();
    GameUser* user = gameUser();
    const int value = valueOf(type);
    const bool isRecord = type == kGameOverLabelTime    ? user->isBestTime(value)
                          : type == kGameOverLabelMoves ? user->isBestMove(value)
                                                        : user->isBestScore(value);
    // The wide margin of 150 keeps the value clear of the badge or standing record, which is
    // centred 76 from the right edge.
    Node* row = resultRow(kRowLooks[type - 1], valueText(type, value), isRecord ? kResultGold : kResultSand, 150);
    const Point corner = row->getContentSize().at(kAnchorRight) - resPoint({76, 0});
    if (isRecord) {
        row->addChildAt(Sprite::createWithFrame(QVLanguageFitString::create("GameOverLayer/Bast")->getString()),
                        corner);
        lightUp(row, wait);
    } else {
        // The order follows the enum, so that type - 1 picks the matching record.
        const int records[] = {user->getBestTime(), user->getBestMove(), user->getBestScore()};
        row->addChildAt(plainLabel(valueText(type, records[type - 1]), 28, 120, kResultSand), corner);
    }
    return row;
}

Node* GameOverLayer::getIconNode()
{
    // The merge game is unlocked as the result opens, whichever way the player leaves it.
    unlockMergeGame();
    RewardRow* row = RewardRow::create(*deal_, goldBonus_, "GameOverLayer/");
    // ResultDialog counts up this very label when the reward is doubled, so it must be set before
    // the video button can be pressed.
    setDoubledFigure(row->getCoinLabel());
    return row;
}

// Leaving

GameOverAdItem* GameOverLayer::createVideoItem(MenuCallback callback, bool needsVideo, float pulseDelay) const
{
    // An empty name means no badge: the free double shows no video sign.
    const std::string badge = needsVideo ? "GameOverLayer/ad.png" : "";
    return GameOverAdItem::create(doublingFace(), badge, std::move(callback), pulseDelay);
}

std::string GameOverLayer::countUpText(int step, int multiple) const
{
    // Counts from the plain bonus towards the total in whole coins. A bonus of 100 with a multiple
    // of 2 gains 200 / 40 = 5 a step, reaches 200 at step 20, and std::min holds it there for the
    // rest.
    const int total = multiple * goldBonus_;
    return std::to_string(std::min(goldBonus_ + step * (total / kCountUpSteps), total));
}

void GameOverLayer::payDouble()
{
    // Goes to the pending coins, not to the balance, and adds one share because the first is
    // already pending.
    gameUser()->addGolChangeNum(goldBonus_);
}

void GameOverLayer::reportDismiss()
{
    if (gameOverDelegate_)
        gameOverDelegate_->gameOverLayerDelegate_Dismiss(false);
}

void GameOverLayer::newDealItemAction()
{
    // The order matters: settle() marks the dialog as settled, so a press that is refused must not
    // get that far.
    if (!acceptsInput() || !settle())
        return;
    // Comes after settle(), which may just have added the second share to the pending coins.
    creditPendingRewards();
    DataSource::sharedDataSource()->saveDataSource();
    // The rewards are credited and saved before this pause, so they don't depend on its ending.
    // The delegate is looked up only when the pause is over.
    runAfter(0.25f, [this] {
        if (gameOverDelegate_)
            gameOverDelegate_->gameOverLayerDelegate_Dismiss(true);
        dismiss();
    });
}

void GameOverLayer::creditPendingRewards()
{
    GameUser* user = gameUser();
    user->addGoldCoinsNum(user->getGoldChangeNum());
    // Clearing the pending amount after crediting it keeps a later call from paying it again.
    user->setGoldChangeNum(0);
    user->setTempChipNum(0);
    // Outside the merge event its pending count is left untouched.
    if (user->checkCurActivityType() == kActivityMerge) {
        user->addMergePlayNum(user->getActivityChangeNum());
        user->setActivityChangeNum(0);
    }

    ActivityData2* pass = activityData();
    const int keys = pass->getActivityMonetaryChangeNum();
    // The pending keys are cleared even when the pass is not running, in which case they are not
    // credited; hence the copy taken before.
    pass->setActivityMonetaryChangeNum(0);
    if (keys > 0 && pass->getCurActivityType() == kActivityPass)
        pass->addActivityMonetaryNum(keys);
}
