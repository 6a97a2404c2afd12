#pragma once

// Every screen and dialog, in both layouts. A feature lists its own in tools/gallery/scenes/<Feature>Scenes.cpp:
//
//     #include "gallery/Gallery.h"
//
//     static const gallery::Scenes kScenes("shop", {
//         {"wands", [](Driver& driver) { driver.showStage()->addChild(WandShop::create()); }},
//         {"toast", [](Driver& driver) { showToast(driver.showStage(), "Sold"); }, 0.3f},  // shot 0.3 s later
//     });
//
// Each gets a fresh driver, not yet launched (see drive/Driver.h). Throwing `std::runtime_error` fails the scene.
// `build/gallery /tmp/g --only shop-wands` writes /tmp/g/shop-wands-short.png, -tall.png, and both as sheet-1.png.

#include "drive/Driver.h"

namespace gallery {

struct Scene {
    std::string name;
    std::function<void(Driver&)> open;
    /// How long the game runs between opening and the picture.
    float settleSeconds = 1;
};

/// Making one adds its scenes to the gallery, as "feature-name".
struct Scenes {
    Scenes(const std::string& feature, std::vector<Scene> scenes);
};

/// By feature, and within one as listed.
std::vector<Scene> allScenes();

}  // namespace gallery
