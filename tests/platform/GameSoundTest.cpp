/*
 * Plays effects and music through the shared GameSound and compares what the audio engine reports,
 * with a clock that the test sets by hand. The play listener puts file names into the list of the
 * base fixture, so the tests can check order and count.
 */
#include "BridgeTest.h"

#include "engine/audio/Audio.h"
#include "platform/GameSound.h"

namespace {

class GameSoundTest : public BridgeTest {
protected:
    GameSoundTest()
    {
        environment().wallClock = [this] { return clock; };
        audio().setPlayListener([this](const std::string& file) { heard.push_back(file); });
    }

    GameSound* sound = GameSound::sharedGameSound();
    double clock = 1000;
};

TEST_F(GameSoundTest, BurstsAreThrottledEvenAfterTheClockIsSetBack)
{
    // The deal sound is refused 0.05 s after the last one and plays again at 0.07 s. The jump back
    // to 500 must not block it, yet a second try at 500 is a burst again.
    for (const auto& [time, plays] :
         {std::pair{1000.0, true}, {1000.05, false}, {1000.07, true}, {500, true}, {500, false}}) {
        clock = time;
        EXPECT_EQ(sound->playEffect(kSoundEffectSingleCardDeal) != 0, plays) << time;
        EXPECT_NE(sound->playEffect(kSoundEffectCardDeal), 0u);
    }
}

TEST_F(GameSoundTest, SwitchedOffItPlaysNothingAndThrottlesNothing)
{
    appSetting()->setIsEffectSoundOn(false);
    playSound(kSoundEffectButton);
    sound->playSuitCollectSoundEffect(1);
    appSetting()->setIsEffectSoundOn(true);
    playSound(kSoundEffectButton);
    EXPECT_EQ(heard, Lines{"button.mp3"});
}

TEST_F(GameSoundTest, TheScaleStartsOverAfterTenNotes)
{
    // A streak of 0 gives no sound, 10 gives note 10, 11 wraps to note 1 and 20 is note 10 again.
    for (const int streak : {0, 10, 11, 20})
        sound->playSuitCollectSoundEffect(streak);
    EXPECT_EQ(heard, (Lines{"suitScore10.mp3", "suitScore1.mp3", "suitScore10.mp3"}));
}

TEST_F(GameSoundTest, ThePackageHoldsEverySound)
{
    sound->preloadEffectOnEnterGame();
    for (int effect = 0; effect <= kSoundEffectLockBreak + 1; ++effect)
        playSound(static_cast<SoundEffect>(effect));
    EXPECT_EQ(heard.size(), 35u);
    EXPECT_TRUE(missingContent().empty());
}

TEST_F(GameSoundTest, AFadeWithoutMusicEndsInSilence)
{
    sound->fadeToBackground(kSoundBackgroundMain, 0.5f);
    wait(0.25f);
    EXPECT_NEAR(audio().getMusicVolume(), 0.75f, 0.02f);
    wait(1);
    EXPECT_EQ(audio().getMusicVolume(), 0);
    EXPECT_FALSE(scheduler().isScheduled(sound, "fade"));
}

}  // namespace
