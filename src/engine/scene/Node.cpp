/*
 * Keeps the scene tree in order and carries nodes through their life on stage: entering, finishing
 * entry, leaving and stopping. `adopt` brings a child up to the state its parent has reached, and
 * `detachFromParent` takes it back down; `removeFromParent` also ends its tasks. Timers and
 * observers go to the shared scheduler and notifications with the node as their key, and timers
 * added off stage start paused.
 */
#include "engine/scene/Node.h"

#include "engine/base/Notifications.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Shared.h"
#include "engine/scene/Stage.h"

namespace engine {

Node* Node::create(Size contentSize)
{
    Node* node = create();
    node->setContentSize(contentSize);
    return node;
}

Node::~Node()
{
    // A child that someone else holds outlives this node, and must not keep a dangling parent.
    for (Node* child : children_)
        child->parent_ = nullptr;
}

void Node::adopt(Node* child, std::optional<int> zOrder, std::optional<int> tag)
{
    if (!child)
        return;
    // Leaves an old parent first, with its exit hooks. The detaching autoreleases the child, so
    // losing that parent's reference does not destroy it here.
    child->detachFromParent();
    child->zOrder_ = zOrder.value_or(child->zOrder_);
    child->tag_ = tag.value_or(child->tag_);
    child->parent_ = this;
    insertInOrder(child);
    if (running_)
        child->enterTree();
    // In a scene still coming in, the parent runs but has not finished entering; the child then
    // waits for the parent's own walk.
    if (hasFinishedEntering_)
        child->finishEnteringTree();
    child->markChanged();
}

void Node::insertInOrder(Node* child)
{
    // `upper_bound` puts the child after its equals: a 0 added to -1, 0, 0, 2 goes in at index 3.
    children_.emplace(std::ranges::upper_bound(children_, child->zOrder_, {}, &Node::getZOrder), child);
}

void Node::setZOrder(int zOrder)
{
    zOrder_ = zOrder;
    if (!parent_)
        return;
    // The parent's list may hold the last reference, and erasing it would destroy the node before
    // it is put back.
    const RefPtr<Node> kept = this;
    std::erase(parent_->children_, this);
    parent_->insertInOrder(this);
    markChanged();
}

void Node::detachFromParent()
{
    if (!parent_)
        return;
    autorelease(this);
    // Must come before the exit, since a node that is not running asks for no redraw.
    markChanged();
    exitTree();
    // An exit hook may have taken the node away already.
    if (parent_)
        std::erase(std::exchange(parent_, nullptr)->children_, this);
}

void Node::removeFromParent()
{
    if (!parent_)
        return;
    // Stopping comes after the exit hooks, so that tasks they start on the node end as well.
    detachFromParent();
    stopTree();
}

void Node::removeChildByTag(int tag)
{
    if (Node* child = findChild(tag))
        child->removeFromParent();
}

void Node::removeAllChildren()
{
    for (Node* child : getChildren())
        child->removeFromParent();
}

Node* Node::findChild(int tag) const
{
    const auto found = std::ranges::find(children_, tag, &Node::getTag);
    return found == children_.end() ? nullptr : found->get();
}

// The hooks below may add and remove nodes, so each walk goes over a copy and checks that a child is still its own.

void Node::enterTree()
{
    if (running_)
        return;
    // Set before the hooks: `resume` needs it to let tasks run, and a child added in `onEnter`
    // enters at once through `adopt`. The loop below then meets that child again, and its own
    // check above makes the second call harmless.
    running_ = true;
    resume();
    onEnter();
    for (Node* child : getChildren()) {
        if (running_ && child->parent_ == this)
            child->enterTree();
    }
}

void Node::finishEnteringTree()
{
    // A node that an enter hook took off stage is skipped here.
    if (!running_ || hasFinishedEntering_)
        return;
    hasFinishedEntering_ = true;
    onEnterTransitionDidFinish();
    for (Node* child : getChildren()) {
        if (child->parent_ == this)
            child->finishEnteringTree();
    }
}

void Node::exitTree()
{
    if (!running_)
        return;
    // Cleared before the walk, so that a child added by an exit hook does not enter a tree that is
    // leaving.
    running_ = false;
    hasFinishedEntering_ = false;
    for (Node* child : getChildren()) {
        if (child->parent_ == this)
            child->exitTree();
    }
    onExit();
    if (!scheduler().tasksOf(this).empty())
        pause();
}

void Node::stopTree()
{
    // Ends tasks for good in the whole subtree, where `exitTree` only pauses them.
    stopAllActions();
    unscheduleAll();
    for (Node* child : getChildren())
        child->stopTree();
}

void Node::schedule(std::string_view key, float interval, std::function<void(float)> callback)
{
    scheduler().schedule(this, key, interval, std::move(callback));
    if (!running_)
        pause();
}

void Node::schedule(std::string_view key, float interval, std::function<void()> callback)
{
    schedule(key, interval, Scheduler::Tick([callback = std::move(callback)](float) { callback(); }));
}

void Node::scheduleOnce(std::string_view key, float delay, std::function<void()> callback)
{
    scheduler().scheduleOnce(this, key, delay, std::move(callback));
    if (!running_)
        pause();
}

bool Node::isScheduled(std::string_view key) const
{
    return scheduler().isScheduled(this, key);
}

void Node::unschedule(std::string_view key)
{
    scheduler().unschedule(this, key);
}

void Node::unscheduleAll()
{
    scheduler().unscheduleAll(this);
}

void Node::pause()
{
    scheduler().setPaused(this, true);
}

void Node::resume()
{
    // Off stage this keeps the tasks paused; `enterTree` calls it again once the node runs.
    scheduler().setPaused(this, !running_);
}

void Node::observe(std::string_view name, std::function<void(Object*)> handler)
{
    notifications().observe(this, name, std::move(handler));
}

void Node::observe(std::string_view name, std::function<void()> handler)
{
    notifications().observe(this, name, std::move(handler));
}

void Node::stopObserving(std::string_view name)
{
    notifications().stopObserving(this, name);
}

void Node::stopObserving()
{
    notifications().stopObserving(this);
}

TouchListener* Node::addTouchListener()
{
    return touchListeners_.emplace_back(make<TouchListener>());
}

void Node::removeTouchListeners()
{
    // Switched off as well as dropped, because others may keep a reference, as `Layer` does.
    for (TouchListener* listener : std::exchange(touchListeners_, {}))
        listener->enabled = false;
}

}  // namespace engine
