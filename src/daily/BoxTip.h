#pragma once

#include "engine/Engine.h"

/// The bubble that tells for a few seconds what a reward box holds. It is empty between times.
class BoxTip : public Node {
public:
    struct Entry {
        Sprite* picture;
        float scale;
        std::string amount;
    };

    static BoxTip* create() { return make<BoxTip>(); }

    /// Where the bubble stands: over the point, its pointer down at it, or under it, pointing up.
    enum class Side { above, below };

    /// Pops up with its pointer on that point of the parent, and within the parent's width.
    void showAt(Point target, const std::vector<Entry>& entries, Side side = Side::above);
    void close();

private:
    static Node* getTipItemNode(const Entry& entry);
};
