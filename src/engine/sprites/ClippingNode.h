#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where its stencil would draw. The stencil stands in the node's space and never shows.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr);

    Node* getStencil() const { return stencil_; }
    void setStencil(Node* stencil);
    /// Shows the children only where the stencil would not draw.
    bool isInverted() const { return inverted_; }
    void setInverted(bool inverted) { change(inverted_, inverted); }
    /// Below 1, only the stencil's pixels more opaque than this count; at 1, as at first, its whole shapes do.
    void setAlphaThreshold(float threshold) { change(alphaThreshold_, threshold); }

    void visit(Canvas& canvas, const Transform& parent) override;
    std::optional<Rect> getClipBox() const override;

private:
    bool clipsToUprightBox(const Transform& transform) const;

    RefPtr<Node> stencil_;
    /// A hidden child that keeps the stencil on stage, so that its actions run.
    RefPtr<Node> backstage_;
    float alphaThreshold_ = 1;
    bool inverted_ = false;
};

/// Shows its children only inside the upright box around its content.
class ScissorNode : public Node {
public:
    static ScissorNode* create(Size size);

    bool isClipping() const { return clipping_; }
    void setClipping(bool clipping) { change(clipping_, clipping); }

    void visit(Canvas& canvas, const Transform& parent) override;
    std::optional<Rect> getClipBox() const override;

private:
    bool clipping_ = true;
};

}  // namespace engine
