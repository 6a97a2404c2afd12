/*
 * Draws a side button from its type, which picks the icon, the end time and the rule for the mark.
 * init() needs the plate first, for its size, and type_ before the helpers that read it. A
 * one-second timer shows the time left and stops itself; for the pass, showNewSprite() follows the
 * claimable rewards, also after newly booked keys have flown in.
 */
#include "common_ui/NormalItme.h"

#include "profile/DataSource.h"
#include "profile/features/DataCfg.h"
#include "profile/features/ThemesData.h"
#include "profile/features/daily/DailyMissionType.h"
#include "profile/features/pass/ActivityData2.h"
#include "profile/features/ranked/RankedMatchData.h"

namespace {

constexpr char kCountdown[] = "countdown";

struct Icon {
    NormalItmeTypes type;
    const char* frame;
    Point place;
    float scale;
};
constexpr Icon kIcons[] = {
    {kNormalItmeThemes, "HomeLayer/themeIcon.png", {0.5f, 0.52f}, 1},
    {kNormalItmeMissionThemes, "CommonResources/missionThemeIcon.png", {0.5f, 0.52f}, 0.9f},
    {kNormalItmeRankedMatch, "HomeLayer/rankedMatchHomeIcon.png", {0.5f, 0.57f}, 0.9f},
    {kNormalItmeDailyMission, "HomeLayer/missionIcon.png", {0.5f, 0.52f}, 0.9f},
    {kNormalItmePass, "HomeLayer/redudavuvPassHomeIcon.png", {0.5f, 0.57f}, 0.9f},
};

/// Some event's themes are marked new, and the player lacks one of them.
bool hasNewEventThemes()
{
    const GameUser* user = gameUser();
    for (int number = kDailyMissionFatherDay; number <= kDailyMissionMotherDay; ++number) {
        const auto event = static_cast<DailyMissionType>(number);
        const DailyMissionActivityCfg themes = DataCfg::getDailyMissionActiviyCfg(event);
        const bool ownsAll = user->checkThemesIsBuy(kThemesBg, themes.background) &&
                             user->checkThemesIsBuy(kThemesCardFace, themes.cardFace) &&
                             user->checkThemesIsBuy(kThemesCardBack, themes.cardBack);
        // An event whose background, face and back are all owned does not count, even while it is
        // still marked new.
        if (user->getDailyMissionTypeNew(event) && !ownsAll)
            return true;
    }
    return false;
}

}  // namespace

bool NormalItme::init(MenuCallback callback, NormalItmeTypes type)
{
    if (!initOnPlate(std::move(callback)))
        return false;
    type_ = type;
    addIcon();
    updateTimeNum();
    if (type == kNormalItmePass || (type == kNormalItmeMissionThemes && hasNewEventThemes()))
        showNewSprite();
    return true;
}

void NormalItme::addIcon()
{
    const Icon* icon = std::ranges::find(kIcons, type_, &Icon::type);
    // A type without a row keeps a bare plate.
    if (icon == std::end(kIcons))
        return;
    // While the mission's cool time lies ahead another picture is used, at the table's place and
    // scale.
    const bool isMissionEvent = type_ == kNormalItmeDailyMission && gameUser()->getDailyMissionCoolTime() > now();
    Sprite* picture = Sprite::createWithFrame(isMissionEvent ? "HomeLayer/missionIcon1.png" : icon->frame);
    addChildAt(picture, getContentSize().at(icon->place))->setScale(icon->scale);
}

void NormalItme::showNewSprite()
{
    if (type_ != kNormalItmePass)
        SideButton::showNewSprite();
    else if (const int rewards = activityData()->getPassCanClaimNum(); rewards > 0)
        showCountMark(rewards);
    else
        SideButton::hiddenNewSprite();
}

void NormalItme::hiddenNewSprite()
{
    // For the pass, a request to hide counts only when no reward is left to claim.
    if (type_ != kNormalItmePass || activityData()->getPassCanClaimNum() < 1)
        SideButton::hiddenNewSprite();
}

double NormalItme::getEndTime() const
{
    if (type_ == kNormalItmeRankedMatch)
        return gameUser()->getRankedMatchData()->getRankedMatchContinueTime();
    return type_ == kNormalItmePass ? activityData()->getActivityTime() : 0;
}

void NormalItme::updateTimeNum()
{
    if (isScheduled(kCountdown))
        return;
    // Scheduled before the first update, because that update may cancel it: types without an end
    // time get 0, so their time left is far below 1 and the timer ends at once.
    schedule(kCountdown, 1, [this] { updateTime(); });
    updateTime();
}

void NormalItme::updateTime()
{
    // A hidden button stops counting; the home screen starts it again when it shows the button.
    const double secondsLeft = getEndTime() - now();
    if (!isVisible() || secondsLeft < 1)
        unschedule(kCountdown);
    else
        showTimeLeft(secondsLeft);
}

float NormalItme::startCollectionAction()
{
    const int keys = activityData()->getActivityMonetaryChangeNum();
    if (type_ != kNormalItmePass || isReceiving() || keys < 1)
        return 0;
    // The keys are booked and the pending count cleared before the flight, so a second call finds
    // none and no key is booked twice.
    activityData()->addActivityMonetaryNum(keys);
    activityData()->setActivityMonetaryChangeNum(0);
    // The new total may have reached another reward, so the callback counts the mark afresh.
    return collect("CommonResources/redudavuvPassHomeIcon.png", keys, [this] { showNewSprite(); });
}
