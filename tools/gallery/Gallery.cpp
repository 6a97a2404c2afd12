#include "gallery/Gallery.h"

namespace gallery {
namespace {

// Filled before `main` begins, and so apart from what `shutdown` clears.
std::multimap<std::string, Scene>& scenesByFeature()
{
    static std::multimap<std::string, Scene> scenes;
    return scenes;
}

}  // namespace

Scenes::Scenes(const std::string& feature, std::vector<Scene> scenes)
{
    for (Scene& scene : scenes) {
        scene.name = feature + "-" + scene.name;
        scenesByFeature().emplace(feature, std::move(scene));
    }
}

std::vector<Scene> allScenes()
{
    std::vector<Scene> scenes;
    for (const auto& [feature, scene] : scenesByFeature())
        scenes.push_back(scene);
    return scenes;
}

}  // namespace gallery
