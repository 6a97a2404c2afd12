#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace engine {

/// Sound effects by file name, and one music channel. Silent until the host opens a device; even then a missing or
/// unreadable file counts as missing content.
class Audio {
public:
    /// Names one play of an effect; 0 is none.
    using PlayId = unsigned;

    Audio();
    ~Audio();

    /// For the host. False, and silence, when the machine has no sound card.
    bool openDevice();

    /// 0 when the file is missing.
    PlayId playEffect(const std::string& file, bool loop = false);
    /// Does nothing once that play has ended.
    void stopEffect(PlayId play);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    /// Reads the file now, so that its first play is on time.
    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);

    void playMusic(const std::string& file, bool loop = true);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// 0 to 1.
    float getMusicVolume() const { return musicVolume_; }
    void setMusicVolume(float volume);

    /// For tools: hears of every effect and piece of music that is played.
    void setPlayListener(std::function<void(const std::string& file)> listener) { onPlay_ = std::move(listener); }

private:
    class Device;

    bool loadEffect(const std::string& file);

    std::unique_ptr<Device> device_;
    /// What was preloaded before there was a device, for it to read when it opens.
    std::set<std::string> preloaded_;
    std::function<void(const std::string&)> onPlay_;
    PlayId lastPlay_ = 0;
    float musicVolume_ = 1;
};

Audio& audio();

}  // namespace engine
