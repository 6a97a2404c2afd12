#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A change of a node over time. The functions of Actions.h make the usual ones; a new kind overrides `update`.
class Action : public Object {
public:
    explicit Action(float seconds = 0) : duration_(std::max(seconds, 0.0f)) {}

    /// Of a composed action, the whole; infinite when it never ends.
    float getDuration() const { return duration_; }
    float getElapsed() const { return static_cast<float>(elapsed_); }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    Node* getTarget() const { return target_; }

    /// Rewinds the action and lets it read its start values. `owner` is the composed action it is a part of.
    void start(Node* target, const Action* owner = nullptr);
    /// Shows the state at `progress`: 0 at the start and 1 at the end, beyond them under some easings.
    virtual void update(float progress) = 0;
    /// Shows the state at a time since the start.
    virtual void seek(double seconds);
    /// Lets time pass.
    virtual void advance(float seconds);
    virtual bool isDone() const { return done_; }
    /// The action is over, finished or not.
    virtual void end() {}

protected:
    /// Called in the action's first frame, not when it is handed to the node.
    virtual void begin() {}
    void setDuration(float seconds) { duration_ = seconds; }
    /// The node has stopped this action, or the one it is a part of.
    bool isStopped() const { return stopped_ || (owner_ && owner_->isStopped()); }

private:
    friend class RunningAction;

    Node* target_ = nullptr;
    const Action* owner_ = nullptr;
    float duration_;
    double elapsed_ = 0;
    int tag_ = Node::kNoTag;
    bool done_ = false;
    bool stopped_ = false;
};

/// Runs another action faster or slower; the rate may change on the way. It cannot be part of a composed action.
class Speed : public Action {
public:
    Speed(Action* inner, float rate);

    float getSpeed() const { return rate_; }
    void setSpeed(float rate) { rate_ = rate; }
    Action* getInnerAction() const { return inner_; }

    void update(float progress) override { inner_->update(progress); }
    void advance(float seconds) override { inner_->advance(seconds * rate_); }
    bool isDone() const override { return inner_->isDone(); }
    void end() override { inner_->end(); }

protected:
    void begin() override { inner_->start(getTarget(), this); }

private:
    RefPtr<Action> inner_;
    float rate_;
};

}  // namespace engine
