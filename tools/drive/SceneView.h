#pragma once

#include "engine/Engine.h"

namespace drive {

/// A node as the tools see it, until the next frame.
struct SeenNode {
    Node* node = nullptr;
    NodeFacts facts;
    /// In the window.
    Rect box;
    /// What its ancestors confine it to, when they do.
    std::optional<Rect> clip;
    /// The button that it is, or is a part of.
    Node* button = nullptr;

    bool isButton() const { return facts.enabled.has_value(); }
    std::string className() const;
    /// The part of the box that is neither clipped nor off the screen.
    Rect shownBox() const;
};

/// Without its namespace.
std::string classNameOf(const Node* node);

/// The node and what lies below it, back to front, without hidden branches.
std::vector<Node*> visibleNodes(Node* root);

/// The same without what is clipped away or fully transparent. Buttons stay, since a transparent one still works.
std::vector<SeenNode> lookAt(Node* root);

}  // namespace drive
