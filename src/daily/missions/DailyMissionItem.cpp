/*
 * Shows one mission as a row and plays the change from full to finished. init copies the mission's
 * configuration and picks one of three states: finished with a tick, full and waiting for its
 * stamp, or open with a Go button. showFinishAction later moves a waiting row to the finished
 * state, and its returned time tells the caller when to go on.
 */
#include "daily/missions/DailyMissionItem.h"

#include "common_ui/Buttons.h"
#include "platform/QVFirebaseHelper.h"
#include "profile/DataSource.h"
#include "toolkit/core/resolution/QVRes.h"
#include "toolkit/widgets/QVIgnoreMoveMenu.h"

namespace {

constexpr Point kButtonPlace{515, 61};
constexpr float kLeftMargin = 24;
constexpr float kFlipTime = 0.25f;

}  // namespace

bool DailyMissionItem::init(DailyMissionItemData* record, const MissionDress& dress, GoCallback go)
{
    if (!record)
        return false;
    record_ = record;
    dress_ = dress;
    config_ = DailyMissionData::getDailyMissionConfig(record->getCfgId());
    // The record takes its target from the configuration each time a row is made.
    record->setNeedFinishNum(config_.needNum);
    setContentSize(resSize(kSize));
    // The list places rows by their middle, and the flip in showFinishAction squeezes the row
    // towards it.
    setAnchorPoint(kAnchorCenter);

    addBackground(record->getIsFinished() ? "finishMissionBg" : "missionBg");
    addTexts();
    addProgress();
    // A full row that is not yet finished gets neither tick nor button, since showFinishAction is
    // still to stamp it in the button's place.
    if (record->getIsFinished())
        addFinishedMark();
    else if (!awaitsFinish())
        addGoButton(std::move(go));
    observe(kMissionsDismiss, [this] { itemDismiss(); });
    return true;
}

Sprite* DailyMissionItem::addBackground(const std::string& picture)
{
    Sprite* background = addChildAt(dress_.sprite(picture), getContentCenter(), -1);
    background->setScale(1.6f);
    return background;
}

void DailyMissionItem::addTexts()
{
    addChildAt(boldLabel(config_.textKey, 38, 565), resPoint({kLeftMargin, 130}))->setAnchorPoint(kAnchorLeft);

    rewardIcon_ = dress_.sprite("awardIcon");
    rewardIcon_->setScale(0.52f);
    Node* reward = rowOf({boldLabel("GameOverLayer_Des_Reward", 30, 220, {175, 235, 222}), rewardIcon_,
                          plainLabel(format("+%d", config_.exp), 34, 0, {247, 244, 26})},
                         resNumber(8));
    addChildAt(reward, resPoint({kLeftMargin, 34}))->setAnchorPoint(kAnchorLeft);
}

void DailyMissionItem::addProgress()
{
    // Counts beyond the target are cut, so 5 of 3 reads 3/3 and fills the bar to 100 percent.
    const int count = std::min(record_->getFinishNum(), config_.needNum);
    Sprite* track = addChildAt(dress_.sprite("progress_bg_green"), resPoint({kLeftMargin, 81}));
    track->setAnchorPoint(kAnchorLeft);
    ProgressBar* bar =
        track->addChildAt(ProgressBar::create(dress_.sprite("progress_green")), track->getContentCenter());
    bar->setPercentage(100.0f * static_cast<float>(count) / static_cast<float>(config_.needNum));
    dress_.bringIn(bar);
    track->addChildAt(plainLabel(format("%d/%d", count, config_.needNum), 31), track->getContentCenter());
}

void DailyMissionItem::addGoButton(GoCallback go)
{
    // Copied so that the callback holds the number itself and not the row.
    const int cfgId = config_.cfgId;
    MenuItem* button = textButton(dress_.frame("btn_go"), "DailyMissionLayer_Go", 46, [go, cfgId] { go(cfgId); });
    addChild(QVIgnoreMoveMenu::createClipped())->addChildAt(button, resPoint(kButtonPlace), 0, cfgId);
}

Sprite* DailyMissionItem::addFinishedMark()
{
    return addChildAt(dress_.sprite("right"), resPoint(kButtonPlace), 10);
}

float DailyMissionItem::showFinishAction()
{
    // Set before the save, so that the stored profile already has the finish.
    record_->setIsFinished(true);
    if (dress_.savesProgress)
        DataSource::saveDataSource();
    QVFirebaseHelper::firebaseEvents("DailyMissionLayer", format("Finis_%d", config_.cfgId));

    // The row waits until 0.25 s, is squeezed flat by 0.5, changes its picture there and is full
    // height again at 0.75. The tick's wait of 0.75 starts at the same moment as this sequence,
    // because showRightAction runs while the sequence is being put together. The last delay is
    // 0.75 + 0.3 - 0.7 = 0.35, so the result is 1.1 s, just after the tick lands at 1.05.
    return runAction(sequence(delay(kFlipTime), scaleTo(kFlipTime, 1, 0.1f),
                              call([this] { addBackground("finishMissionBg"); }), scaleTo(kFlipTime, 1, 1),
                              delay(showRightAction(3 * kFlipTime))))
        ->getDuration();
}

float DailyMissionItem::showRightAction(float wait)
{
    constexpr float kStampTime = 0.3f;
    Sprite* mark = addFinishedMark();
    // Starts huge and invisible, then shrinks and fades in together, like a stamp coming down.
    mark->setScale(8);
    mark->setOpacity(0);
    mark->runAction(sequence(delay(wait), spawn(sineOut(scaleTo(kStampTime, 1)), fadeIn(kStampTime))));
    return std::max(0.0f, wait + kStampTime - 0.7f);
}
