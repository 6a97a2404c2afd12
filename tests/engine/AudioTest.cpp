/*
 * Plays a generated tone through SDL's disk driver and judges the engine by the bytes that land in
 * the recording. A test opens the recorder, gives orders to audio(), then polls the end of that
 * file until it turns loud or silent. Failed loads are read from missingContent(), under "sound "
 * and the path.
 */
#include "support/EngineTest.h"

#include "engine/audio/Audio.h"

#include <thread>

namespace {

using namespace std::chrono_literals;

/// A second of mono, 16-bit sound at one level.
std::string steadyWave()
{
    const auto bytes = [](std::uint32_t value, int count) {
        return std::string(reinterpret_cast<char*>(&value), count);
    };
    const std::string samples(2 * 44100, '\x20');
    // The header takes 44 bytes, of which 36 follow the first length field, hence 36 plus the
    // 88200 bytes of samples. Each sample is 0x2020, so neither of its bytes is zero.
    return "RIFF" + bytes(36 + samples.size(), 4) + "WAVEfmt " + bytes(16, 4) + bytes(1, 2) + bytes(1, 2) +
           bytes(44100, 4) + bytes(88200, 4) + bytes(2, 2) + bytes(16, 2) + "data" + bytes(samples.size(), 4) + samples;
}

class AudioTest : public EngineTest {
protected:
    AudioTest() { Files::write(tone_, steadyWave()); }
    ~AudioTest() override { unsetenv("SDL_AUDIODRIVER"); }

    /// Opens a sound card that writes what it plays to a file.
    bool openRecorder()
    {
        // SDL reads these variables while it opens its audio, so they have to be set before
        // openDevice().
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording_.c_str(), 1);
        return audio().openDevice();
    }

    /// Whether the card soon is sounding, or soon is silent.
    bool becomes(bool sounding) const
    {
        // The last byte written stands for the present state, and an empty file counts as neither
        // loud nor silent. The sleeps add up to ten seconds before it gives up.
        for (int attempt = 0; attempt < 1000; ++attempt) {
            const std::string played = files().read(recording_).value_or("");
            if (!played.empty() && (played.back() != 0) == sounding)
                return true;
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }

    const std::string tone_ = folder() + "tone.mp3";
    const std::string recording_ = folder() + "played.raw";
};

TEST_F(AudioTest, EffectsReachTheSoundCardAndPauseResumeAndStop)
{
    ASSERT_TRUE(openRecorder());
    const Audio::PlayId play = audio().playEffect(tone_, true);
    EXPECT_TRUE(becomes(true));
    audio().pauseAllEffects();
    EXPECT_TRUE(becomes(false));
    audio().resumeAllEffects();
    EXPECT_TRUE(becomes(true));
    audio().stopEffect(play);
    EXPECT_TRUE(becomes(false));
}

TEST_F(AudioTest, WhatWasPreloadedBeforeTheCardOpenedIsReadWhenItOpens)
{
    audio().preloadEffect(tone_);
    ASSERT_TRUE(openRecorder());
    // With the file gone, the play can succeed only from samples read while the card opened.
    Files::remove(tone_);
    EXPECT_NE(audio().playEffect(tone_), 0u);
    EXPECT_TRUE(becomes(true));
    EXPECT_TRUE(missingContent().empty());
}

TEST_F(AudioTest, MusicPlaysAtItsVolume)
{
    ASSERT_TRUE(openRecorder());
    audio().playMusic(tone_);
    EXPECT_TRUE(becomes(true));
    audio().setMusicVolume(0);
    EXPECT_TRUE(becomes(false));
}

TEST_F(AudioTest, AnUnreadableFileIsCounted)
{
    ASSERT_TRUE(openRecorder());
    // Twenty bytes end right after the length of the format chunk, before the format itself.
    Files::write(tone_, steadyWave().substr(0, 20));
    EXPECT_EQ(audio().playEffect(tone_), 0u);
    EXPECT_EQ(missingContent().at("sound " + tone_), 1);
}

TEST_F(AudioTest, WithoutASoundCardPlaysAreStillHeardOfAndChecked)
{
    setenv("SDL_AUDIODRIVER", "none", 1);
    EXPECT_FALSE(audio().openDevice());
    std::vector<std::string> heard;
    audio().setPlayListener([&](const std::string& file) { heard.push_back(file); });

    // The listener is told of both requests, though the absent file alone is counted and gets the
    // id 0.
    EXPECT_NE(audio().playEffect(tone_), 0u);
    EXPECT_EQ(audio().playEffect("absent.mp3"), 0u);
    EXPECT_EQ(heard, (std::vector<std::string>{tone_, "absent.mp3"}));
    EXPECT_EQ(missingContent(), (std::map<std::string, int>{{"sound absent.mp3", 1}}));
}

}  // namespace
