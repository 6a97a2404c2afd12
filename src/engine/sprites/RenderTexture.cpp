#include "engine/sprites/RenderTexture.h"

#include "engine/scene/Stage.h"

namespace engine {

bool RenderTexture::init(Size size)
{
    size_ = size;
    sprite_ = addChild(Sprite::create());
    render(nullptr);
    return true;
}

void RenderTexture::render(Node* node, Color ground)
{
    Canvas canvas(size_, stage().getContentScale());
    canvas.fillRect({}, {{}, size_}, ground);
    if (node)
        node->visit(canvas, {});
    sprite_->setTexture(Texture::create(std::move(canvas)));
    sprite_->setContentSize(size_);
}

}  // namespace engine
