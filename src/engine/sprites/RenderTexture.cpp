/*
 * Records a node's drawing on a canvas and shows that through a child sprite.
 */
#include "engine/sprites/RenderTexture.h"

#include "engine/scene/Stage.h"

namespace engine {

bool RenderTexture::init(Size size, float detail)
{
    size_ = size;
    detail_ = detail;
    sprite_ = addChild(Sprite::create());
    render(nullptr);
    return true;
}

void RenderTexture::render(Node* node, Color ground)
{
    Canvas canvas(size_, stage().getContentScale() * detail_);
    canvas.fillRect({}, {{}, size_}, ground);
    if (node)
        node->visit(canvas, {});
    sprite_->setTexture(Texture::create(std::move(canvas)));
    // Setting the texture took over its size, so the requested size is restored.
    sprite_->setContentSize(size_);
}

}  // namespace engine
