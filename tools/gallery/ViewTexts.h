#pragma once

#include "drive/SceneView.h"

#include <nlohmann/json.hpp>

namespace gallery {

/// What a view's labels read, back to front: `[{"key": ..., "lines": [...], "size": ..., "width": ..., "holds": ...},
/// ...]`, the size being the letters' in points as drawn; a label that wraps tells the width of its lines in the same
/// units and how many lines its box holds. A label without a key of its own takes that of the node that holds it, where
/// that shows no text itself. Left out are a label that only thickens its parent's letters and one with nothing to
/// read.
nlohmann::ordered_json textsOf(const std::vector<drive::SeenNode>& tree);

}  // namespace gallery
