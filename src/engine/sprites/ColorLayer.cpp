/*
 * Fills the layer's content box with one colour. The create functions set fill and size, and draw
 * reads the current size and displayed colour each time, so nothing else needs updating when they
 * change.
 */
#include "engine/sprites/ColorLayer.h"

#include "engine/render/Canvas.h"
#include "engine/scene/Stage.h"

namespace engine {

ColorLayer::ColorLayer()
{
    setCascadeOpacityEnabled(false);
    setFill(kTransparent);
}

ColorLayer* ColorLayer::create(Color color)
{
    return create(color, windowSize());
}

ColorLayer* ColorLayer::create(Color color, Size size)
{
    auto* layer = make<ColorLayer>();
    layer->setFill(color);
    layer->setContentSize(size);
    return layer;
}

void ColorLayer::setFill(Color color)
{
    setColor(color);
    setOpacity(color.a);
}

void ColorLayer::draw(Canvas& canvas, const Transform& transform)
{
    canvas.fillRect(transform, {{}, getContentSize()}, getDisplayedColor());
}

}  // namespace engine
