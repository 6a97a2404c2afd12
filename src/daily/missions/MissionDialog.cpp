/*
 * Builds the dialog from top to bottom and handles its touches, while the subclass supplies the
 * header and the route to a deal. Experience is shown from boxExp_, a copy taken once the day's
 * missions are drawn. Two pieces of state steer input: isAnimating_ blocks Go, closing and tips,
 * and an open reward_ turns dismiss into flying its rewards. Building ends by starting on the
 * first finished mission, which needs the bar, rows and tip in place.
 */
#include "daily/missions/MissionDialog.h"

#include "common_ui/Buttons.h"
#include "daily/BoxTip.h"
#include "daily/missions/DailyMissionItem.h"
#include "platform/QVFirebaseHelper.h"
#include "profile/DataSource.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

struct BoxLook {
    const char* picture;
    float placeOnBar;
};

// In box order, with one entry for each element of boxes_. The last box sits at 0.95 and not at
// the very end of the bar.
constexpr BoxLook kBoxes[] = {{"brownBox", 1 / 3.0f}, {"blueBox", 2 / 3.0f}, {"redBox", 0.95f}};

}  // namespace

bool MissionDialog::init(const MissionDress& dress)
{
    dress_ = dress;
    // The frames must be loaded before the first sprite is taken from the dress.
    addSpriteFramesWithFile(format("AlertLayer/%s.plist", dress.name));
    data_ = gameUser()->getDailyMissionData();
    if (!data_ || !QVAlertLayer::init())
        return false;
    data_->setDidNew(false);
    gameUser()->checkTimeOfDay();
    data_->randDailyMissionCfg();
    // The subclass may still change the stored experience here, so boxExp_ is copied only
    // afterwards.
    didDrawMissions();
    boxExp_ = data_->getBoxExp();

    addHeader();
    showProgressNode();
    addMissionList();
    addVideoOffer();
    tip_ = bgNode_->addChild(BoxTip::create(), 100);
    finishNextMission();
    QVFirebaseHelper::firebaseEvents(kCategory, "DisPlay");
    return true;
}

void MissionDialog::showProgressNode()
{
    const Point middle = belowTop(visibleSize_, 262) + resPoint({14, 0});
    const Rect track = bgNode_->addChildAt(dress_.sprite("progress_bg_yellow"), middle)->getBoundingBox();
    bar_ = bgNode_->addChildAt(ProgressBar::create(dress_.sprite("progress_yellow")), middle);
    dress_.bringIn(bar_);
    expIcon_ = bgNode_->addChildAt(dress_.sprite("awardIcon"), {0.11f * visibleSize_.width, middle.y});

    for (int box = 1; box <= std::ssize(boxes_); ++box) {
        // The place is a share of the track's length at half its height: on a track 600 wide, the
        // boxes stand at 200, 400 and 570.
        const Point place = track.origin + track.size.at({kBoxes[box - 1].placeOnBar, 0.5f});
        boxes_[box - 1] = bgNode_->addChildAt(Sprite::create(), place + resPoint({0, 26}));
        marks_[box - 1] =
            bgNode_->addChildAt(plainLabel(std::to_string(box * kExpPerBox), dress_.markFontSize, 0, dress_.markColor),
                                place - resPoint({0, 58}));
    }
    // The box sprites are still empty. This gives them their pictures, so it must follow the loop
    // and the making of bar_.
    updateProgressTimes();
}

void MissionDialog::updateProgressTimes()
{
    bar_->setPercentage(100.0f * static_cast<float>(boxExp_) / DailyMissionData::kMaxBoxExp);
    for (int box = 1; box <= std::ssize(boxes_); ++box) {
        // A box opens on reaching its mark exactly: at 200 the first two are open and the third is
        // closed.
        const char* state = boxExp_ >= box * kExpPerBox ? "_open" : "";
        boxes_[box - 1]->setFrame(dress_.frame(format("%s%s", kBoxes[box - 1].picture, state)));
    }
}

Point MissionDialog::listCenter() const
{
    // Shared with subclasses, so that what they place around the list stays aligned with it.
    return belowTop(visibleSize_, 702);
}

void MissionDialog::addMissionList()
{
    const Size view = resSize({DailyMissionItem::kSize.width, dress_.listHeight});
    auto* list = bgNode_->addChildAt(QVScrollLayer::createList(view, kQVScrollLayerStyleVertical),
                                     listCenter() - view.center(), 2);
    // Touches on the list also have to reach the dialog, which closes its tip on them. The
    // delegate call below forwards their start to onTouchBegan.
    list->setSwallowTouches(false);
    list->setDelegate(this);

    const Point step = resPoint({0, DailyMissionItem::kSize.height + dress_.rowGap});
    // Three rows end up centred on the view. With a gap of 40 the step is 165 + 40 = 205, so they
    // stand at 205, 0 and -205 from the middle.
    Point place = view.center() + step;
    for (int slot = 1; slot <= DailyMissionData::kSlotCount; ++slot) {
        auto* row = DailyMissionItem::create(data_->getDailyMissionDataItemOfIndex(slot), dress_,
                                             [this](int cfgId) { goItemAction(cfgId); });
        // A slot without a record is skipped before place moves, so the next row takes its
        // position and no gap is left.
        if (!row)
            continue;
        rows_.push_back(list->addChildAt(row, place, 0, slot));
        place -= step;
    }
}

void MissionDialog::goItemAction(int cfgId)
{
    if (isAnimating_ || isBusy())
        return;
    playSoundEffect(kSoundEffectButton);
    const DailyMissionConfig mission = DailyMissionData::getDailyMissionConfig(cfgId);
    // Other patterns fall back to a normal level and to drawing one card, so the delegate receives
    // only these values.
    gotoPlay(mission.levelPatternType == kLevelPatternDailyChallenge ? kLevelPatternDailyChallenge
                                                                     : kLevelPatternNormal,
             mission.cardPatternType == kCardPatternDrawThree ? kCardPatternDrawThree : kCardPatternDrawOne);
}

bool MissionDialog::onTouchBegan(const Touch& touch)
{
    if (isAnimating_ || reward_)
        return true;
    // Closing comes first: a touch elsewhere just removes the tip, and a touch on a box shows it
    // again for that box.
    hiddenTipNode();
    for (int box = 1; box <= std::ssize(boxes_); ++box) {
        if (boxes_[box - 1]->containsWorldPoint(touch.location))
            showTipNode(box);
    }
    return true;
}

void MissionDialog::showTipNode(int box)
{
    const DailyBoxCfg contents = DailyMissionData::getDailyBoxCfg(box);
    std::vector<BoxTip::Entry> entries{{Sprite::createWithFrame(kGoldIcon), 1.15f, format("+%d", contents.gold)}};
    if (contents.wands > 0)
        entries.push_back({Sprite::createWithFrame(kMagicIcon), 1.1f, format("+%d", contents.wands)});
    // Over the box the tip would cover the title and the close button, so it points up at the box from under its
    // mark, which stays readable.
    const Point foot{boxes_[box - 1]->getPositionX(), marks_[box - 1]->getBoundingBox().bottom()};
    tip_->showAt(foot, entries, BoxTip::Side::below);
}

void MissionDialog::hiddenTipNode()
{
    tip_->close();
}

void MissionDialog::closItemAction()
{
    // Checked here as well as in dismiss, so that a press during an animation makes no sound and
    // cannot reach popAlert.
    if (isAnimating_)
        return;
    playSoundEffect(kSoundEffectButton);
    parentLayer_ ? popAlert() : dismiss();
}

void MissionDialog::dismiss()
{
    if (isAnimating_ || isBusy())
        return;
    // The dialog stays open here. The rewards must fly before it can close.
    if (reward_)
        return awardItemFly();
    // The rows listen for this and fade themselves out; the bar is faded separately below over the
    // same time.
    notifications().post(kMissionsDismiss);
    QVAlertLayer::dismiss();
    bar_->runAction(fadeOut(dress_.fadeOut));
}
