/*
 * Plays sound effects by mapping each effect to a file name and handing that name to the engine's
 * audio player. An effect request passes the player's sound setting first, then a throttle, then
 * the file lookup, and any of the three can end it with id 0. The throttle lives in a map that
 * loadControlEffectData() fills, so effects are unrestricted until that has run. Music is handled
 * apart from this: its methods share track fields and a fade volume, and a named timer moves the
 * channel's volume step by step.
 */
#include "platform/GameSound.h"

#include "engine/audio/Audio.h"
#include "profile/DataSource.h"

namespace {

constexpr double kThrottleSeconds = 0.06;
constexpr int kSuitNotes = 10;
constexpr char kFadeTimer[] = "fade";

struct EffectFile {
    SoundEffect effect;
    const char* file;
};

// Searched from the top by fileWithSoundEffect(), so the order has no meaning as long as each
// effect has one row. An effect without a row is silent: it gets an empty name, and the play,
// preload and unload methods skip it.
constexpr EffectFile kEffectFiles[] = {
    {kSoundEffectButton, "button.mp3"},
    {kSoundEffectBubble, "bubble.mp3"},
    {kSoundEffectGold, "gold.mp3"},
    {kSoundEffectShake, "shake.mp3"},
    {kSoundEffectMagicStickShow, "magicStcikShow.mp3"},
    {kSoundEffectCardDeal, "cardDeal.mp3"},
    {kSoundEffectSingleCardDeal, "singleCardDeal.ogg"},
    {kSoundEffectCardOpen, "cardOpen.mp3"},
    {kSoundEffectCardTip, "cardTip.mp3"},
    {kSoundEffectBoxDrop, "boxDrop.mp3"},
    {kSoundEffectBoxOpen, "boxOpen.mp3"},
    {kSoundEffectCardDealFromBottom, "cardDeal_FroBottom.mp3"},
    {kSoundEffectCardDealFromMid, "cardDeal_FroMid.mp3"},
    {kSoundEffectCardDealFromTop, "cardDeal_FroTop.mp3"},
    {kSoundEffectCardDealFromTopSweep, "cardDeal_FroTopSweep.mp3"},
    {kSoundEffectBonus, "bonus.mp3"},
    {kSoundEffectGameSuccess, "gameSuccess.mp3"},
    {kSoundEffectGameSuccessWow, "gameSuccessWow.mp3"},
    {kSoundEffectMoveTip, "moveTip.mp3"},
    {kSoundEffectMoreGold, "moreGold.mp3"},
    {kSoundEffectNormalBonus, "normalBon.mp3"},
    {kSoundEffectAddExp, "addExp.mp3"},
    {kSoundEffectDown, "down.wav"},
    {kSoundEffectTouchFish, "touchFish.mp3"},
    {kSoundEffectNumberChange, "numberChange.mp3"},
    {kSoundEffectFeedGold, "feedGold.mp3"},
    {kSoundEffectTipsShow, "tipsShow.mp3"},
    {kSoundEffectBubbleBreak, "bubbleBreak.mp3"},
    {kSoundEffectDailyBonusDisplay, "dailyBonusDisplay.mp3"},
    {kSoundEffectCollectionBonus, "collectionBonus.mp3"},
    {kSoundEffectPkVs, "pkVs.mp3"},
    {kSoundEffectRankMoveUp, "RankMoveUp.mp3"},
    {kSoundEffectTreasureDigGet, "treasureDigGet.mp3"},
    {kSoundEffectRankMatched, "RankMatched.mp3"},
    {kSoundEffectLockBreak, "LockBreak.mp3"},
};

// Only these effects are registered for throttling; the rest may overlap freely.
constexpr SoundEffect kThrottledEffects[] = {
    kSoundEffectSingleCardDeal, kSoundEffectGold,   kSoundEffectCardOpen, kSoundEffectCardTip,   kSoundEffectMoveTip,
    kSoundEffectAddExp,         kSoundEffectButton, kSoundEffectDown,     kSoundEffectTouchFish,
};

constexpr SoundEffect kPreloadedEffects[] = {
    kSoundEffectCardDeal,       kSoundEffectSingleCardDeal, kSoundEffectCardOpen, kSoundEffectShake,
    kSoundEffectMagicStickShow, kSoundEffectBoxDrop,        kSoundEffectBoxOpen,  kSoundEffectGameSuccess,
    kSoundEffectGameSuccessWow, kSoundEffectBonus,          kSoundEffectMoveTip,  kSoundEffectAddExp,
    kSoundEffectTouchFish,
};

}  // namespace

// The gap must exceed 0.06 seconds: a repeat after 0.05 is refused, one after 0.07 plays. Without
// the test for a negative gap, setting the clock back an hour would silence the effect for about
// that hour.
bool SoundData::checkPlayEnable() const
{
    // A negative gap means that the clock was set back.
    const double gap = now() - lastPlayTime_;
    return gap > kThrottleSeconds || gap < 0;
}

unsigned GameSound::playEffect(SoundEffect effect, bool loop)
{
    // The setting is tested first on purpose. checkSoundEffectPlayEnable() records a play when it
    // agrees, so asking it while sounds are off would mark effects as played that nobody heard.
    if (!appSetting()->getIsEffectSoundOn() || !checkSoundEffectPlayEnable(effect))
        return 0;
    const std::string file = fileWithSoundEffect(effect);
    return file.empty() ? 0 : audio().playEffect(file, loop);
}

void GameSound::playSuitCollectSoundEffect(int streak)
{
    // Streaks count from 1, while the remainder counts from 0, hence the shift down and up again:
    // streak 1 gives note 1, 10 gives 10, and 11 gives (10 % 10) + 1 = 1. Zero and negative
    // streaks are ignored. This path does not go through the throttle.
    if (streak >= 1 && appSetting()->getIsEffectSoundOn())
        audio().playEffect(fileWithSuitCombeSound((streak - 1) % kSuitNotes + 1));
}

void GameSound::stopEffect(unsigned playId)
{
    audio().stopEffect(playId);
}

void GameSound::preloadEffectOnEnterGame()
{
    for (const SoundEffect effect : kPreloadedEffects)
        preloadEffect(effect);
    // Notes run from 1 to kSuitNotes inclusive, the same range that playSuitCollectSoundEffect()
    // can produce.
    for (int note = 1; note <= kSuitNotes; ++note)
        audio().preloadEffect(fileWithSuitCombeSound(note));
}

void GameSound::preloadEffect(SoundEffect effect)
{
    if (const std::string file = fileWithSoundEffect(effect); !file.empty())
        audio().preloadEffect(file);
}

void GameSound::unloadEffect(SoundEffect effect)
{
    if (const std::string file = fileWithSoundEffect(effect); !file.empty())
        audio().unloadEffect(file);
}

void GameSound::loadControlEffectData()
{
    for (const SoundEffect effect : kThrottledEffects)
        addControlEffect(effect);
}

void GameSound::addControlEffect(SoundEffect effect)
{
    // An effect that is already registered keeps its entry and its last play time, so registering
    // twice does no harm. The first argument is the map key, the second builds the SoundData.
    if (effect != kSoundEffectNone)
        throttled_.try_emplace(effect, effect);
}

bool GameSound::checkSoundEffectPlayEnable(SoundEffect effect)
{
    const auto throttle = throttled_.find(effect);
    if (throttle == throttled_.end())
        return true;
    if (!throttle->second.checkPlayEnable())
        return false;
    // The time is stamped only on a granted play. Stamping refusals too would let a steady burst
    // push the next permitted play back without end.
    throttle->second.setLastPlayTimes();
    return true;
}

std::string GameSound::fileWithSoundEffect(SoundEffect effect)
{
    const auto* found = std::ranges::find(kEffectFiles, effect, &EffectFile::effect);
    return found != std::end(kEffectFiles) ? found->file : "";
}

std::string GameSound::fileWithSuitCombeSound(int note)
{
    return format("suitScore%d.mp3", note);
}

void GameSound::playBackground(SoundBackground track)
{
    if (track == kSoundBackgroundNone)
        stopBackground();
    else if (appSetting()->getIsBackgroundSoundOn() && track != currentTrack_)
        lastTrack_ = track;
}

void GameSound::playLastBackgroundSound()
{
    // Without this test an empty lastTrack_ would reach playBackground() as kSoundBackgroundNone,
    // which stops the music.
    if (lastTrack_ != kSoundBackgroundNone)
        playBackground(lastTrack_);
}

void GameSound::stopBackground()
{
    // The timer goes first: a fade left running would later hand its track to playBackground() and
    // could fill lastTrack_ again after the reset below.
    scheduler().unschedule(this, kFadeTimer);
    audio().stopMusic();
    currentTrack_ = lastTrack_ = kSoundBackgroundNone;
}

void GameSound::fadeToBackground(SoundBackground track, float volume)
{
    if (track == currentTrack_ && audio().getMusicVolume() == volume)
        return;
    lastTrack_ = fadeTrack_ = track;
    fadeVolume_ = std::clamp(volume, 0.0f, 1.0f);
    scheduler().schedule(this, kFadeTimer, 0, [this](float seconds) { update(seconds); });
}

void GameSound::update(float seconds)
{
    const float volume = audio().getMusicVolume();
    const float target = currentTrack_ == fadeTrack_ ? fadeVolume_ : 0;
    // Moves by at most the elapsed seconds, so a full swing from 0 to 1 takes about one second.
    // From 0.5 towards 0 with 0.1 seconds gone, the clamp to 0.4..0.6 gives 0.4. Once the target
    // lies within one step the clamp returns the target itself, which is why the exact comparison
    // above can end the fade.
    if (volume != target)
        return setBackgroundVolume(std::clamp(target, volume - seconds, volume + seconds));

    playBackground(fadeTrack_);

    scheduler().unschedule(this, kFadeTimer);
}

void GameSound::setBackgroundVolume(float volume)
{
    audio().setMusicVolume(volume);
}

void GameSound::pauseGameSound()
{
    audio().pauseMusic();
}

void GameSound::resumeGameSound()
{
    audio().resumeMusic();
}
