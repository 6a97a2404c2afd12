/*
 * Opens the celebration of a won deal and reports its end. `start()` settles the cards, lets one
 * of three dances schedule itself, and lays the fanfare and a message over it. The end comes
 * either from the dance or from a tap, and both go through `gameSuccessActionDone()`, which tells
 * the delegate only the first time. The fanfare and the message are timed to vanish together.
 */
#include "table/cards/shows/WinAnimation.h"

#include "common_ui/Buttons.h"
#include "common_ui/Effects.h"
#include "platform/GameSound.h"
#include "platform/bridge/AppCalls.h"
#include "profile/DataSource.h"
#include "table/cards/CardLayer.h"
#include "toolkit/core/QVRandomHelper.h"
#include "toolkit/widgets/QVLanguageFitLabelBMFont.h"

namespace {

constexpr int kShadeZ = 1999;
constexpr int kFanfareZ = 2000;
constexpr int kMessageZ = 2001;
constexpr int kShadeOpacity = 120;
/// The fanfare holds this long, and then shrinks away.
constexpr float kFanfareSeconds = 1.77f;
constexpr float kVanishSeconds = 0.3f;
constexpr float kLongestUnskippable = 1;

constexpr std::array kDailyMilestones{1, 5, 10, 15, 20};
constexpr float kMessagePeak = 1.3f;
constexpr float kMessageEnd = 1.2f;
constexpr Color kWordsColor{254, 169, 5};
constexpr Color kPercentColor{255, 252, 0};

Action* vanish()
{
    return sequence(sineIn(spawn(fadeOut(kVanishSeconds), scaleTo(kVanishSeconds, 0.1f))), removeSelf());
}

Node* beatenPlayersLine(int seconds)
{
    const float share = GameUser::getBeatPlauers(seconds);
    // A whole share is written without decimals: 87 gives "87%", while 87.5 gives "87.5%".
    QVLabel* percent =
        plainLabel(format(share == std::floor(share) ? "%.0f%%" : "%.1f%%", share), 64, 0, kPercentColor);
    const std::vector<QVLabel*> labels{boldLabel("GameOverLayer_Des_beat1", 52, 0, kWordsColor), percent,
                                       boldLabel("GameOverLayer_Des_beat2", 52, 0, kWordsColor)};
    for (QVLabel* label : labels)
        label->setOutline(Color::hex(0x3a1a00), 2);
    return rowOf({labels.begin(), labels.end()}, 8);
}

}  // namespace

void WinAnimation::start()
{
    hasStarted_ = true;
    // The last move may still be in flight. The dances read the sprites' positions or start from
    // them, so every card is first put where the model has it.
    for (const auto& [index, sprite] : table_.getAllCardSprites())
        sprite->restAt(table_.getLayout().getRestingPos(*sprite->getCardData()));

    constexpr std::array kDances{&WinAnimation::gameSuccessDiamonds, &WinAnimation::gameSuccessSingleJump,
                                 &WinAnimation::gameSuccessButterfly};
    const float seconds = (this->*kDances[QVRandomHelper::randomInt(kDances.size())])();
    // Taps are let through after one second at the latest, or sooner if the dance's first movement
    // is shorter.
    table_.runAfter(std::min(seconds, kLongestUnskippable), [this] { isCanClickSkip_ = true; });

    playSound(kSoundEffectGameSuccess);
    table_.tell(&CardLayerDelegate::cardLayerDelegate_StartShowGameSuccessAction);
    showDailyWinAction();
    showFanfare();
}

bool WinAnimation::skipSuccessAnimation()
{
    if (!isCanClickSkip_ || isClickSkip_)
        return false;
    // Set before the report, as the dances' later callbacks read it to keep quiet.
    isClickSkip_ = true;
    table_.setVisible(false);
    gameSuccessActionDone();
    return true;
}

void WinAnimation::gameSuccessActionDone()
{
    // After a skip the dance's own timer or last card can still arrive here, and the exchange
    // turns that second report into nothing.
    if (!std::exchange(didReportSuccess_, true))
        table_.tell(&CardLayerDelegate::cardLayerDelegate_GameSuccess);
}

void WinAnimation::showFanfare()
{
    table_.addChild(ColorLayer::create(), kShadeZ)
        ->runAction(sequence(fadeTo(0.5f, kShadeOpacity), delay(kFanfareSeconds - 0.5f),
                             sineIn(fadeOut(kVanishSeconds)), removeSelf()));

    const Point spot = table_.getContentSize().at({0.5f, 0.55f});
    if (!QVGetDeviceQualityIsLow()) {
        Sprite* flash = table_.addChildAt(Sprite::create("AlertLayer/winLight.png"), spot, kFanfareZ);
        // Grows for 0.7 seconds and holds for 1.07, so it starts to vanish at 1.77 like the
        // emblem. The spin runs beside this and ends when the node is removed. Devices of low
        // quality go without the flash.
        flash->setScale(0);
        flash->runAction(spinForever(14));
        flash->runAction(sequence(sineOut(scaleTo(0.7f, 2)), delay(kFanfareSeconds - 0.7f), vanish()));
    }
    if (Skeleton* emblem = table_.addChildAt(playedEffect(kGameAnimationGamesSuccess), spot, kFanfareZ))
        emblem->runAction(sequence(delay(kFanfareSeconds), vanish()));
}

/// A milestone among the day's wins, or else how many players this one has beaten.
void WinAnimation::showDailyWinAction()
{
    playSound(kSoundEffectBonus);
    const int wins = gameUser()->getWinNumOfDay();
    // Only the exact counts are milestones: the fifth win of the day has its own text, the sixth
    // shows the share of beaten players.
    const bool isMilestone = std::ranges::count(kDailyMilestones, wins) > 0;
    Node* message = isMilestone ? QVLanguageFitLabelBMFont::createWithBMFontFitLanguage(
                                      "GameText/GameTextY60", format("GameOverLayer_Des_DailyWin%d", wins))
                                : beatenPlayersLine(table_.getGameData()->getPlayTime());
    const Size table = table_.getContentSize();
    // Without a message node there is nothing to animate, and the rest of the celebration goes on.
    if (!table_.addChildAt(message, table.at({0.5f, isMilestone ? 0.45f : 0.44f}), kMessageZ))
        return;

    // In every language it stays on the screen even at its largest.
    const float scale = std::min(1.0f, 0.97f * table.width / (kMessagePeak * message->getContentSize().width));
    // On a table 1080 wide a message of 1000 gets the scale 0.97 * 1080 / 1300 = 0.81 and is about
    // 1048 wide at its peak. One of 600 would fit at 1.34 and is held at 1.
    message->setScale(0);
    message->setOpacity(0);
    // The steps before the vanishing add up to 0.27 + 0.5 + 0.5 + 0.5 = 1.77 seconds, which is
    // `kFanfareSeconds`; a change to one needs a change to the other.
    message->runAction(sequence(spawn(fadeIn(0.27f), scaleTo(0.27f, kMessagePeak * scale)), scaleTo(0.5f, scale),
                                delay(0.5f), scaleTo(0.5f, kMessageEnd * scale), vanish()));
}
