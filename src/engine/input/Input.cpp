/*
 * Offers a new touch to the listeners of the scene's nodes, front to back, and remembers by touch
 * id which of them claimed it. Moves and the end of the touch go to those claims alone, wherever
 * the touch is by then. A back press is not claimed: it goes to all the nodes that have a handler.
 * Callbacks may change nodes, listeners and touches, so the code works on copies and checks again
 * before a call.
 */
#include "engine/input/Input.h"

#include "engine/base/Shared.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

void collectFrontToBack(Node* node, RefVector<Node>& nodes)
{
    const auto children = node->getChildren();
    // Later children come first, and a parent follows its children: for a root with children A and
    // B, and C inside B, the order is C, B, A, root.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        collectFrontToBack(*child, nodes);
    nodes.emplace_back(node);
}

RefVector<Node> nodesTakingInput()
{
    RefVector<Node> nodes;
    // This holds back new touches and back presses; a touch claimed earlier can still get its
    // moves and its end.
    if (Scene* scene = stage().getScene(); scene && !stage().isInTransition() && !stage().isPaused())
        collectFrontToBack(scene, nodes);
    return nodes;
}

}  // namespace

Input::Input() = default;
Input::~Input() = default;

void Input::touchDown(Point location, int id)
{
    // A second down with the same id, without an up between, cancels the first gesture.
    finish(id, &TouchListener::onCancelled);
    const Touch touch{id, location, location, location};
    for (Node* node : nodesTakingInput()) {
        for (TouchListener* listener : RefVector<TouchListener>(node->touchListeners_)) {
            if (!node->isRunning() || !listener->enabled || !listener->onBegan || !listener->onBegan(touch))
                continue;
            // A listener that does not swallow lets the touch go on, so a gesture can gather
            // several claims. Without a claim there is no gesture, and later moves of that id are
            // ignored.
            Gesture& gesture = gestures_[id];
            gesture.touch = touch;
            gesture.claims.push_back({node, listener});
            if (listener->swallows)
                return;
        }
    }
}

void Input::touchMove(Point location, int id)
{
    const auto found = gestures_.find(id);
    if (found == gestures_.end())
        return;
    Touch& touch = found->second.touch;
    touch.previousLocation = std::exchange(touch.location, location);
    deliver(found->second, &TouchListener::onMoved);
}

void Input::touchUp(Point location, int id)
{
    if (const auto found = gestures_.find(id); found != gestures_.end()) {
        Touch& touch = found->second.touch;
        touch.previousLocation = std::exchange(touch.location, location);
    }
    finish(id, &TouchListener::onEnded);
}

void Input::cancelTouches()
{
    while (!gestures_.empty())
        finish(gestures_.begin()->first, &TouchListener::onCancelled);
}

void Input::finish(int id, Phase phase)
{
    // Taken out before the callbacks run, so that one of them may begin a new touch with the same
    // id.
    if (auto entry = gestures_.extract(id))
        deliver(std::move(entry.mapped()), phase);
}

void Input::deliver(Gesture gesture, Phase phase)
{
    for (const auto& [node, listener] : gesture.claims) {
        if (node->isRunning() && listener->enabled && listener.get()->*phase)
            (listener.get()->*phase)(gesture.touch);
    }
}

void Input::pressBack()
{
    auto hearers = nodesTakingInput();
    // Chosen before any handler runs: a node that gets its first handler during this press is not
    // called for it.
    std::erase_if(hearers, [](const Node* node) { return !node->backKeyHandler_; });
    for (Node* node : hearers) {
        if (const auto handler = node->backKeyHandler_; handler && node->isRunning())
            handler();
    }
}

Input& input()
{
    return *shared<Input>();
}

}  // namespace engine
