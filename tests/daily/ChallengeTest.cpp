/*
 * Drives the daily challenge as a player would: opens its calendar, invitation and trophy room,
 * taps what is on screen and reads the texts shown. Solved days are written straight into the
 * user's data, with a flag for those the calendar has not yet presented, and the tests then check
 * the boxes paid, the counts and the cups. The layers report a chosen day to the fixture, which
 * acts as their delegate. Two parameterised suites at the end check the written dates in many
 * languages and where the opening tip stands.
 */
#include "BuildSettings.h"
#include "daily/BoxTip.h"
#include "daily/DailyTest.h"
#include "daily/challenge/ChallengeHelpLayer.h"
#include "daily/challenge/ChallengeUnlockLayer.h"
#include "daily/challenge/DailyChallengeItem.h"
#include "daily/challenge/DailyChallengeLayer.h"
#include "daily/challenge/DailyChallengeTipLayer.h"
#include "daily/challenge/IconNode.h"
#include "daily/challenge/RoomCupItem.h"
#include "daily/challenge/TrophyRoomLayer.h"
#include "drive/Players.h"
#include "support/SavedArchive.h"
#include "toolkit/core/archive/QVKeyedArchiver.h"
#include "toolkit/core/language/QVLanguageHelper.h"

#include <set>

namespace {

using Date = std::array<int, 3>;

// Today is 15 March 2024 unless a test sets another clock. As the delegate of both layers, the
// fixture records what they ask for and starts no deal itself.
class ChallengeTest : public DailyTest, public DailyChallengeLayerDelegate, public DailyChallengeTipLayerDelegate {
protected:
    ChallengeTest() : DailyTest({.clock = "2024-03-15T12:00:00"}) {}

    static DailyChallengeData* data() { return gameUser()->getDailyChallengeData(); }
    // Marks the days as solved, both ends included. With justNow they count as new, so the
    // calendar still has to add them to its total and pay their boxes; otherwise they are old and
    // pay nothing.
    static void solve(int month, int first, int last, bool justNow = false)
    {
        for (int day = first; day <= last; ++day) {
            data()->setDailyChallengeItemOfIndex(2024, month, day);
            data()->getDailyChallengeItemOfIndex(2024, month, day)->setIsTemp(justNow);
        }
    }
    DailyChallengeLayer* openCalendar()
    {
        auto* calendar = open<DailyChallengeLayer>(false);
        calendar->setChallengeLayerDelegate(this);
        wait(0.6f);
        return calendar;
    }
    // Relies on the day cells being found in the order of their days, with one month on display.
    void tapDay(int day) { tap(findAll<DailyChallengeItem>().at(day - 1)); }
    void turnBack() { tapArrow(0); }
    void turnOn() { tapArrow(1); }
    void tapCup(int year, int month)
    {
        // The return leaves the helper at the first match, so FAIL is reached when no cup fits. It
        // ends this helper but not the test that called it.
        for (const RoomCupItem* cup : findAll<RoomCupItem>()) {
            if (cup->getYear() == year && cup->getMonth() == month)
                return tap(cup);
        }
        FAIL() << "the cup is not in sight";
    }

    void dailyChallengeLayerDelegate_play(int year, int month, int day) override { played = {year, month, day}; }
    void DailyChallengeTipLayerDelegate_play(int year, int month, int day) override { played = {year, month, day}; }
    void DailyChallengeTipLayerDelegate_showChallengeLayer() override { askedForCalendar = true; }

    // All zeros mean that no day has been asked for.
    Date played{};
    bool askedForCalendar = false;

private:
    // Both arrows use the same picture, so they are told apart by their order in the tree, the
    // left one first. A missing arrow makes at() throw instead of tapping something else.
    void tapArrow(int index)
    {
        std::vector<Node*> arrows;
        for (Sprite* sprite : findAll<Sprite>()) {
            NodeFacts facts;
            sprite->describe(facts);
            if (facts.frame.ends_with("arrow_lef.png"))
                arrows.push_back(sprite);
        }
        tap(arrows.at(index));
    }
};

// Sunday is 0 here, whereas QVDate::getWeekday counts it as 7. 2100 is not a leap year, which puts
// 7 March on a Sunday.
TEST(ChallengeWeekdays, FollowTheGregorianCalendar)
{
    EXPECT_EQ(DailyChallengeLayer::getWeeks(2021, 1, 1), 5);
    EXPECT_EQ(DailyChallengeLayer::getWeeks(2024, 2, 29), 4);
    EXPECT_EQ(DailyChallengeLayer::getWeeks(2025, 3, 1), 6);
    EXPECT_EQ(DailyChallengeLayer::getWeeks(2100, 3, 7), 0);
}

TEST_F(ChallengeTest, PlaysAPastDayButNoFutureOne)
{
    openCalendar();
    // Day 16 is tomorrow, so the tap must not select it, and the arrow after it must not leave
    // March for April.
    tapDay(16);
    turnOn();
    EXPECT_TRUE(showsText("March"));
    turnBack();
    EXPECT_EQ(findAll<DailyChallengeItem>().size(), 29u);
    tapDay(7);
    ASSERT_TRUE(press("DailyChallenge_Begin_Btn"));
    EXPECT_EQ(played, (Date{2024, 2, 7}));
    // The day played is also kept as the last date.
    EXPECT_EQ(data()->getLastDate()->getDay(), 7);
    wait(1);
    // Starting a deal closes the calendar by itself.
    EXPECT_FALSE(isOpen());
}

TEST_F(ChallengeTest, AClockBeforeTheCalendarOffersOnlyItsFirstDay)
{
    // The calendar begins in January 2021, so with an earlier clock neither the arrow nor the
    // second day may respond.
    setClock("2019-06-20T12:00:00");
    openCalendar();
    turnBack();
    tapDay(2);
    ASSERT_TRUE(press("DailyChallenge_Begin_Btn"));
    EXPECT_EQ(played, (Date{2021, 1, 1}));
}

TEST_F(ChallengeTest, ANewSolveCannotBeLeftBeforeItsBoxHasPaid)
{
    solve(3, 1, 9);
    solve(3, 15, 15, true);
    open<DailyChallengeLayer>(false);
    // The new solve is not yet in the total, which shows 9 until the calendar has presented it.
    EXPECT_TRUE(showsText("9/31"));
    // The comma operator tries both ways out on each poll, and its last part decides whether to
    // stop. The calendar must hold out until the tenth day has paid its 300 coins.
    ASSERT_TRUE(waitUntil([this] { return press("close"), back(), !isOpen(); }, 20));
    EXPECT_EQ(coinsGained(), 300);
    EXPECT_EQ(goldNews, 1);
    EXPECT_EQ(data()->getCupNum(), 1);

    // Opened again, the calendar shows the tenth day as counted and must pay nothing more.
    openCalendar();
    wait(8);
    EXPECT_TRUE(showsText("10/31"));
    EXPECT_EQ(coinsGained(), 0);
}

TEST_F(ChallengeTest, NewSolvesMetByTheArrowsPayEveryBoxTheyPass)
{
    // 19 old days have already passed the first box. The ten new ones complete February, so they
    // pass the box at 20 for 500 and the one at the full month for 800.
    solve(2, 1, 19);
    solve(2, 20, 29, true);
    openCalendar();
    // March comes up first, so the new solves are met after the arrow and not on opening.
    turnBack();
    ASSERT_TRUE(backOut());
    EXPECT_EQ(coinsGained(), 500 + 800);
}

TEST_F(ChallengeTest, DaysWhoseRecordsLackTheirDatesKeepTheirCrowns)
{
    solve(2, 3, 5);
    ASSERT_TRUE(DataSource::saveDataSource());
    Json archive = savedArchive();
    // A reference into the archive, so the erasures below reach the text that is written back. The
    // keys still carry the dates that the three damaged records lack: one its month, one its day,
    // one all its fields.
    Json& days = archive["gameUser"]["CodingValue"]["DailyChallengeData"]["CodingValue"]["DailyDataItemDic"];
    days["2024-2-3"]["CodingValue"].erase("Month");
    days["2024-2-4"]["CodingValue"].erase("Day");
    days["2024-2-5"]["CodingValue"] = Json::object();
    ASSERT_TRUE(QVKeyedArchiver::writeJson(archive.dump(), kProfileArchiveKey, DataSource::getArchivePath()));
    // The edited archive has to be loaded afresh, or the undamaged records in memory would be
    // tested.
    relaunch();

    openCalendar();
    turnBack();
    EXPECT_TRUE(showsText("3/29"));
    const std::vector<DailyChallengeItem*> february = findAll<DailyChallengeItem>();
    // Checks the whole month, so a crown that slipped to another day fails as well as one that was
    // lost.
    for (int day = 1; day <= 29; ++day)
        EXPECT_EQ(isSolved(february.at(day - 1)->getDailyItemType()), day >= 3 && day <= 5) << day;
    turnBack();
    // January must stay empty: a record without a month must not be counted there.
    EXPECT_TRUE(showsText("0/31"));
}

// After the notice, the first calendar opens with a help of two steps. Closing the help leaves the
// calendar open, and the next calendar comes without it.
TEST_F(ChallengeTest, TheUnlockNoticeOwesOneHelp)
{
    open<ChallengeUnlockLayer>();
    openCalendar();
    ASSERT_TRUE(pressWhenReady("DailyChallengeGuide_btn2"));
    ASSERT_TRUE(press("DailyChallengeGuide_btn3"));
    wait(1);
    EXPECT_FALSE(find<ChallengeHelpLayer>());
    EXPECT_TRUE(isOpen());
    openCalendar();
    EXPECT_FALSE(find<ChallengeHelpLayer>());
}

// Without any solved day the button asks for the calendar and no day is played. One solve, even
// from January, is enough to make it start today's deal.
TEST_F(ChallengeTest, TheInvitationLeadsNewcomersToTheCalendarAndOthersToTheDeal)
{
    open<DailyChallengeTipLayer>()->setDailyChallengeTipLayerDelegate(this);
    ASSERT_TRUE(pressWhenReady("DailyChallengeTipLayer_Btn_Play"));
    EXPECT_TRUE(askedForCalendar);
    EXPECT_EQ(played, Date{});

    solve(1, 1, 1);
    open<DailyChallengeTipLayer>()->setDailyChallengeTipLayerDelegate(this);
    ASSERT_TRUE(pressWhenReady("DailyChallengeTipLayer_Btn_Play"));
    EXPECT_EQ(played, (Date{2024, 3, 15}));
}

TEST_F(ChallengeTest, TheInvitationsLinesStandApartOnItsPanelInEveryLanguage)
{
    // Counts through the enumeration, so a language added between these two ends is covered
    // without a change here.
    for (int language = kQVLanguageEnglish; language <= kQVLanguageVietnamese; ++language) {
        SCOPED_TRACE(testing::Message() << "language " << language);
        QVLanguageHelper::setCurrentLanguage(static_cast<QVLanguageType>(language));
        open<DailyChallengeTipLayer>();
        wait(1);
        std::map<std::string, Rect> boxes;
        // Texts are filed by their key and pictures by their frame. try_emplace keeps the first
        // box under a name, and at() below throws if one of the four is missing.
        for (const drive::SeenNode& seen : tree())
            boxes.try_emplace(seen.facts.key.empty() ? seen.facts.frame : seen.facts.key, seen.box);
        const Rect panel = boxes.at("AlertLayer/BG670x640.png");
        const Rect play = boxes.at("CommonResources/Btn_Green_Mid.png");
        const Rect invitation = boxes.at("DailyChallengeTipLayer_Des");
        const Rect later = boxes.at("AutoCardTipLayer_Btn_Later");
        // Heights grow upwards, so these lines require the invitation above the button, the button
        // inside the panel, and the later choice below the panel but still on the screen.
        EXPECT_GT(play.bottom(), panel.bottom() + 10) << "clear of the rim";
        EXPECT_GT(invitation.bottom(), play.top());
        EXPECT_LT(later.top(), panel.bottom());
        EXPECT_GT(later.bottom(), 0);
    }
}

TEST_F(ChallengeTest, TheTrophyRoomRecordsOldCupsAndTurnsTheCalendar)
{
    solve(1, 1, 23);
    openCalendar();
    ASSERT_TRUE(press("CupBtn"));
    // Leaving while the room is still opening must have no effect: the room stays and ends up
    // fully opaque.
    back();  // while it opens
    wait(1);
    ASSERT_TRUE(find<RoomCupItem>());
    EXPECT_EQ(find<RoomCupItem>()->getDisplayedColor().a, 255);

    // April has not come yet, so its cup gives a notice. The January cup closes the room and turns
    // the calendar beneath it to that month.
    tapCup(2024, 4);
    EXPECT_TRUE(showsText("TrophyRoomLayer_notAvailable"));
    tapCup(2024, 1);
    wait(1);
    EXPECT_FALSE(find<TrophyRoomLayer>());
    EXPECT_TRUE(showsText("23/31"));
    // January 2021 to March 2024 makes 3 * 12 + 3 = 39 months. The 23 days were written without a
    // cup, so the one counted here was added afterwards.
    EXPECT_TRUE(showsText("1/39"));
}

// Opened at 2021, the oldest year, the list must stop at its end, which keeps 2023 in view as
// well.
TEST_F(ChallengeTest, TheTrophyRoomStopsAtItsOldestYear)
{
    setClock("2028-05-01T12:00:00");
    open<TrophyRoomLayer>(kTrophyRoomFromChallenge, 2021, 1);
    wait(1);
    EXPECT_TRUE(showsText("2023"));
    EXPECT_LE(find<QVScrollLayer>()->getContentOffset().y, 0);
}

TEST_F(ChallengeTest, WinningTheTwentiethDayOfAnEarlierMonthPaysItsBox)
{
    drive::becomeReturningPlayer(6);
    // Keeps the unlock notice from coming up on the way to the calendar.
    gameUser()->setDidShowChallengeUnlockLayer(true);
    solve(2, 1, 19);
    drive::launchToHome(*this);
    markWallet();
    ASSERT_TRUE(press("HomeBottomItem_Challenge"));
    wait(1);
    turnBack();
    ASSERT_TRUE(press("DailyChallenge_Begin_Btn"));
    // The fixture's own solve hides the driver's, which plays the deal, so the name must be
    // qualified.
    ASSERT_TRUE(waitForTable() && Driver::solve());

    // Other dialogs may come between the won deal and the calendar; each is dismissed until the
    // calendar shows.
    const auto leaveOtherDialogs = [this] {
        if (find<QVAlertLayer>())
            back();
        return find<DailyChallengeLayer>() != nullptr;
    };
    ASSERT_TRUE(waitUntil(leaveOtherDialogs, 60));
    EXPECT_TRUE(showsText("February"));
    // The calendar returns to February with the old total, and the new day is added during the
    // wait that follows.
    EXPECT_TRUE(showsText("19/29"));
    wait(8);
    EXPECT_TRUE(showsText("20/29"));
    // The 500 is what the box at the twentieth day pays. The same sum after the second visit shows
    // that it is not paid twice.
    EXPECT_EQ(coinsGained(), 100 + 500);

    drive::settleAtHome(*this);
    ASSERT_TRUE(press("HomeBottomItem_Challenge"));
    wait(8);
    EXPECT_TRUE(showsText("20/29"));
    EXPECT_EQ(coinsGained(), 100 + 500);
}

/// The calendar's title and its selected date in each language, on a day: the month and the year, or the year first,
/// and the day and the month, or the month first, as the language writes them.
struct DateCase {
    const char* language;
    const char* clock;
    // The texts of the labels from left to right, joined by bars. A value without a bar expects
    // one single label.
    const char* title;
    const char* date;
};

// GoogleTest finds this by its name and the type's namespace, and uses it to name the case in
// failures instead of printing its bytes.
void PrintTo(const DateCase& date, std::ostream* out)
{
    *out << date.language << " on " << date.clock;
}

class ChallengeTitleTest : public DailyTest, public testing::WithParamInterface<DateCase> {
protected:
    // The parameter is set before the fixture is built, so it can already choose the clock and the
    // language of the launch.
    ChallengeTitleTest() : DailyTest({.clock = GetParam().clock, .language = GetParam().language}) {}

    /// The labels on a band, from left to right; on its left half alone when `leftHalf`.
    std::vector<drive::SeenNode> labelsOn(std::string_view frame, bool leftHalf = false) const
    {
        // One snapshot serves for the band and for its labels, so both belong to the same moment.
        const std::vector<drive::SeenNode> seen = tree();
        Rect band;
        for (const drive::SeenNode& node : seen) {
            if (node.facts.frame.ends_with(frame))
                band = node.box;
        }
        std::vector<drive::SeenNode> labels;
        for (const drive::SeenNode& node : seen) {
            // In the left half a label must end before the middle of the band, which keeps the
            // total on the right out of the date.
            if (!node.facts.text.empty() && node.box.intersects(band) &&
                (!leftHalf || node.box.right() < band.left() + band.size.width / 2))
                labels.push_back(node);
        }
        // The order in the tree need not be the order on screen, so the labels are sorted by their
        // left edges.
        std::ranges::sort(labels, {}, [](const drive::SeenNode& node) { return node.box.left(); });
        return labels;
    }

    /// Their texts, with a bar between them.
    std::string textsOn(std::string_view frame, bool leftHalf = false) const
    {
        std::string line;
        for (const drive::SeenNode& label : labelsOn(frame, leftHalf))
            line += (line.empty() ? "" : "|") + label.facts.text;
        return line;
    }
};

TEST_P(ChallengeTitleTest, WritesTheDateAsTheLanguageDoes)
{
    open<DailyChallengeLayer>(false);
    wait(0.6f);
    EXPECT_EQ(textsOn("DailyChallengeLayer/timeBg.png"), GetParam().title);
    EXPECT_EQ(textsOn("DailyChallengeLayer/textBg.png", true), GetParam().date);
    // However long the language writes the date, it stands at the size of the total beside it.
    std::set<float> sizes;
    // Sizes are rounded to a tenth, so tiny differences from scaling do not count. A label without
    // a size counts as 0 and would fail beside the others.
    for (const drive::SeenNode& label : labelsOn("DailyChallengeLayer/textBg.png"))
        sizes.insert(std::round(label.facts.fontSize.value_or(0) * 10) / 10);
    EXPECT_EQ(sizes.size(), 1u) << testing::PrintToString(sizes);
}

// The four days cover different forms: two digits, the first of the month with its own ordinal in
// some languages, a single digit, and a long month name with two digits.
constexpr char kIdes[] = "2024-03-15T12:00:00";
constexpr char kFirst[] = "2024-03-01T12:00:00";
constexpr char kAutumn[] = "2024-09-05T12:00:00";
constexpr char kAutumnsEnd[] = "2024-09-30T12:00:00";

INSTANTIATE_TEST_SUITE_P(
    Languages, ChallengeTitleTest,
    testing::Values(DateCase{"en", kIdes, "March|2024", "March|15"}, DateCase{"en", kFirst, "March|2024", "March|01"},
                    DateCase{"zh", kIdes, "2024年3月", "3月15日"}, DateCase{"zh-Hant", kAutumn, "2024年9月", "9月5日"},
                    DateCase{"ru", kIdes, "Март|2024", "15|марта"},
                    DateCase{"ru", kAutumn, "Сентябрь|2024", "5|сентября"},
                    DateCase{"pt", kIdes, "Março|2024", "15|de|março"},
                    DateCase{"pt", kFirst, "Março|2024", "1º|de|março"}, DateCase{"de", kIdes, "März|2024", "15.|März"},
                    DateCase{"fr", kIdes, "Mars|2024", "15|mars"}, DateCase{"fr", kFirst, "Mars|2024", "1er|mars"},
                    DateCase{"es", kAutumnsEnd, "Septiembre|2024", "30|de|septiembre"},
                    DateCase{"pl", kIdes, "Marzec|2024", "15|marca"},
                    DateCase{"pl", kAutumn, "Wrzesień|2024", "5|września"},
                    DateCase{"it", kIdes, "Marzo|2024", "15|marzo"}, DateCase{"it", kFirst, "Marzo|2024", "1º|marzo"},
                    DateCase{"nl", kIdes, "Maart|2024", "15|maart"}, DateCase{"ja", kIdes, "2024年3月", "3月15日"},
                    DateCase{"ko", kAutumn, "2024년\u00a09월", "9월\u00a05일"},
                    DateCase{"vi", kIdes, "Tháng 3/2024", "15\u00a0tháng\u00a03"},
                    DateCase{"vi", kAutumn, "Tháng 9/2024", "5\u00a0tháng\u00a09"}),
    [](const auto& info) {
        // Characters 5 to 9 of the clock are the month and day, so "zh-Hant" in autumn becomes
        // zh_Hant_09_05. Dashes are not allowed in test names, and a language may appear once for
        // each day.
        std::string name = std::string(info.param.language) + "_" + std::string(info.param.clock).substr(5, 5);
        std::ranges::replace(name, '-', '_');
        return name;
    });

/// The box tip at opening, for each box, beside the band that holds the selected date and the total.
class ChallengeTipTest : public DailyTest, public testing::WithParamInterface<std::tuple<Size, const char*>> {
protected:
    ChallengeTipTest()
        : DailyTest(
              {.size = std::get<0>(GetParam()), .clock = "2024-03-20T12:00:00", .language = std::get<1>(GetParam())})
    {
    }

    // Climbs from the node itself to the root, so a text nested at any depth in the tip is
    // recognised.
    static bool isInTip(const Node* node)
    {
        for (; node; node = node->getParent()) {
            if (dynamic_cast<const BoxTip*>(node))
                return true;
        }
        return false;
    }

    /// The boxes of the tip's bubble and of every text that lies on the band.
    std::pair<Rect, std::vector<Rect>> tipAndBandTexts() const
    {
        const std::vector<drive::SeenNode> seen = tree();
        // Returns the first node with that picture, or an empty box if there is none, which the
        // test uses to notice a missing tip.
        const auto frameBox = [&](std::string_view frame) {
            for (const drive::SeenNode& node : seen) {
                if (node.facts.frame.ends_with(frame))
                    return node.box;
            }
            return Rect{};
        };
        const Rect band = frameBox("DailyChallengeLayer/textBg.png");
        std::vector<Rect> texts;
        for (const drive::SeenNode& node : seen) {
            // The tip's own texts are left out, since they would overlap its bubble by nature.
            if (!node.facts.text.empty() && !isInTip(node.node) && node.box.intersects(band))
                texts.push_back(node.box);
        }
        return {frameBox("CommonResources/TipBg.png"), texts};
    }
};

TEST_P(ChallengeTipTest, TheOpeningTipLeavesTheDateAndTheTotalReadable)
{
    // No solved day shows the first box's tip, twelve the second's, twenty-five the third's.
    for (const int solved : {0, 12, 25}) {
        DailyChallengeData* data = gameUser()->getDailyChallengeData();
        // The days stay solved from one round to the next, so the counts have to rise. They are
        // marked as old, so no box is paid out while the tip is being measured.
        for (int day = 1; day <= solved; ++day) {
            data->setDailyChallengeItemOfIndex(2024, 3, day);
            data->getDailyChallengeItemOfIndex(2024, 3, day)->setIsTemp(false);
        }
        open<DailyChallengeLayer>(false);
        wait(0.8f);
        const auto [tip, texts] = tipAndBandTexts();
        ASSERT_FALSE(tip.isEmpty()) << solved << " solved days show no tip";
        // Without this check the loop below would pass on a band with no texts at all.
        EXPECT_GE(texts.size(), 3u) << "the band shows the date, the total's word and its count";
        for (const Rect& text : texts)
            EXPECT_FALSE(tip.intersects(text)) << "the tip for " << solved << " solved days covers a text of the band";
        // Closes this calendar, so that the next round does not measure its tip again.
        ASSERT_TRUE(backOut());
    }
}

// Two screens and two languages give four cases, named for instance tall_ja.
INSTANTIATE_TEST_SUITE_P(Layouts, ChallengeTipTest,
                         testing::Combine(testing::Values(kShortScreen, kTallScreen), testing::Values("en", "ja")),
                         [](const auto& info) {
                             const bool tall = std::get<0>(info.param) == kTallScreen;
                             return std::string(tall ? "tall_" : "short_") + std::get<1>(info.param);
                         });

}  // namespace
