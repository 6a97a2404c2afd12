#pragma once

#include "engine/Engine.h"

/// A new scene with nothing in it but that layer.
inline Scene* sceneOf(Layer* layer)
{
    Scene* scene = Scene::create();
    scene->addChild(layer);
    return scene;
}
