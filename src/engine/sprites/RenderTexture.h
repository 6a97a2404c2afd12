#pragma once

#include "engine/sprites/Sprite.h"

namespace engine {

/// A picture of other nodes. Its sprite, a child centred on the node's position, shows it.
class RenderTexture : public Node {
public:
    /// Transparent at first. The size is in points; a `detail` below 1 gives it fewer pixels than art has.
    static RenderTexture* create(Size size, float detail = 1) { return make<RenderTexture>(size, detail); }
    bool init(Size size, float detail);

    /// Replaces the picture by the node as it looks now, drawn as if the picture were its parent.
    /// The node is not kept, and the pixels are worked out when they are first shown.
    void render(Node* node, Color ground = kTransparent);

    Sprite* getSprite() const { return sprite_; }

private:
    RefPtr<Sprite> sprite_;
    Size size_;
    float detail_ = 1;
};

}  // namespace engine
