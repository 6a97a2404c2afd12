#pragma once

#include "engine/Engine.h"

/// The first scene: a still picture for a moment, then the loading scene.
class SplashLayer : public Layer {
public:
    static Scene* scene();
    static SplashLayer* create() { return make<SplashLayer>(); }
    bool init();

    static std::string getSplashTextureFile() { return "Android/Splash.jpg"; }

    void onEnterTransitionDidFinish() override;

private:
    void loadAndEnterGame();
};
