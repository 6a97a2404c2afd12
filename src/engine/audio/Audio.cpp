/*
 * Plays effects and music through SDL_mixer, and accepts the same calls in silence while no device
 * is open. Audio itself keeps the volume, the files to preload and the play count, so they hold
 * without a Device; openDevice() then applies the volume and loads the files. Until that succeeds,
 * a play just checks that its file exists.
 */
#include "engine/audio/Audio.h"

#include "engine/base/MissingContent.h"
#include "engine/base/Shared.h"
#include "engine/io/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
// About 23 ms at 44100 samples a second; a larger buffer makes each sound start later.
constexpr int kBufferSamples = 1024;
constexpr int kChannelCount = 24;
constexpr int kEveryChannel = -1;
constexpr int kForever = -1;

using Effect = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
using Music = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

}  // namespace

/// An open sound card and what is loaded for it.
class Audio::Device {
public:
    Device() { Mix_AllocateChannels(kChannelCount); }
    ~Device()
    {
        // Chunks and music have to be freed while the mixer is still open, and the members' own
        // destructors would run only after this body.
        music_.reset();
        effects_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool loadEffect(const std::string& file)
    {
        if (effects_.contains(file))
            return true;
        // A file that fails to load is not stored, so the next call tries it again.
        Effect effect(Mix_LoadWAV(files().find(file).c_str()), Mix_FreeChunk);
        return effect && effects_.emplace(file, std::move(effect)).second;
    }
    void unloadEffect(const std::string& file) { effects_.erase(file); }

    void playEffect(const std::string& file, bool loop, PlayId play)
    {
        // The result is negative when all channels are busy. Ids grow with each play, so the
        // smallest in plays_ is then the oldest, and its channel is taken over.
        int channel = Mix_GroupAvailable(kEveryChannel);
        // In a burst the newest sound matters most.
        if (channel < 0)
            channel = static_cast<int>(std::ranges::min_element(plays_) - plays_.begin());
        plays_[channel] = play;
        // The count here is of extra repeats, so 0 plays once; Mix_PlayMusic counts whole plays
        // and takes 1 for the same.
        Mix_PlayChannel(channel, effects_.at(file).get(), loop ? kForever : 0);
    }
    void stopEffect(PlayId play)
    {
        // An id stays in its slot until the next play on that channel overwrites it, so a stop
        // after the sound has ended finds an idle channel or nothing.
        if (const auto found = std::ranges::find(plays_, play); found != plays_.end())
            Mix_HaltChannel(static_cast<int>(found - plays_.begin()));
    }

    bool playMusic(const std::string& file, bool loop)
    {
        // From a stream, so that the content and not the file's name picks the decoder.
        music_.reset(Mix_LoadMUS_RW(SDL_RWFromFile(files().find(file).c_str(), "rb"), SDL_TRUE));
        return music_ && Mix_PlayMusic(music_.get(), loop ? kForever : 1) == 0;
    }

private:
    std::map<std::string, Effect> effects_;
    Music music_{nullptr, Mix_FreeMusic};
    std::array<PlayId, kChannelCount> plays_{};
};

// Defined here because unique_ptr needs the complete Device to destroy it.
Audio::Audio() = default;
Audio::~Audio() = default;

bool Audio::openDevice()
{
    if (device_)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples) != 0) {
        // There is no Device yet whose destructor would undo the SDL_InitSubSystem above.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    device_ = std::make_unique<Device>();
    setMusicVolume(musicVolume_);
    for (const std::string& file : std::exchange(preloaded_, {}))
        device_->loadEffect(file);
    return true;
}

bool Audio::loadEffect(const std::string& file)
{
    const bool loaded = device_ ? device_->loadEffect(file) : files().exists(file);
    if (!loaded)
        reportMissing("sound", file);
    return loaded;
}

Audio::PlayId Audio::playEffect(const std::string& file, bool loop)
{
    // The listener is told before the file is looked for, so it hears of missing ones too.
    if (onPlay_)
        onPlay_(file);
    if (!loadEffect(file))
        return 0;
    ++lastPlay_;
    if (device_)
        device_->playEffect(file, loop, lastPlay_);
    return lastPlay_;
}

void Audio::stopEffect(PlayId play)
{
    // 0 would match the slot of a channel that has not played anything yet.
    if (device_ && play != 0)
        device_->stopEffect(play);
}

void Audio::stopAllEffects()
{
    if (device_)
        Mix_HaltChannel(kEveryChannel);
}

void Audio::pauseAllEffects()
{
    if (device_)
        Mix_Pause(kEveryChannel);
}

void Audio::resumeAllEffects()
{
    if (device_)
        Mix_Resume(kEveryChannel);
}

void Audio::preloadEffect(const std::string& file)
{
    if (loadEffect(file) && !device_)
        preloaded_.insert(file);
}

void Audio::unloadEffect(const std::string& file)
{
    preloaded_.erase(file);
    if (device_)
        device_->unloadEffect(file);
}

void Audio::playMusic(const std::string& file, bool loop)
{
    if (onPlay_)
        onPlay_(file);
    if (!(device_ ? device_->playMusic(file, loop) : files().exists(file)))
        reportMissing("sound", file);
}

void Audio::stopMusic()
{
    if (device_)
        Mix_HaltMusic();
}

void Audio::pauseMusic()
{
    if (device_)
        Mix_PauseMusic();
}

void Audio::resumeMusic()
{
    if (device_)
        Mix_ResumeMusic();
}

void Audio::setMusicVolume(float volume)
{
    // Kept even without a device, for openDevice() to apply.
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (device_)
        Mix_VolumeMusic(static_cast<int>(musicVolume_ * MIX_MAX_VOLUME));
}

Audio& audio()
{
    return *shared<Audio>();
}

}  // namespace engine
