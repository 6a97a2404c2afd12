/*
 * Gives the shared mission dialog its event look and passes a chosen deal on to missionDelegate_.
 * MissionDialog::init receives the dress and calls addHeader while it builds, so the header can
 * rely on bgNode_ and menu_ but not on the rows or the bar.
 */
#include "daily/missions/DailyMissionActivityLayer.h"

#include "common_ui/Buttons.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

// With boxLeaves the chest shrinks away as its rewards fly off, and with savesProgress a finished
// mission is written to storage as soon as its row is stamped.
constexpr MissionDress kEventDress{
    .name = "DailyMissionActivityLayer",
    .listHeight = 680,
    .rowGap = 30,
    .markFontSize = 37,
    .markColor = {247, 244, 26},
    .barFadeIn = 0,
    .fadeOut = 0.45f,
    .boxScale = 1,
    .boxLeaves = true,
    .savesProgress = true,
};

void addRibbon(Node* parent, const std::string& picture, const std::string& key, Point place)
{
    parent->addChildAt(kEventDress.sprite(picture), place)->setScale(1.6f);
    parent->addChildAt(boldLabel(key, 60, 420), place + resPoint({0, 13}));
}

}  // namespace

bool DailyMissionActivityLayer::init()
{
    return MissionDialog::init(kEventDress);
}

void DailyMissionActivityLayer::addHeader()
{
    addRibbon(bgNode_, "TitleBg", "bottomLayer_btn_DailyMission", belowTop(visibleSize_, 50));
    menu_->addChildAt(pictureButton(kEventDress.frame("close"), [this] { closItemAction(); }),
                      visibleSize_.at(kAnchorTopRight) + resPoint({-16, 22}));
}

void DailyMissionActivityLayer::decorateBoxReward(Node* reward)
{
    // The depth of -1 keeps the dimming behind the chest, rewards and buttons.
    reward->addChild(ColorLayer::create(kBlack.withAlpha(50)), -1);
    addRibbon(reward, "BoxTitle", "GetStuckLayer_Congrat", windowCenter() + resPoint({0, 480}));
}

void DailyMissionActivityLayer::gotoPlay(LevelPatternType level, CardPatternType cards)
{
    if (missionDelegate_)
        missionDelegate_->DailyMissionActivityLayerDelegate_GotoPlay(this, level, cards);
}
