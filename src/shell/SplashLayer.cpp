#include "shell/SplashLayer.h"

#include "common_ui/SceneOf.h"
#include "shell/Loding.h"

Scene* SplashLayer::scene()
{
    return sceneOf(create());
}

bool SplashLayer::init()
{
    addChildAt(Sprite::create(getSplashTextureFile()), windowCenter());
    // The picture is shown once, so it goes with its sprite.
    textures().remove(getSplashTextureFile());
    return true;
}

void SplashLayer::onEnterTransitionDidFinish()
{
    runAfter(0.1f, [this] { loadAndEnterGame(); });
}

void SplashLayer::loadAndEnterGame()
{
    stage().showScene(Loding::scene(false), Transition::crossFade(0.2f));
}
