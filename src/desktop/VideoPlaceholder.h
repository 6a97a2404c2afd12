#pragma once

#include "engine/Engine.h"

namespace desktop {

/// Covers the screen for three seconds where a phone would play a video ad.
/// The game's frames stand still meanwhile, so the host tells it the time.
class VideoPlaceholder : public ColorLayer {
public:
    static VideoPlaceholder* create() { return make<VideoPlaceholder>(); }
    bool init();

    void advance(float seconds);
    bool hasEnded() const { return secondsLeft_ <= 0; }

private:
    static constexpr float kSeconds = 3;

    Label* addLine(const std::string& text, float fontSize, float aboveCenter);

    float secondsLeft_ = kSeconds;
    Label* countdown_ = nullptr;
    ColorLayer* bar_ = nullptr;
};

}  // namespace desktop
