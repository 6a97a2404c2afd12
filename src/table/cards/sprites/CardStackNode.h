#pragma once

#include "engine/Engine.h"
#include "model/CardTypes.h"

/// The place of a pile, under its cards. It remembers when a dragged card that it would take last hovered over it.
class CardStackNode : public Node {
public:
    /// Without a picture, as the waste's place is.
    static CardStackNode* create(CardStackIndex index) { return make<CardStackNode>(index); }
    bool init(CardStackIndex index, const char* frame = nullptr);

    CardStackIndex getStackIndex() const { return stackIndex_; }
    bool isSuitStack() const { return isSuitStackIndex(stackIndex_); }

    void setSelectedStartTime() { selectedStartTime_ = now(); }
    void resetSelectedStartTime() { selectedStartTime_ = 0; }
    /// The hover is fresh enough for a drop.
    bool checkIsValidOperation() const;

private:
    CardStackIndex stackIndex_ = kCardStackNone;
    double selectedStartTime_ = 0;
};

class SuitStackNode : public CardStackNode {
public:
    static SuitStackNode* create(CardStackIndex index) { return make<SuitStackNode>(index, "GameLayer/suitStack.png"); }
};

class TableStackNode : public CardStackNode {
public:
    static TableStackNode* create(CardStackIndex index)
    {
        return make<TableStackNode>(index, "GameLayer/tableStack.png");
    }
};

class DiscardNode : public CardStackNode {
public:
    static DiscardNode* create(CardStackIndex index) { return make<DiscardNode>(index); }
};

/// The invisible area in which the tableau takes touches: as wide as the window and as long as a run of thirteen.
class TableStackTouchNode : public Node {
public:
    static TableStackTouchNode* create() { return make<TableStackTouchNode>(); }
    TableStackTouchNode();

    /// Follows the step between the cards of a pile.
    void fitLongestPile();
};
