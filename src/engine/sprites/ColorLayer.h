#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A layer filled with its colour. Its opacity does not cascade, so what stands on a dimmed backdrop stays bright.
class ColorLayer : public Layer {
public:
    /// The size of the window unless one is given. The colour's opacity becomes the layer's.
    static ColorLayer* create(Color color = kTransparent);
    static ColorLayer* create(Color color, Size size);

    /// Transparent.
    ColorLayer();

    /// Sets colour and opacity together.
    void setFill(Color color);

protected:
    void draw(Canvas& canvas, const Transform& transform) override;
};

}  // namespace engine
