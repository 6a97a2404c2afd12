/*
 * Decides when a fish may speak and which text it says. A cause waits in fishBubbleType_ until
 * checkFishBubbleStrIndex turns it into a text number, while idling and touches draw texts of
 * their own. The pickers share one pause but do not start it, so setShowFishBubbleTime has to
 * follow once a bubble is shown.
 */
#include "profile/GameUser.h"

#include "engine/scene/Stage.h"
#include "toolkit/core/QVRandomHelper.h"

namespace {

constexpr double kSecondsBetweenBubbles = 10;
constexpr double kIdleSeconds = 120;

struct Texts {
    int first, last;

    int pick() const { return QVRandomHelper::randomIntBetween(first, last + 1); }
};
constexpr Texts kWinTexts{1001, 1005}, kTouchTexts{2001, 2005}, kIdleTexts{3001, 3008};
constexpr Texts kBackgroundTexts{4001, 4005}, kTableTexts{5001, 5005};

constexpr int kWinChance = 4, kTableChance = 2, kTouchChance = 4;

bool chanceInTen(int chance)
{
    return QVRandomHelper::randomIntBetween(0, 10) < chance;
}

}  // namespace

// A show time of 0 means no bubble yet, so there is no pause to wait out. A bubble shown at second
// 100 allows the next from 110.
bool GameUser::mayPickFishBubble() const
{
    return !isGameLayer_ && (fishBubbleShowTime_ == 0 || now() - fishBubbleShowTime_ >= kSecondsBetweenBubbles);
}

bool GameUser::checkFishBubbleStrIndex()
{
    // The cause is cleared before the draw, so a lost draw drops it instead of retrying on the
    // next call.
    const auto sayOrForget = [this](int chance, Texts texts) {
        fishBubbleType_ = kFishBubbleNone;
        if (!chanceInTen(chance))
            return false;
        fishBubbleStrIndex_ = texts.pick();
        return true;
    };

    // The cause stays set here and is weighed again after the pause.
    if (!mayPickFishBubble())
        return false;
    switch (fishBubbleType_) {
    case kFishBubbleBgChanged:
        // Always said: the cause stays until a fish has shown it.
        fishBubbleStrIndex_ = kBackgroundTexts.pick();
        return true;
    case kFishBubbleWin:
        return sayOrForget(kWinChance, kWinTexts);
    case kFishBubbleEnterTable:
        return sayOrForget(kTableChance, kTableTexts);
    default:
        return false;
    }
}

bool GameUser::checNoOperationFishBubbleStr()
{
    if (now() - noOperationTime_ <= kIdleSeconds || !mayPickFishBubble())
        return false;
    fishBubbleStrIndex_ = kIdleTexts.pick();
    return true;
}

int GameUser::getTouchFishBubbleStrIndex()
{
    // A touch gives way to a waiting cause or text, so it cannot overwrite either.
    const bool somethingPending = fishBubbleType_ != kFishBubbleNone || fishBubbleStrIndex_ != 0;
    if (somethingPending || !mayPickFishBubble() || !chanceInTen(kTouchChance))
        return 0;
    return fishBubbleStrIndex_ = kTouchTexts.pick();
}

bool GameUser::checkCanShowFishBubbleStr(Point position, float direction, bool keepInside)
{
    const Size window = windowSize();
    // The bubble opens ahead of the fish, so the fish must be in the half it swims away from.
    const float fromEdgeBehind = direction > 0 ? position.x : window.width - position.x;
    // In a window 1000 wide, a fish heading right passes with x up to 500, or from 100 to 500 with
    // keepInside.
    return fromEdgeBehind <= window.width / 2 && (!keepInside || fromEdgeBehind >= window.width / 10) &&
           position.y >= 0.4f * window.height;
}

void GameUser::setShowFishBubbleEndTime(bool reset)
{
    if (!reset)
        return;
    setNoOperationTime();
    setShowFishBubbleTime();
}

void GameUser::setShowFishBubbleTime()
{
    fishBubbleShowTime_ = now();
    fishBubbleType_ = kFishBubbleNone;
    fishBubbleStrIndex_ = 0;
}
