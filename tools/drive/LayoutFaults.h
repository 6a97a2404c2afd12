#pragma once

#include "drive/SceneView.h"

namespace drive {

/// A line for each button that is off the screen, and for each text that leaves its button, its panel or the screen.
/// What has been scrolled out of a clip box is no fault.
std::vector<std::string> findLayoutFaults(const std::vector<SeenNode>& tree);

}  // namespace drive
