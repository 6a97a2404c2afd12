#include "common_ui/Buttons.h"
#include "daily/BoxTip.h"
#include "daily/challenge/BtnItem.h"
#include "daily/challenge/ChallengePage.h"
#include "daily/challenge/CupBtn.h"
#include "daily/challenge/DailyChallengeItem.h"
#include "daily/challenge/DailyChallengeLayer.h"
#include "daily/challenge/IconNode.h"
#include "daily/challenge/MonthProgress.h"
#include "toolkit/core/QvUtilityClass.h"
#include "toolkit/core/language/QVLocalizedString.h"
#include "toolkit/core/resolution/QVRes.h"

#include <ranges>

namespace {

constexpr int kDaysInWeek = 7;
constexpr int kMostRows = 6;

/// From the middle line.
Point columnOffset(int column)
{
    return resPoint({104 * (column - kDaysInWeek / 2), 0});
}

/// Replaces what a holder shows by a row of nodes, in points.
void writeLine(Node* holder, Point anchor, float maxWidth, float gap, const std::vector<Node*>& nodes)
{
    holder->removeAllChildren();
    holder->addChild(rowOf(nodes, gap, maxWidth))->setAnchorPoint(anchor);
}

/// The width of the row a holder shows.
float lineWidth(const Node* holder)
{
    const auto& rows = holder->getChildren();
    return rows.empty() ? 0 : rows.front()->getScaledSize().width;
}

constexpr float kMonthYearGap = 30;
constexpr float kTitleSize = 54;
// The selected date and the crown count on the band under the calendar.
constexpr float kBandTextSize = 38;
constexpr float kDateGap = 12;
constexpr float kHistoryWidth = 380;
/// Between the selected date and the total, where a long date would come nearest.
constexpr float kDateToHistory = 40;

/// A date as the language writes it, from its pattern ("{0} {1}", "{3} de {0}", "{1}年{0}"): each word of the pattern
/// is a label with its places filled in, and the words stand the gap apart, as the month's name and the year do in
/// "March 2025".
std::vector<Node*> dateLabels(std::string_view patternKey, const std::vector<std::string>& values, float size,
                              Color color)
{
    const std::string pattern = localized(patternKey);
    std::vector<Node*> labels;
    for (const auto word : std::views::split(pattern, ' ')) {
        std::string text(word.begin(), word.end());
        for (std::size_t place = 0; place < values.size(); ++place)
            text = QvUtilityClass::replaceAll(text, format("{%d}", static_cast<int>(place)), values[place]);
        if (!text.empty())
            labels.push_back(plainLabel(text, size, 0, color));
    }
    return labels;
}

/// The month's name and the year ("March 2025", "2025年3月", "Tháng 3/2025").
void writeMonthTitle(Node* holder, int year, int month)
{
    writeLine(holder, kAnchorCenter, resNumber(370), resNumber(kMonthYearGap),
              dateLabels("DailyChallenge_monthYear", {localized(monthNameKey(month)), std::to_string(year)}, kTitleSize,
                         kTextColor));
}

}  // namespace

int DailyChallengeLayer::getWeeks(int year, int month, int day)
{
    // Zeller's congruence, in which January and February end the year before.
    if (month < 3) {
        month += 12;
        --year;
    }
    const int ofCentury = year % 100;
    const int sum = ofCentury + ofCentury / 4 + year / 400 - 2 * (year / 100) + 26 * (month + 1) / 10 + day - 1;
    return (sum % kDaysInWeek + kDaysInWeek) % kDaysInWeek;
}

bool DailyChallengeLayer::isShowAllDay(int year, int month)
{
    return monthNumber(year, month) != presentMonthNumber();
}

void DailyChallengeLayer::addWeekdays()
{
    auto* sheet = NineSlice::createWithFrame("DailyChallengeLayer/gridBg.png");
    const Point top = lineAt(146, 186);
    sheet->setContentSize({resNumber(748), top.y - lineAt(752, 930).y});
    sheet->setAnchorPoint(kAnchorTop);
    bgNode_->addChildAt(sheet, top);

    for (int column = 0; column < kDaysInWeek; ++column) {
        const std::string key = format("DailyChallenge_wee_%d", column == 0 ? kDaysInWeek : column);
        bgNode_->addChildAt(boldLabel(key, 33, 94, {89, 197, 104}), lineAt(182, 230) + columnOffset(column));
    }
}

void DailyChallengeLayer::showSelectedMonth()
{
    const QVDate* today = challengeToday();
    const QVDate* date = DailyChallengeData::getSafetyDate(data_->getLastDate());
    // The selection lies in the future when the clock has been set back.
    if (date && date->getDayNumber() <= today->getDayNumber())
        showNowMonthItem(date->getYear(), date->getMonth(), date->getDay());
    else
        showNowMonthItem(today->getYear(), today->getMonth(), data_->getBtnNewDay(today->getYear(), today->getMonth()));
}

void DailyChallengeLayer::showNowMonthItem(int year, int month, int selectedDay)
{
    const int days = DailyChallengeData::getMonthAllDayNum(year, month);
    const int lastPlayable = isShowAllDay(year, month) ? days : challengeToday()->getDay();
    year_ = year;
    month_ = month;
    selectedDay_ = std::min(selectedDay, lastPlayable);
    solvedCount_ = 0;
    for (DailyChallengeItem* item : std::exchange(dayItems_, {}))
        item->removeFromParent();

    // A month of fewer weeks spreads them over the same sheet.
    const int firstColumn = getWeeks(year, month, 1);
    const int rows = (firstColumn + days - 1) / kDaysInWeek + 1;
    const Point top = lineAt(212, 268);
    const Point rowStep = (lineAt(742, 916) - top) / static_cast<float>(std::max(rows, kMostRows - 1));
    for (int day = 1; day <= days; ++day) {
        auto* item = DailyChallengeItem::create(data_->getDailyChallengeItemOfIndex(year, month, day),
                                                day <= lastPlayable ? kDailyItemOpen : kDailyItemFuture, day);
        item->setCallback([this, item] { dailyChallengeItemAction(item); });
        const int cell = firstColumn + day - 1;
        const float row = static_cast<float>(cell / kDaysInWeek) + 0.5f;
        dayItems_.push_back(menu_->addChildAt(item, top + rowStep * row + columnOffset(cell % kDaysInWeek)));
        solvedCount_ += isSolved(item->getDailyItemType());
    }
    dayItems_[selectedDay_ - 1]->showSelected();
}

void DailyChallengeLayer::updateView(int year, int month)
{
    if (year == 0 && month == 0)
        return refreshUi();
    const int number = monthNumber(year, month);
    const bool isInCalendar = month >= 1 && month <= 12 && number >= 1 && number <= presentMonthNumber();
    if (!isInCalendar || number == monthNumber(year_, month_) || isCelebrating_)
        return;
    tip_->close();
    showNowMonthItem(year, month, data_->getBtnNewDay(year, month));
    checkNewSolves();
}

void DailyChallengeLayer::turnMonth(int step)
{
    playSoundEffect(kSoundEffectButton);
    // Straight to the present month, should the clock have been set back past the shown one.
    const int index = std::min(monthNumber(year_, month_) + step, presentMonthNumber()) - 1;
    updateView(kFirstChallengeYear + index / 12, index % 12 + 1);
}

void DailyChallengeLayer::dailyChallengeItemAction(DailyChallengeItem* item)
{
    playSoundEffect(kSoundEffectButton);
    dayItems_[selectedDay_ - 1]->hiddenSelected();
    selectedDay_ = item->getDay();
    item->showSelected();
    tip_->close();
    dayButton(kBtnItemUnlock)->hiddenLoadingSprite();
    refreshUi();
}

void DailyChallengeLayer::refreshUi()
{
    writeMonthTitle(monthTitle_, year_, month_);
    leftArrow_->setEnabled(monthNumber(year_, month_) > 1);
    rightArrow_->setEnabled(monthNumber(year_, month_) < presentMonthNumber());
    progress_->showMonth(solvedCount_ - newSolves_, static_cast<int>(dayItems_.size()));
    showHistoryCount(std::max(0, data_->getHistoryCont() - newSolves_));
    cupBtn_->updatePassNum(data_->getCupNum());
    data_->getHaveNewCup() ? cupBtn_->showNewSprite() : cupBtn_->hiddenNewSprite();
    refreshSelectBtnUi();
}

void DailyChallengeLayer::showHistoryCount(int days)
{
    Sprite* crown = Sprite::create(kCrownPicture);
    crown->setScale(0.16f);
    writeLine(historyLine_, kAnchorRight, resNumber(kHistoryWidth), resNumber(10),
              {crown, boldLabel("DailyChallenge_HistoryCont", kBandTextSize, 0, kChallengeGold),
               plainLabel(std::to_string(days), kBandTextSize, 0, kChallengeGold)});
}

void DailyChallengeLayer::refreshSelectBtnUi()
{
    // The date takes the room that the total leaves it, and keeps its size where a language writes it long.
    const float room =
        historyLine_->getPositionX() - lineWidth(historyLine_) - resNumber(kDateToHistory) - dateLine_->getPositionX();
    writeLine(dateLine_, kAnchorLeft, room, resNumber(kDateGap),
              dateLabels("DailyChallenge_date",
                         {localized(monthInADateKey(month_)), format("%02d", selectedDay_), std::to_string(month_),
                          selectedDay_ == 1 ? localized("DailyChallenge_firstDay") : std::to_string(selectedDay_)},
                         kBandTextSize, kChallengeGold));

    const DailyChItemData* record = dayItems_[selectedDay_ - 1]->getDailyData();
    const bool isUnlocked = DailyChallengeData::isIntraday(year_, month_, selectedDay_) ||
                            !data_->getAdItemOfIndex(year_, month_, selectedDay_).empty();
    const BtnItemType type = record ? record->getBtnItemType() : isUnlocked ? kBtnItemBegin : kBtnItemUnlock;
    for (BtnItem* button : dayButtons_) {
        button->setVisible(button->getBtnItemType() == type);
        button->isVisible() ? button->showBreatheAction() : button->stopBreatheAction();
    }
}
