#pragma once

#include "engine/Engine.h"

inline constexpr Color kEditorBackground{14, 72, 50};

/// A new scene that holds the layer.
inline Scene* sceneWith(Layer* layer)
{
    Scene* scene = Scene::create();
    scene->addChild(layer);
    return scene;
}
