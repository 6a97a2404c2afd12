/*
 * Gives the challenge screens their month arithmetic, text keys and common page frame. Months of
 * different years become one running number, so they can be counted and compared as plain
 * integers.
 */
#include "daily/challenge/ChallengePage.h"

#include "common_ui/Buttons.h"
#include "common_ui/PagePicture.h"
#include "profile/features/daily/DailyChallengeData.h"
#include "toolkit/core/QVGameCommon.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

// Art pixels. The rest of the picture's band lies behind the cut-out or above the screen.
constexpr float kBandHeight = 214;
constexpr float kShownBandHeight = 114;

}  // namespace

QVDate* challengeToday()
{
    return DailyChallengeData::getSafetyDate(QVDate::now());
}

int monthNumber(int year, int month)
{
    // March 2022 gives (2022 - 2021) * 12 + 3 = 15.
    return (year - kFirstChallengeYear) * 12 + month;
}

int presentMonthNumber()
{
    const QVDate* today = challengeToday();
    return monthNumber(today->getYear(), today->getMonth());
}

std::string monthNameKey(int month)
{
    return format("DailyChallenge_month%d", month);
}

std::string monthInADateKey(int month)
{
    return format("DailyChallenge_dateMonth%d", month);
}

float challengePageHeight()
{
    return windowSize().height - QVGameCommon::getiPhoneXFringeHeight() - resNumber(kShownBandHeight);
}

void addChallengePage(Node* panel, Menu* menu, const std::string& titleKey, MenuCallback close)
{
    panel->addChild(pagePicture(challengePageHeight() + resNumber(kBandHeight)), -1);

    // Adding the shown band back gives the window height less the cut-out, so the title and the
    // cross hang from the cut-out's lower edge and not from the window's top.
    const Size belowCutOut{windowSize().width, challengePageHeight() + resNumber(kShownBandHeight)};
    panel->addChildAt(titleLabel(titleKey), belowTop(belowCutOut, 54));
    MenuItem* cross = menu->addChild(closeButton(belowCutOut, std::move(close)));
    // Replaces only the height, to level the cross with the title; its x stays as `closeButton`
    // set it.
    cross->setPositionY(belowTop(belowCutOut, 54).y);
}
