/*
 * Exercises the small pieces that many screens share: time-left texts, coin and wand counters, the
 * background, a fish's speech bubble, toasts and effects. Time left is tested first as bare text
 * and then in labels of limited width, where language and room decide the wording. The other tests
 * put a piece on a stage, trigger it, let time run with wait, and compare what it shows with the
 * profile behind gameUser.
 */
#include "common_ui/Buttons.h"
#include "common_ui/Countdown.h"
#include "common_ui/Effects.h"
#include "common_ui/GameBgFitSprite.h"
#include "common_ui/GoldSprite.h"
#include "common_ui/HintSprite.h"
#include "common_ui/TimePlate.h"
#include "common_ui/fish/FishSprite.h"
#include "platform/Notifications.h"
#include "profile/DataSource.h"
#include "support/GameTest.h"
#include "toolkit/core/language/QVLanguageHelper.h"
#include "toolkit/widgets/QVLabel.h"

namespace {

using CommonPiecesTest = GameTest;

TEST(CountdownTest, ShowsAClockBelowADayAndDaysAbove)
{
    // Time already past reads as zero, and fractions are cut, not rounded: 3725.9 s is 1 h, 2 min
    // and 5 s. The form changes at exactly 86400 s, and hours are left out when there are none.
    const std::pair<double, const char*> cases[] = {
        {-5, "00:00:00"}, {3725.9, "01:02:05"}, {86399, "23:59:59"}, {86400, "1d"}, {2 * 86400 + 3 * 3600, "2d 3h"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(countdownText(seconds), text);
    // The digit form puts S where the clock has colons, and clockText drops the hours below 3600
    // s.
    EXPECT_EQ(countdownDigits(3725), "01S02S05");
    EXPECT_EQ(clockText(3599), "59:59");
    EXPECT_EQ(clockText(3600), "01:00:00");
}

TEST_F(CommonPiecesTest, DaysAndHoursLeftReadAsTheLanguageShortensThemWhereDigitSetsKeepTheirLetters)
{
    const std::tuple<QVLanguageType, const char*, const char*> cases[] = {
        {kQVLanguageEnglish, "13d 23h", "2d"},
        {kQVLanguageChinese, "13天23小时", "2天"},
        {kQVLanguageJapanese, "13日23時間", "あと2日"},  // a bare day count reads as a date
        {kQVLanguageKorean, "13일 23시간", "2일"},
        {kQVLanguageVietnamese, "13\u00a0ngày 23\u00a0giờ", "2\u00a0ngày"},
    };
    for (const auto& [language, daysAndHours, days] : cases) {
        QVLanguageHelper::setCurrentLanguage(language);
        // The odd 59 s here and the 1800 s on the next line are less than an hour, so they must
        // vanish: two days and half an hour read as two days alone.
        EXPECT_EQ(countdownText(13 * 86400 + 23 * 3600 + 59), daysAndHours) << language;
        EXPECT_EQ(countdownText(2 * 86400 + 1800), days) << language;
        // Neither the clock below a day nor the digit form may change with the language.
        EXPECT_EQ(countdownText(3725), "01:02:05") << language;
        EXPECT_EQ(countdownDigits(13 * 86400 + 23 * 3600), "13d 23h") << language;
    }
}

/// Where time left is shown: on a timer's plate, or as a caption of a width in art pixels as on the home screen.
struct Place {
    const char* name;
    // Null asks for a caption of captionWidth; with a frame a TimePlate is made and captionWidth
    // is not used.
    const char* frame = nullptr;
    TimePlateLook look{};
    float captionWidth = 0;
};
constexpr Place kHomePlate{"the home screen's plate", nullptr, {28}, 110};
constexpr Place kEvent{"an event's timer", TimePlate::kCommonFrame};
constexpr Place kDiscount{"the themes' discount", TimePlate::kCommonFrame, TimePlate::kThemesLook};
constexpr Place kNarrow{"a plate too narrow for words", nullptr, {28}, 40};

QVLabel* timeLeftIn(const Place& place, Node* stage, double seconds)
{
    // A plate takes the moment at which time runs out, so the seconds are added to now, while
    // showCountdown takes the seconds left. A caption uses only the size of its look.
    if (place.frame)
        return stage->addChild(TimePlate::create(now() + seconds, place.frame, place.look))->getLabel();
    QVLabel* caption = stage->addChild(plainLabel("", place.look.size, place.captionWidth));
    showCountdown(caption, seconds);
    return caption;
}

TEST_F(CommonPiecesTest, TimeLeftTakesTheFullestWordsThatDrawAtFourFifthsOfTheLettersInTheirPlace)
{
    constexpr double kDaysAndHours = 13 * 86400 + 23 * 3600 + 59;
    // The wording gives way step by step as room runs short. In Vietnamese, 13 days 23 hours loses
    // its hours on the event plate, 1 day 23 hours keeps them there as a letter, and the narrow
    // caption falls back to 2d.
    const struct {
        QVLanguageType language;
        Place place;
        const char* shown;
        double seconds = kDaysAndHours;
    } cases[] = {
        {kQVLanguageEnglish, kHomePlate, "13d 23h"},
        {kQVLanguageVietnamese, kHomePlate, "13\u00a0ngày"},
        {kQVLanguageVietnamese, kEvent, "13\u00a0ngày"},
        {kQVLanguageVietnamese, kEvent, "1\u00a0ngày 23h", 86400 + 23 * 3600},
        {kQVLanguageVietnamese, kHomePlate, "2\u00a0ngày", 2 * 86400 + 1800},
        {kQVLanguageVietnamese, kNarrow, "2d", 2 * 86400 + 1800},  // the letters, where words would not read
        {kQVLanguageChinese, kHomePlate, "13天"},
        {kQVLanguageChinese, kEvent, "13天23小时"},
        {kQVLanguageChinese, kDiscount, "13天"},
        {kQVLanguageJapanese, kHomePlate, "あと13日"},
        {kQVLanguageJapanese, kDiscount, "あと13日"},
        {kQVLanguageKorean, kDiscount, "13일"},
        {kQVLanguageKorean, kEvent, "13일 23시간"},
        {kQVLanguageRussian, kHomePlate, "13д 23ч"},
        {kQVLanguageRussian, kEvent, "13\u00a0д 23\u00a0ч"},  // the spaces cost less than they give
        {kQVLanguageRussian, kDiscount, "13\u00a0д 23\u00a0ч"},
        {kQVLanguageSpanish, kHomePlate, "13d 23h"},
        {kQVLanguageSpanish, kDiscount, "13\u00a0d 23\u00a0h"},
        {kQVLanguageItalian, kHomePlate, "13g 23h"},
        {kQVLanguagePolish, kHomePlate, "13\u00a0d 23\u00a0h"},
        {kQVLanguagePolish, kHomePlate, "2\u00a0d", 2 * 86400 + 1800},
        {kQVLanguageGerman, kHomePlate, "13\u00a0T. 23\u00a0h"},
        {kQVLanguageChinese, kHomePlate, "23:59:59", 86399},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.language << " on " << each.place.name);
        QVLanguageHelper::setCurrentLanguage(each.language);
        EXPECT_EQ(timeLeftIn(each.place, showStage(), each.seconds)->getText(), each.shown);
    }
}

TEST_F(CommonPiecesTest, OnlySomeCountersPayAClaimAndAllEndOnTheProfilesCount)
{
    // The middle type is the one that must leave the profile alone: its claim runs for the same
    // time but pays nothing.
    for (const auto& [type, paid] : {std::pair{kGoldCoins, 45}, {kGoldCoinsPlus, 0}, {kGoldCoinsPlusHome, 45}}) {
        Node* felt = showStage();
        const int before = gameUser()->getGoldCoinsNum();
        GoldSprite* counter = felt->addChild(GoldSprite::createInCorner(type));
        // Taken before the claim, so the last check shows that the effect leaves no extra children
        // on the counter.
        const int pieces = counter->getChildCount();
        EXPECT_NEAR(counter->showClaimGoldAction(45, windowCenter()), 2.129f, 0.001f);
        // The profile is paid at once, while the shown count lags until the effect is over.
        // Starting from 100, a paying counter has 145 in the profile and still shows 100.
        EXPECT_EQ(gameUser()->getGoldCoinsNum(), before + paid);
        EXPECT_EQ(counter->getShownCount(), before);
        wait(3);
        EXPECT_EQ(counter->getShownCount(), before + paid);
        EXPECT_EQ(counter->getChildCount(), pieces);
    }
}

TEST_F(CommonPiecesTest, ALongCountStaysBetweenTheCoinAndThePlus)
{
    gameUser()->addGoldCoinsNum(123456);
    showStage()->addChild(GoldSprite::createInCorner(kGoldCoinsPlusHome));
    std::map<std::string, Rect> boxes;
    // The count is looked up by its text, so the test relies on a profile that starts without
    // coins.
    for (const drive::SeenNode& seen : tree())
        boxes[seen.facts.frame + seen.facts.text] = seen.box;
    EXPECT_GE(boxes.at("123456").left(), boxes.at("CommonResources/gold.png").right());
    EXPECT_LE(boxes.at("123456").right(), boxes.at("CommonResources/Add.png").left());
}

TEST_F(CommonPiecesTest, WandClaimPaysAndShowsTheNewCount)
{
    GoldSprite* counter = showStage()->addChild(GoldSprite::createInCorner(kGoldMagic));
    // The wands are set after the counter was made, so the 7 at the end is 2 + 5 as the profile
    // counts them.
    gameUser()->setPropNumber(kPropMagicStick, 2);
    EXPECT_FLOAT_EQ(counter->showClaimMagicAction(5, windowCenter()), 0.95f);
    wait(1);
    EXPECT_EQ(gameUser()->getPropNumber(kPropMagicStick), 7);
    EXPECT_TRUE(showsText("7"));
}

TEST_F(CommonPiecesTest, ABackgroundThisVersionLacksShowsTheDefaultAndNothingOfTheLastOne)
{
    constexpr int kAnimatedCity = 23;
    GameBgFitSprite* background = showStage()->addChild(GameBgFitSprite::create(kAnimatedCity));
    // The two children are the parts that the switch below has to clear away.
    ASSERT_EQ(background->getChildCount(), 2);
    gameUser()->setGameBgID(43);
    // The notification carries no number, so the profile must hold the new one before it is
    // posted.
    notifications().post(kGameBgDidChanged);
    EXPECT_EQ(background->getBgID(), 0);
    EXPECT_EQ(background->getChildCount(), GameBgFitSprite::create(0)->getChildCount());
    // The touch has no result to compare; it only has to work on a background whose animated parts
    // are gone.
    background->doTouch({100, 100}, 200, 12);
    EXPECT_NE(GameBgFitSprite::getBackgroundSpriteBlure(15), nullptr);
}

TEST_F(CommonPiecesTest, AFishKeepsItsWordsOnTheScreenUntilItSwimsOffWithThem)
{
    Node* water = showStage();
    const float width = windowSize().width;
    // Counts the moments when a bubble centred on its tail would overhang an edge. If there were
    // none, the limits below would have tested nothing, so the last check demands at least one.
    int nearAnEdge = 0;
    for (int crossing = 0; crossing < 8; ++crossing) {
        FishSprite* fish = water->addChild(FishSprite::create(FishData::create(FishID(crossing % 14 + 1))));
        const float seconds = fish->runAction(fish->getFishBezierTo())->getDuration();
        for (float time = 0; time < seconds; time += 1 / 30.0f) {
            // Both calls are repeated at each step, so a bubble is asked for during the whole
            // crossing, with the same text index each time.
            gameUser()->setFishBubbleStrIndex(1001);
            fish->fishBubbleShowAction();
            wait(1 / 30.0f);
            for (const drive::SeenNode& seen : tree()) {
                if (seen.facts.frame != "CommonResources/FishBubble1.png")
                    continue;
                // The frame found is the tail's, and its parent is the whole bubble.
                const Rect bubble = seen.node->getParent()->getWorldBox();
                const float tail = seen.node->getWorldBox().center().x;
                // A bubble may hang over an edge only once its tail, which points at the fish, has reached its end.
                const float room = seen.node->getWorldBox().size.width / 2 + 20 / 1.6f + 0.5f;
                if (tail > 0 && tail < width && std::min(tail, width - tail) < bubble.size.width / 2)
                    ++nearAnEdge;
                // Overhang of up to half a unit is tolerated. For a tail 16 wide, room is 8 + 12.5
                // + 0.5 = 21, so a bubble past the edge must end within 21 of the tail's middle.
                if (bubble.left() < -0.5f) {
                    EXPECT_LE(tail - bubble.left(), room) << "a bubble hangs off the left edge";
                }
                if (bubble.right() > width + 0.5f) {
                    EXPECT_LE(bubble.right() - tail, room) << "a bubble hangs off the right edge";
                }
            }
        }
        // Taken away so that the next crossing finds only its own fish's bubble in the tree.
        fish->removeFromParent();
    }
    EXPECT_GT(nearAnEdge, 0);
}

TEST_F(CommonPiecesTest, AToastReplacesTheLastOne)
{
    Node* parent = showStage()->addChild(Layer::create());
    EXPECT_FLOAT_EQ(HintSprite::showHintSprite("OK", 0.1f, parent, 500), 0.7f);
    // The returned time is how long the toast lasts, so the wait of 1.8 s below outlasts this one.
    // No time passes between the two calls, so the first toast is removed by the second and not by
    // its own end.
    EXPECT_FLOAT_EQ(HintSprite::showHintSpriteActionAutoText("NO", 0.1f, parent, 500), 1.7f);
    EXPECT_EQ(parent->getChildCount(), 1);
    wait(1.8f);
    EXPECT_EQ(parent->getChildCount(), 0);
    // Without a parent there is nowhere to show the toast, and the time returned is 0.
    EXPECT_EQ(HintSprite::showHintSprite("OK", 0.1f, nullptr, 500), 0);
}

TEST_F(CommonPiecesTest, OnlyTheCoinEffectsShareTheirData)
{
    showStage();
    EXPECT_EQ(createEffect(kGameAnimationGoldChange)->getData(), createEffect(kGameAnimationGoldChange)->getData());
    EXPECT_NE(createEffect(kGameAnimationFinger)->getData(), createEffect(kGameAnimationFinger)->getData());
    // Numbers with no effect behind them must give null in both overloads.
    EXPECT_EQ(createEffect(GameAnimationType(9)), nullptr);
    EXPECT_EQ(createEffect(MapAnimationType(31)), nullptr);
}

}  // namespace
