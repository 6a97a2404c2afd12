#pragma once

#include "engine/Engine.h"

inline constexpr float kBannerShiftSeconds = 0.5f;

/// How far what stands on the table's bottom edge is raised for the banner; 0 without one.
float bannerOffset();
/// Glides the node, if there is one, to a new height.
void shiftForBanner(Node* node, float y);
