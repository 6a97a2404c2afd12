/*
 * Turns the scene graph into flat lists in drawing order, back to front, leaving out hidden
 * branches. One walk gathers bare nodes; the other also hands down the clip box and the enclosing
 * button, after which boxes are measured and what cannot be seen is dropped. The lists hold plain
 * pointers, so they are good only while the scene keeps its nodes.
 */
#include "drive/SceneView.h"

#include <cxxabi.h>

namespace drive {
namespace {

/// Walks the visible nodes in drawing order, with what each inherits.
void walk(Node* node, std::optional<Rect> clip, Node* button, std::vector<SeenNode>& seen)
{
    if (!node || !node->isVisible())
        return;
    // Starts with the button handed down by the parent; a node that is itself a button replaces
    // it, for its parts too.
    SeenNode self{node, {}, {}, clip, button};
    node->describe(self.facts);
    if (self.isButton())
        self.button = node;
    // Comes after the node's own entry is made, since a clip box confines the children and not the
    // node itself. Nested boxes narrow each other.
    if (const std::optional<Rect> own = node->getClipBox())
        clip = clip ? clip->intersection(*own) : *own;

    const RefVector<Node> children = node->getChildren();
    auto child = children.begin();
    // Children with a negative order are drawn behind their parent. Stopping at the first other
    // one relies on the children being sorted by that order.
    for (; child != children.end() && (*child)->getZOrder() < 0; ++child)
        walk(*child, clip, self.button, seen);
    seen.push_back(self);
    for (; child != children.end(); ++child)
        walk(*child, clip, self.button, seen);
}

std::vector<SeenNode> walk(Node* root)
{
    std::vector<SeenNode> seen;
    walk(root, {}, nullptr, seen);
    return seen;
}

void collectVisible(Node* node, std::vector<Node*>& nodes)
{
    if (!node || !node->isVisible())
        return;
    const RefVector<Node> children = node->getChildren();
    auto child = children.begin();
    for (; child != children.end() && (*child)->getZOrder() < 0; ++child)
        collectVisible(*child, nodes);
    nodes.push_back(node);
    for (; child != children.end(); ++child)
        collectVisible(*child, nodes);
}

Rect boxInWindow(const Node* node)
{
    // A skeleton is measured by its current pose.
    if (const auto* skeleton = dynamic_cast<const Skeleton*>(node))
        return node->getWorldTransform().apply(skeleton->getPoseBox());
    return node->getWorldBox();
}

}  // namespace

std::string SeenNode::className() const
{
    return classNameOf(node);
}

std::string classNameOf(const Node* node)
{
    // The node must not be null, or typeid throws.
    const char* mangled = typeid(*node).name();
    // The demangler allocates with malloc, hence free. Where it fails, the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                               std::free);
    const std::string name = readable ? readable.get() : mangled;
    // Searches back from the first template bracket, so that a::B<c::D> becomes B<c::D> and not
    // D>.
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

Rect SeenNode::shownBox() const
{
    return (clip ? box.intersection(*clip) : box).intersection({{}, windowSize()});
}

std::vector<Node*> visibleNodes(Node* root)
{
    std::vector<Node*> nodes;
    collectVisible(root, nodes);
    return nodes;
}

std::vector<SeenNode> lookAt(Node* root)
{
    std::vector<SeenNode> nodes = walk(root);
    // The boxes must be there before the filter below compares them with the clips.
    for (SeenNode& seen : nodes)
        seen.box = boxInWindow(seen.node);
    std::erase_if(nodes, [](const SeenNode& seen) {
        const bool isClippedAway = seen.clip && (seen.clip->isEmpty() || !seen.clip->intersects(seen.box));
        return isClippedAway || (!seen.isButton() && seen.node->getDisplayedColor().a == 0);
    });
    return nodes;
}

}  // namespace drive
