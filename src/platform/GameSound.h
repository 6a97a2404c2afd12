#pragma once

#include "engine/Base.h"
#include "platform/SoundEffect.h"

#include <map>

/// When a throttled effect last played.
class SoundData {
public:
    explicit SoundData(SoundEffect effect) : soundEffect_(effect) {}

    /// False for a moment after each play.
    bool checkPlayEnable() const;
    double setLastPlayTimes() { return lastPlayTime_ = now(); }
    double getLastPlayTime() const { return lastPlayTime_; }
    SoundEffect getSoundEffect() const { return soundEffect_; }

private:
    SoundEffect soundEffect_;
    double lastPlayTime_ = 0;
};

/// Plays every sound of the game, unless the player has switched sounds off.
class GameSound : public Object {
public:
    static GameSound* sharedGameSound() { return shared<GameSound>(); }
    void init() { loadControlEffectData(); }

    /// The id of the play, or 0 when nothing was played.
    unsigned playEffect(SoundEffect effect, bool loop = false);
    /// The foundations' rising scale, which starts over after ten notes.
    void playSuitCollectSoundEffect(int streak);
    void stopEffect(unsigned playId);

    /// Loads what is heard during play, so that no first play stalls a frame.
    void preloadEffectOnEnterGame();
    void preloadEffect(SoundEffect effect);
    void unloadEffect(SoundEffect effect);

    /// Throttles the effects that come in bursts.
    void loadControlEffectData();
    void addControlEffect(SoundEffect effect);
    /// Whether the throttle lets the effect play now. If so, it counts as played.
    bool checkSoundEffectPlayEnable(SoundEffect effect);

    /// Empty for an effect without a file.
    static std::string fileWithSoundEffect(SoundEffect effect);
    static std::string fileWithSuitCombeSound(int note);

    // The music channel. No track has a file, so these keep the books and set the channel's volume.
    static std::string fileWithSoundBackground(SoundBackground) { return {}; }
    void preloadBackground(SoundBackground) {}
    void playBackground(SoundBackground track);
    void playLastBackgroundSound();
    void stopBackground();
    void fadeToBackground(SoundBackground track, float volume);
    void setBackgroundVolume(float volume);
    SoundBackground getCurrentBackground() const { return currentTrack_; }
    void pauseGameSound();
    void resumeGameSound();

    // The application pauses and resumes the whole player itself.
    void resumeGameAllSound() {}
    void pauseGameSoundEffect() {}
    void resumeGameSoundEffect() {}
    void audioSessionInterrupted() {}
    void audioSessionResumed() {}

private:
    /// One step of a fade.
    void update(float seconds);

    SoundBackground currentTrack_ = kSoundBackgroundNone;
    SoundBackground lastTrack_ = kSoundBackgroundNone;
    SoundBackground fadeTrack_ = kSoundBackgroundNone;
    float fadeVolume_ = 0;
    std::map<SoundEffect, SoundData> throttled_;
};

inline void playSound(SoundEffect effect)
{
    GameSound::sharedGameSound()->playEffect(effect);
}
