#pragma once

#include "engine/sprites/Sprite.h"

namespace engine {

/// A picture of other nodes. Its sprite, a child centred on the node's position, shows it.
class RenderTexture : public Node {
public:
    /// Transparent at first. The size is in points.
    static RenderTexture* create(Size size) { return make<RenderTexture>(size); }
    bool init(Size size);

    /// Replaces the picture by the node as it looks now, drawn as if the picture were its parent.
    /// The node is not kept, and the pixels are worked out when they are first shown.
    void render(Node* node, Color ground = kTransparent);

    Sprite* getSprite() const { return sprite_; }

private:
    RefPtr<Sprite> sprite_;
    Size size_;
};

}  // namespace engine
