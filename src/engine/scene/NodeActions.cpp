// How a node runs its actions.

#include "engine/actions/Actions.h"
#include "engine/base/Scheduler.h"

namespace engine {

/// An action among the scheduler's tasks, so that actions and timers share one order.
class RunningAction : public Scheduler::Task {
public:
    // Clears the mark that an earlier `stop` left on the action.
    RunningAction(Node* node, Action* action) : node_(node), action_(action) { action->stopped_ = false; }

    static std::vector<RunningAction*> allOf(const Node* node)
    {
        std::vector<RunningAction*> all;
        // Timers and actions share this list, and the cast picks out the actions. The result holds
        // bare pointers, so use it at once and do not store it.
        for (const auto& task : scheduler().tasksOf(node)) {
            if (auto* running = dynamic_cast<RunningAction*>(task.get()))
                all.push_back(running);
        }
        return all;
    }

    Action* action() const { return action_; }

    bool step(float seconds) override
    {
        // The action starts on its first step, not in `runAction`, so it meets the node as it is
        // then. One stopped earlier gets neither `start` nor `end`.
        if (!std::exchange(started_, true))
            action_->start(node_);
        action_->advance(seconds);
        // Advancing may run a callback that stops this very action; the check keeps `end` from
        // being called twice.
        if (!ended && action_->isDone())
            stop();
        return !ended;
    }

    void stop()
    {
        // Set before `end` runs, so whatever that does finds the task already over.
        ended = true;
        action_->stopped_ = true;
        if (started_)
            action_->end();
    }

private:
    Node* node_;
    RefPtr<Action> action_;
    bool started_ = false;
};

Action* Node::runAction(Action* action)
{
    if (!action)
        return nullptr;
    // The task holds a reference to the action, so the caller need not keep one while it runs.
    scheduler().add(this, std::make_shared<RunningAction>(this, action));
    if (!running_)
        pause();
    return action;
}

Action* Node::runAction(Action* action, int tag)
{
    if (action)
        action->setTag(tag);
    return runAction(action);
}

Action* Node::runAfter(float seconds, std::function<void()> callback, int tag)
{
    // The tag goes on the whole sequence, so stopping by that tag before the delay is over also
    // cancels the callback.
    return runAction(sequence(delay(seconds), call(std::move(callback))), tag);
}

Action* Node::getActionByTag(int tag) const
{
    for (const RunningAction* running : RunningAction::allOf(this)) {
        if (running->action()->getTag() == tag)
            return running->action();
    }
    return nullptr;
}

int Node::getRunningActionCount() const
{
    return static_cast<int>(RunningAction::allOf(this).size());
}

void Node::stopAction(const Action* action)
{
    for (RunningAction* running : RunningAction::allOf(this)) {
        if (running->action() == action)
            running->stop();
    }
}

void Node::stopActionsByTag(int tag)
{
    // Relies on `tasksOf` leaving out ended tasks; otherwise the same action would be found again
    // and again.
    while (const Action* action = getActionByTag(tag))
        stopAction(action);
}

void Node::stopAllActions()
{
    // Works from a list made beforehand, so an action started by another's `end` keeps running.
    for (RunningAction* running : RunningAction::allOf(this))
        running->stop();
}

}  // namespace engine
