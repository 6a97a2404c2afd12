// What the player does with each dialog. An answer may leave its dialog open: it is then asked again.

#include "drive/player/DailyPlayer.h"

#include "common_ui/AwardItem.h"
#include "daily/challenge/ChallengeUnlockLayer.h"
#include "daily/challenge/DailyChallengeItem.h"
#include "daily/challenge/DailyChallengeLayer.h"
#include "daily/missions/MissionBoxReward.h"
#include "daily/missions/MissionDialog.h"
#include "daily/pass/Activity2EndClaimLayer.h"
#include "daily/pass/PassRewardCell.h"
#include "daily/pass/RedudavuvPassLayer.h"
#include "dialogs/WatchVideoLayer.h"
#include "dialogs/rescue/GetStuckLayer.h"
#include "dialogs/rescue/NoMoreMovesLayer.h"
#include "dialogs/result/DailyWinLayer.h"
#include "dialogs/result/GameOverLayer.h"
#include "merge/dialogs/MergeNewItemLayer.h"
#include "merge/dialogs/MergeNotEnoughLayer.h"
#include "merge/guide/GuideLayer.h"
#include "merge/panel/MergeLayer.h"
#include "ranked/league/RankedMatchLayer.h"
#include "ranked/result/RankedMatchGiveUpLayer.h"
#include "settings/rating/EvaluateLayer.h"
#include "themes/events/ActivityThemesCellItem.h"
#include "themes/events/ActivityThemesLayer.h"
#include "themes/lucky/LuckyThemeLayer.h"
#include "themes/screen/ThemesItem.h"
#include "themes/screen/ThemesLayer.h"
#include "themes/wheels/RewardWheelLayer.h"
#include "themes/wheels/WheelItem.h"
#include "toolkit/core/QVDate.h"

namespace drive {
namespace {

constexpr float kReadingTime = 1.2f;
/// The result counts the day's wins before it takes a touch.
constexpr float kResultReadingTime = 5;
constexpr char kClaim[] = "DailyMissionLayer_Claim";

// True when the dialog is of this class or derives from it, as the pointer turns into a bool. Each
// use is a plain function, which lets answer() list them in its table.
template <class Dialog>
bool is(Node* dialog)
{
    return dynamic_cast<Dialog*>(dialog);
}

/// No picture is needed to tell a prize: wands come in ones and twos, coins by the ten.
Purse prizeOf(const std::vector<int>& figures)
{
    // Figures of 70 and 1 make 70 coins and 1 wand. The split holds only while no prize gives
    // fewer than ten coins or more than nine wands at once.
    Purse prize;
    for (const int figure : figures)
        (figure < 10 ? prize.wands : prize.coins) += figure;
    return prize;
}

/// The middle of the node's first button, if that is in sight.
std::optional<Point> buttonInSight(const Driver& driver, const Node* node)
{
    for (const SeenNode& seen : driver.tree()) {
        const Node* owner = seen.isButton() ? seen.node : nullptr;
        // Climbs from the button through its parents. It stops at the node when the button lies
        // inside it, and at null when it does not.
        while (owner && owner != node)
            owner = owner->getParent();
        // A row scrolled partly out of its list still has its button in the tree, so the centre
        // must lie in the part that is shown.
        if (owner && seen.shownBox().contains(seen.box.center()))
            return seen.box.center();
    }
    return {};
}

}  // namespace

Node* DailyPlayer::frontDialog() const
{
    // The last match stays, so of several open dialogs the one that visibleNodes lists last is
    // answered. Null when none is open.
    Node* front = nullptr;
    for (Node* node : visibleNodes(stage().getScene())) {
        if (is<QVAlertLayer>(node) || is<MergeLayer>(node) || is<GuideLayer>(node))
            front = node;
    }
    return front;
}

void DailyPlayer::answer(Node* dialog)
{
    // The first row that matches replies and ends the search. A dialog without a row falls through
    // to the short answers at the end of the method.
    constexpr std::pair<bool (*)(Node*), void (DailyPlayer::*)(Node*)> kAnswers[] = {
        {is<ResultDialog>, &DailyPlayer::answerResult},
        {is<WatchVideoLayer>, &DailyPlayer::answerFreeCoins},
        {is<GetStuckLayer>, &DailyPlayer::answerGift},
        {is<NoMoreMovesLayer>, &DailyPlayer::answerRescue},
        {is<MissionDialog>, &DailyPlayer::answerMissions},
        {is<DailyChallengeLayer>, &DailyPlayer::answerCalendar},
        {is<RankedMatchLayer>, &DailyPlayer::answerLeague},
        {is<RedudavuvPassLayer>, &DailyPlayer::answerPass},
        {is<Activity2EndClaimLayer>, &DailyPlayer::answerSeasonEnd},
        {is<RewardWheelLayer>, &DailyPlayer::answerWheel},
        {is<LuckyThemeLayer>, &DailyPlayer::answerLuckyTheme},
        {is<ThemesLayer>, &DailyPlayer::answerThemes},
        {is<ActivityThemesLayer>, &DailyPlayer::answerEventThemes},
        {is<MergeLayer>, &DailyPlayer::answerMergePanel},
        {is<GuideLayer>, &DailyPlayer::answerMergeGuide},
        {is<MergeNewItemLayer>, &DailyPlayer::answerMergeNews},
        {is<MergeNotEnoughLayer>, &DailyPlayer::answerMergeOffer},
    };
    // The merge panel gets no wait here because answerMergePanel() begins with a shorter one of
    // its own.
    driver_.wait(is<ResultDialog>(dialog) ? kResultReadingTime : is<MergeLayer>(dialog) ? 0 : kReadingTime);
    // During the wait the dialog may have closed, or another may have come in front. The pointer
    // is only compared, not followed, so it may already be stale.
    if (dialog != frontDialog())
        return;
    witness(dialog);
    for (const auto& [matches, reply] : kAnswers) {
        if (matches(dialog))
            return (this->*reply)(dialog);
    }
    if (is<EvaluateLayer>(dialog) || is<ChallengeUnlockLayer>(dialog))
        driver_.press("close");
    else if (is<RankedMatchGiveUpLayer>(dialog))
        driver_.press("LeagueRush_GiveUpYes");
    else if (is<DailyWinLayer>(dialog) && chance(70))
        driver_.press(kClaim);
    else
        driver_.back();
}

void DailyPlayer::answerResult(Node* result)
{
    if (driver_.showsButton("adBg") && chance(40)) {
        // The first doubling is free. A ranked result doubles its league points, and no coins.
        const bool isFree = !std::exchange(hasDoubled_, true);
        // The comma turns press(), which returns nothing, into a true. When a video is not watched
        // to the end, the plain button below closes the result instead.
        if (isFree ? (press("adBg"), true) : watchVideo("adBg")) {
            // Books the deal's reward once more, such as another 120 coins for drawThree. An empty
            // purse still leaves its mark in the tally.
            ledger_.book("result doubled", is<GameOverLayer>(result) ? Ledger::rewardFor(deal_) : Purse{});
            return waitUntilGone(result);
        }
    }
    press("GameOver_Ok");
    waitUntilGone(result);
}

void DailyPlayer::answerFreeCoins(Node* offer)
{
    // On the table it shows no offer: the video has been played already.
    if (!driver_.showsButton("Shop_Des_get"))
        return waitUntilGone(offer);
    // Read before the video starts, while the offer still shows its figure, and booked only once
    // the video has been watched.
    const Purse promise = prizeOf({figuresOn(offer).front()});
    if (!watchVideo("Shop_Des_get"))
        return leave(offer);
    ledger_.book("free coins", promise);
    waitUntilGone(offer);
}

void DailyPlayer::answerGift(Node* gift)
{
    press("GetStuckLayer_Btn");
    ledger_.book("gift of wands", {0, 5});
    waitUntilGone(gift);
}

void DailyPlayer::answerRescue(Node* rescue)
{
    if (driver_.showsButton("MagicWand_Watch")) {
        // The price comes from the button itself, not from a table, and must be read before the
        // press.
        const int price = figuresOn(findButton("CommonResources/gold.png")).front();
        if (canAfford(price) && chance(50)) {
            press("CommonResources/gold.png");
            ledger_.book("move bought", {-price});
        } else if (watchVideo("MagicWand_Watch")) {
            ledger_.book("move for a video");
        }
    }
    // Reached whether or not a move was gained: the dialog is left in either case.
    driver_.wait(1);
    leave(rescue);
}

void DailyPlayer::answerMissions(Node*)
{
    // The reference keeps the box alive until waitUntilGone() has seen it leave the screen.
    const RefPtr<MissionBoxReward> box = driver_.find<MissionBoxReward>();
    if (!box)
        return driver_.back();
    driver_.wait(2.5f);
    witness(box);
    // Adds up what the box shows, for the doubling alone. The plain contents are booked by the
    // ledger itself, as "mission box", when the win is counted.
    Purse shown;
    for (AwardItem* item : driver_.findAll<AwardItem>()) {
        const Purse part = prizeOf(figuresOn(item));
        shown = {shown.coins + part.coins, shown.wands + part.wands};
    }
    if (chance(40) && watchVideo("/x2"))
        ledger_.book("mission box doubled", shown);
    else
        press(kClaim);
    waitUntilGone(box);
}

void DailyPlayer::answerCalendar(Node*)
{
    // The errand is used up by the first look, so a calendar that opens again later is simply
    // closed.
    if (std::exchange(errand_, Errand::none) != Errand::challenge)
        return driver_.back();
    // It opens on the month that was last played. The arrow to the right is dead on the present one.
    driver_.tap(findButton("arrow_lef"));
    // The items count from zero: on the 7th the player taps item 6. A calendar with too few items
    // makes at() throw.
    driver_.tap(driver_.findAll<DailyChallengeItem>().at(QVDate::now()->getDay() - 1));
    press("DailyChallenge_Begin_Btn");
}

void DailyPlayer::answerLeague(Node*)
{
    // The errand ends only when the start button took the press. Until then the dialog stays open
    // and the player is asked again.
    if (errand_ != Errand::league)
        driver_.back();
    else if (driver_.press("LeagueRush_StartBtn"))
        errand_ = Errand::none;
}

void DailyPlayer::answerPass(Node* pass)
{
    // The keys are counted first. The first visit insists on a claim.
    driver_.wait(3);
    if (pass != frontDialog())
        return;
    const bool isGuided = driver_.showsText("Pass_Guide2");
    const std::vector<PassRewardCell*> cells = driver_.findAll<PassRewardCell>();
    // Goes from the last cell to the first and claims at most one reward a call, since the cells
    // may change with it. Without a guide or an errand the loop does not run, and the pass is
    // closed.
    for (auto cell = cells.rbegin(); cell != cells.rend() && (isGuided || errand_ == Errand::passRewards); ++cell) {
        const RefPtr<PassRewardCell> reward = *cell;
        const std::optional<Point> button = buttonInSight(driver_, reward);
        if (!button || reward->getState() != PassRewardCell::State::open)
            continue;
        const Purse shown = prizeOf(figuresOn(reward));
        driver_.tap(*button);
        driver_.wait(1.5f);
        // A tap that did not claim the reward books nothing. The pass is still open after the
        // return, so the player is asked again.
        if (reward->getState() == PassRewardCell::State::claimed)
            ledger_.book("pass reward", shown);
        return;
    }
    driver_.back();
}

void DailyPlayer::answerSeasonEnd(Node* notice)
{
    ledger_.book("season's leftovers", prizeOf(figuresOn(notice)));
    leave(notice);
}

void DailyPlayer::answerWheel(Node* wheel)
{
    // The two wheels share this class. The one with "Btn_tap" is spun for a video, the other by a
    // plain press, and a spin that does not start ends the visit.
    const bool isLucky = driver_.showsButton("Btn_tap");
    if (isLucky ? !watchVideo("Btn_tap") : !driver_.press("GameOverSpinSpin"))
        return leave(wheel);
    // The claim button appearing is the sign that the wheel has stopped. Reading the prize earlier
    // could pick the wrong item.
    if (!driver_.waitUntil([this] { return driver_.showsButton(kClaim); }, 20))
        fail("the wheel does not stop");
    driver_.wait(1);
    witness(wheel);
    // The pointer is at the top, so the item highest on the screen has won. There must be at least
    // one item.
    WheelItem* underPointer = std::ranges::max(driver_.findAll<WheelItem>(), {},
                                               [](const WheelItem* item) { return item->getWorldPosition().y; });
    const Purse prize = prizeOf(figuresOn(underPointer));
    // Booked before the claim, as both ways out pay it. Doubling books the same again: 50 coins
    // become two entries of 50.
    ledger_.book(isLucky ? "lucky wheel" : "wheel after a win", prize);
    if (chance(50) && watchVideo("ClaimX2"))
        ledger_.book("wheel doubled", prize);
    else
        press(kClaim);
    waitUntilGone(wheel);
}

void DailyPlayer::answerLuckyTheme(Node* offer)
{
    if (chance(30))
        driver_.press("Refresh");
    const int price = figuresOn(findButton("slash")).front();
    // With enough coins the player buys in 20 of 100 cases and tries the video in 16, a fifth of
    // the other 80.
    if (canAfford(price) && chance(20)) {
        press("slash");
        ledger_.book("lucky theme bought", {-price});
        press("LuckyThemeLayer_Des_Now");
    } else if (chance(20) && watchVideo("Shop_Des_get")) {
        ledger_.book("lucky theme for a video");
        press("AutoCardTipLayer_Btn_Later");
    }
    leave(offer);
}

void DailyPlayer::answerThemes(Node* themes)
{
    constexpr const char* kTabs[] = {"Bg_icon", "face_icon", "back_icon", "bgEff_icon", "cardEff_icon"};
    press(kTabs[whims_() % std::size(kTabs)]);
    // Between none and three drags upwards, so that the purchase is not always among the first
    // rows.
    for (int drags = static_cast<int>(whims_() % 4); drags > 0; --drags)
        driver_.drag({240, 80}, {240, 330});
    driver_.wait(2);

    for (ThemesItem* item : driver_.findAll<ThemesItem>()) {
        const std::optional<Point> spot = buttonInSight(driver_, item);
        const std::vector<int> tag = figuresOn(item);
        // Passes over items that are out of sight, too high on the screen, without a figure, or
        // too dear by the cell's price.
        if (!spot || spot->y > 380 || tag.empty() || !canAfford(tag.front()))
            continue;
        driver_.tap(*spot);
        driver_.wait(1);
        // The button names a price only when that is lower than the cell's.
        const std::vector<int> reduced = figuresOn(findButton("Btn_buy"));
        // With 500 on the cell and 300 on the button, 300 is booked. The button has to be read
        // before the press.
        press("Btn_buy");
        ledger_.book("theme bought", {-(reduced.empty() ? tag : reduced).front()});
        driver_.wait(1);
        break;
    }
    leave(themes);
}

void DailyPlayer::answerEventThemes(Node* list)
{
    const auto sets = driver_.findAll<ActivityThemesCellItem>();
    // Opens the top row, the one with the greatest height on the screen. The list must not be
    // empty.
    driver_.tap(std::ranges::max(sets, {}, [](const Node* row) { return row->getWorldPosition().y; }));
    driver_.wait(kReadingTime);
    witness(frontDialog());
    // A button without a figure offers nothing to buy, so the list is left as it is.
    if (const std::vector<int> price = figuresOn(findButton("ThemesGuideLayer_Use"));
        !price.empty() && canAfford(price.front())) {
        press("ThemesGuideLayer_Use");
        ledger_.book("event set bought", {-price.front()});
        driver_.wait(2);
        witness(frontDialog());
        press("CommonResources/close.png");
    }
    leave(list);
}

}  // namespace drive
