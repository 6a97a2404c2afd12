#pragma once

#include "engine/Engine.h"

/// A jump that leaves a trail of little fish in the node's parent. The sheet of backs must be loaded.
class CardSpriteJumpTo : public Action {
public:
    static CardSpriteJumpTo* create(float seconds, Point target, float height, int jumps)
    {
        return make<CardSpriteJumpTo>(jumpTo(seconds, target, height, jumps));
    }
    explicit CardSpriteJumpTo(Action* jump) : Action(jump->getDuration()), jump_(jump) {}

    void update(float progress) override;

private:
    void begin() override { jump_->start(getTarget(), this); }

    RefPtr<Action> jump_;
};
