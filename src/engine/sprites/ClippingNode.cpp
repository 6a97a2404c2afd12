/*
 * Limits where child nodes are drawn, by a stencil node or by the node's own box. ClippingNode
 * keeps a parentless stencil under a hidden Backstage child and chooses on each visit between
 * plain drawing, a scissor and the canvas's stencil; ScissorNode needs only the scissor. When they
 * clip, both build the transform themselves and draw through drawTree in place of Node::visit.
 */
#include "engine/sprites/ClippingNode.h"

#include "engine/render/Canvas.h"
#include "engine/sprites/ColorLayer.h"

namespace engine {
namespace {

/// Its children are on stage, and are not drawn.
class Backstage : public Node {
public:
    void visit(Canvas&, const Transform&) override {}
};

}  // namespace

ClippingNode* ClippingNode::create(Node* stencil)
{
    auto* node = make<ClippingNode>();
    node->setStencil(stencil);
    return node;
}

void ClippingNode::setStencil(Node* stencil)
{
    change(stencil_, RefPtr<Node>(stencil));
    // Emptied before the parent test below, so that setting the same stencil again does not find
    // it still parented here.
    if (backstage_)
        backstage_->removeAllChildren();
    removeAndClear(backstage_);
    // A stencil with a parent already has its place in a tree and cannot be added to a second one.
    if (!stencil || stencil->getParent())
        return;
    backstage_ = addChild(make<Backstage>());
    backstage_->addChild(stencil);
}

void ClippingNode::visit(Canvas& canvas, const Transform& parent)
{
    if (!isVisible())
        return;
    const Transform transform = parent * getDrawTransform();
    const auto drawContent = [&] { drawTree(canvas, transform); };
    if (!stencil_)
        return drawContent();
    // Most stencils are a plain rectangle, for which the scissor is much cheaper.
    if (clipsToUprightBox(transform))
        return canvas.withScissor(transform.apply(stencil_->getBoundingBox()), drawContent);
    canvas.withStencil([&] { stencil_->visit(canvas, transform); }, inverted_,
                       alphaThreshold_ < 1 ? std::optional(alphaThreshold_) : std::nullopt, drawContent);
}

bool ClippingNode::clipsToUprightBox(const Transform& transform) const
{
    const Transform toWindow = transform * stencil_->getTransform();
    const bool upright = toWindow.b == 0 && toWindow.c == 0 && toWindow.px == 0 && toWindow.py == 0;
    // A scissor is one upright rectangle. Children could draw outside the layer's box, and a
    // hidden stencil draws nothing, so its box would let too much through.
    return upright && !inverted_ && dynamic_cast<const ColorLayer*>(stencil_.get()) && stencil_->isVisible() &&
           stencil_->getChildCount() == 0;
}

std::optional<Rect> ClippingNode::getClipBox() const
{
    // What an inverted stencil leaves open is not a box.
    if (!stencil_ || inverted_ || stencil_->getBoundingBox().isEmpty())
        return {};
    return getWorldTransform().apply(stencil_->getBoundingBox());
}

ScissorNode* ScissorNode::create(Size size)
{
    auto* node = make<ScissorNode>();
    node->setContentSize(size);
    return node;
}

void ScissorNode::visit(Canvas& canvas, const Transform& parent)
{
    if (!clipping_ || !isVisible())
        return Node::visit(canvas, parent);
    const Transform transform = parent * getDrawTransform();
    canvas.withScissor(transform.apply(Rect{{}, getContentSize()}), [&] { drawTree(canvas, transform); });
}

std::optional<Rect> ScissorNode::getClipBox() const
{
    return clipping_ ? std::optional(getWorldBox()) : std::nullopt;
}

}  // namespace engine
