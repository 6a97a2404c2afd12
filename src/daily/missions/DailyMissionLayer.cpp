/*
 * Gives the shared mission dialog its everyday look, brings the stored box experience up to what
 * the finished missions earned, and passes a chosen deal on to missionDelegate_. The correction
 * runs inside MissionDialog::init, before the bar is built.
 */
#include "daily/missions/DailyMissionLayer.h"

#include "common_ui/Buttons.h"
#include "platform/QVFirebaseHelper.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

constexpr MissionDress kEverydayDress{
    .name = "DailyMissionLayer",
    .listHeight = 600,
    .rowGap = 40,
    .markFontSize = 40,
    .markColor = {255, 252, 0},
    .barFadeIn = 0.25f,
    .fadeOut = 0.4f,
    .boxScale = 1.2f,
    .boxLeaves = false,
    .savesProgress = false,
};

}  // namespace

bool DailyMissionLayer::init()
{
    if (!MissionDialog::init(kEverydayDress))
        return false;
    // Needs the bgNode_ that the base init sets up. Though added last, it stays behind the mission
    // list, which has depth 2, and shows 24 art pixels above and below the list's 600.
    auto* well = bgNode_->addChildAt(NineSlice::createWithFrame("DailyMissionLayer/textBg.png"), listCenter());
    well->setContentSize(resSize({640, 648}));
    return true;
}

void DailyMissionLayer::addHeader()
{
    bgNode_->addChildAt(titleLabel("bottomLayer_btn_DailyMission"), belowTop(visibleSize_, 59));
    menu_->addChild(closeButton(visibleSize_, [this] { closItemAction(); }));
}

void DailyMissionLayer::didDrawMissions()
{
    // A flight that was cut short leaves less experience than the finished missions have earned.
    const int earned = getEarnedExp();
    // The stored value is only ever raised: 40 against 60 earned becomes 60, while 80 against 60
    // stays. MissionDialog::init copies it right after this call.
    if (data_->getBoxExp() >= earned)
        return;
    QVFirebaseHelper::testLog(format("[DailyMission] 宝箱进度对账 boxExp %d -> %d", data_->getBoxExp(), earned));
    data_->setBoxExp(earned);
}

void DailyMissionLayer::gotoPlay(LevelPatternType level, CardPatternType cards)
{
    if (missionDelegate_)
        missionDelegate_->dailyMissionLayerDelegate_GotoPlay(this, level, cards);
}
