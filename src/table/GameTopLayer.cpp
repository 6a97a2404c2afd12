/*
 * Shows score, time and moves above the table and drives two repeating timers, one for the deal's
 * seconds and one for the opponent's score in a ranked deal. Each second adds to the play time,
 * which is then shown, or in a ranked deal replaced by a countdown kept in this layer. Ranked
 * ticks of either timer are passed on to the delegate, which can end the race. Scores and statuses
 * live in the deal, which can be swapped while the layer stays. Neither timer starts before
 * didPlayGames_ is set.
 */
#include "table/GameTopLayer.h"

#include "common_ui/Countdown.h"
#include "model/GameData.h"
#include "platform/Notifications.h"
#include "profile/DataSource.h"
#include "profile/features/ranked/RankedMatchDan.h"
#include "toolkit/core/language/QVLanguageHelper.h"
#include "toolkit/core/resolution/QVRes.h"
#include "toolkit/widgets/QVLabel.h"

namespace {

constexpr char kPlayClock[] = "play clock";
constexpr char kOpponentClock[] = "opponent clock";
constexpr int kOpponentStep = 100;
/// From here the opponent sprints: a step a second.
constexpr int kOpponentSprint = 4000;
/// Our titles end in their colon, with no space after it.
constexpr float kTitleGap = 5;
/// The widest a title may be, in art pixels, before it shrinks.
constexpr float kTitleWidth = 195;
/// The move digits stop short of the edge.
constexpr float kMovesWidth = 64;

QVLabel* barLabel(const std::string& key, Point anchor, float maxWidth)
{
    QVLabel* label = QVLabel::createDescribeFont(key);
    label->setAnchorPoint(anchor);
    label->setLabelWidth(maxWidth);
    return label;
}

}  // namespace

bool GameTopLayer::init(GameData* deal)
{
    if (!deal)
        return false;
    gameData_ = deal;
    setPositionedByCorner(false);
    Sprite* strip = Sprite::createWithFrame("GameTopLayer/topBg.png");
    setContentSize(strip->getContentSize() * 10);
    // The strip is stretched a little wider than the layer: at a width of 100 the layer is 1000
    // and the strip 1050, so it reaches 25 past each side.
    addChildAt(strip, getContentCenter())->setScale(10.5f, 10);
    topMenu_ = addChild(Menu::create());
    addLabels();

    // A title in another language has another width, so the score beside it has to move.
    observe(kLanguageDidChangedNotification, [this] { updateScoreLabelVec2(); });
    observe(kBackGameScene, [this] { backApp(); });
    return true;
}

void GameTopLayer::addLabels()
{
    const Point left = resPoint({14, 38});
    const Point right{getContentSize().width - resNumber(70), left.y};
    scoreTitleLabel_ = addChildAt(barLabel("Score_Des", kAnchorLeft, kTitleWidth), left);
    scoreLabel_ = addChildAt(barLabel("", kAnchorLeft, 110), left);
    timeLabel_ = addChildAt(barLabel("", kAnchorCenter, 150), {getContentCenter().x, left.y});
    addChildAt(barLabel("Moves_Des", kAnchorRight, kTitleWidth), right - Point{kTitleGap, 0});
    movesLabel_ = addChildAt(barLabel("", kAnchorLeft, kMovesWidth), right);

    updateScoreLabelVec2();
    updateScoreLabel();
    updateMovesLabel();
    // updatePlayTime() returns without drawing for some statuses, so the label gets a first value
    // here.
    showTime(gameData_->getPlayTime());
    updatePlayTime();
}

// Leaves both timers stopped. The ordinary clock starts again with the next move, which calls
// startUpdateTime().
void GameTopLayer::showDeal(GameData* deal, bool replay)
{
    stopUpdateTime();
    stopAiUpdateTime();
    gameData_ = deal;
    // Only a replay plays on against the clock it had: a fresh race must not inherit the last one's ended countdown.
    if (!replay)
        rankedSecondsLeft_ = kRankedSeconds;
    showTime(deal->getIsPkLevel() ? rankedSecondsLeft_ : deal->getPlayTime());
    updateMovesLabel();
    updateScoreLabel();
}

void GameTopLayer::showPkNode(GameData* deal)
{
    if (!deal)
        return;
    stopUpdateTime();
    stopAiUpdateTime();
    gameData_ = deal;
    startAiUpdateTime();
    // Still does nothing unless play has begun and the deal's status is playing.
    startUpdateTime();
}

void GameTopLayer::updateScoreLabelVec2()
{
    scoreLabel_->setPositionX(scoreTitleLabel_->getBoundingBox().right() + kTitleGap);
}

void GameTopLayer::updateScoreLabel()
{
    scoreLabel_->setPlainText(
        std::to_string(gameData_->getIsPkLevel() ? gameData_->getPkScore() : gameData_->getScore()));
}

void GameTopLayer::updateMovesLabel()
{
    movesLabel_->setPlainText(std::to_string(gameData_->getMoves()));
}

void GameTopLayer::showTime(int seconds)
{
    timeLabel_->setPlainText(clockText(seconds));
}

void GameTopLayer::updatePlayTime()
{
    const GameStatus status = gameData_->getGameStatus();
    // A finished deal or a race still being prepared keeps the time it shows, and its countdown
    // does not move.
    if ((status != kGameStatusNewDeal && status != kGameStatusPlaying) ||
        gameData_->getPkStatus() == kGameStatusPkPrepare)
        return;
    if (!gameData_->getIsPkLevel())
        return showTime(gameData_->getPlayTime());

    // The value is shown and stored before it is lowered. A countdown at 1 shows 1 and drops to 0,
    // and the next tick shows 0 and ends the race.
    showTime(rankedSecondsLeft_);
    gameData_->setPkTime(rankedSecondsLeft_);
    if (rankedSecondsLeft_ > 0) {
        --rankedSecondsLeft_;
    } else {
        // Only an undecided race runs out of time; a status already set, such as giving up, is
        // kept.
        if (gameData_->getPkStatus() == kGameStatusNone)
            gameData_->setPkStatus(kGameStatusPkTimeOver);
        stopUpdateTime();
        stopAiUpdateTime();
    }
    // Told last, so that the delegate finds a timeout in the same tick that caused it.
    if (delegate_)
        delegate_->gameTopLayerDelegate_Update();
}

void GameTopLayer::startUpdateTime()
{
    if (didPlayGames_ && gameData_->getGameStatus() == kGameStatusPlaying)
        schedule(kPlayClock, 1, [this] { updateTime(); });
}

void GameTopLayer::stopUpdateTime()
{
    unschedule(kPlayClock);
}

void GameTopLayer::updateTime()
{
    gameData_->addPlayTime(1);
    updatePlayTime();
}

void GameTopLayer::startAiUpdateTime()
{
    // An opponent who has finished stays finished.
    if (didPlayGames_ && gameData_->getAiPkScore() < kRankedWinningScore)
        schedule(kOpponentClock, gameData_->getAiAddScoreOfSecond(), [this] { updateAiTime(); });
}

void GameTopLayer::stopAiUpdateTime()
{
    unschedule(kOpponentClock);
}

void GameTopLayer::updateAiTime()
{
    if (!gameData_->getIsPkLevel() || gameData_->getPkStatus() == kGameStatusPkPrepare)
        return;
    gameData_->addAiPkScore(kOpponentStep);
    if (gameData_->getAiPkScore() == kOpponentSprint) {
        gameData_->setAiAddScoreOfSecond(1);
        // The new interval takes effect only by scheduling the timer again.
        stopAiUpdateTime();
        startAiUpdateTime();
    } else if (gameData_->getAiPkScore() >= kRankedWinningScore) {
        stopAiUpdateTime();
    }
    if (delegate_)
        delegate_->gameTopLayerDelegate_Update();
}

void GameTopLayer::backApp()
{
    const GameStatus race = gameData_->getPkStatus();
    // Only a race that is under way or being prepared has to catch up on the time spent in the
    // background.
    if (!gameData_->getIsPkLevel() || (race != kGameStatusNone && race != kGameStatusPkPrepare))
        return;
    // Whole seconds only, and never less than 0, in case the device clock was set back meanwhile.
    const double away = std::max(0.0, std::floor(now() - gameUser()->getDidPkBackgroundTime()));
    rankedSecondsLeft_ = static_cast<int>(std::max(0.0, rankedSecondsLeft_ - away));

    const float step = gameData_->getAiAddScoreOfSecond();
    // Keeps the division below from meeting a step of 0, and skips an absence too short for the
    // opponent to have scored.
    if (step <= 0 || step > away)
        return;
    // After 25 seconds away with a step every 3, the opponent has missed 8 whole steps, worth 800
    // points. The cap below keeps a very long absence within the winning score before the
    // conversion to int.
    const double missed = std::floor(away / step) * kOpponentStep;
    gameData_->addAiPkScore(static_cast<int>(std::min<double>(missed, kRankedWinningScore)));
    updateAiTime();
}
