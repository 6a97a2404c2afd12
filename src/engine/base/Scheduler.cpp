/*
 * Steps timers and other tasks once a frame from one list in start order, and keeps a second list
 * per target for lookup by key, pausing and clean-up. Ending a task merely sets its flag: advance
 * skips flagged tasks, and sweep takes them out of both lists after the steps. The hasTimers_ mark
 * set here makes a dying target call forget, which drops its entry and flags its tasks.
 */
#include "engine/base/Scheduler.h"

#include "engine/base/Shared.h"

namespace engine {

struct Scheduler::Timer : Task {
    Timer(std::string_view name, float interval, bool repeats, Tick callback)
        : interval(interval), repeats(repeats), callback(std::move(callback))
    {
        key = name;
    }

    bool step(float seconds) override
    {
        // With an interval of 0.5 and frames of 0.2, the third step reaches 0.6, fires and leaves
        // 0.1. After a frame of 2 seconds the surplus of 1.5 is cut to 0.5: a step fires at most
        // once, and no more than one interval carries over.
        waited += seconds;
        if (waited < interval - kTimeTolerance)
            return true;
        // The surplus carries over, so a clock of whole seconds does not drift.
        waited = interval > 0 ? std::min<double>(waited - interval, interval) : 0;
        // Ended before the call, so that a one-shot can schedule its key again.
        ended = !repeats;
        callback(std::max(interval, seconds));
        return repeats;
    }

    float interval;
    bool repeats;
    Tick callback;
    double waited = 0;
};

void Scheduler::schedule(const Object* target, std::string_view key, float interval, Tick callback)
{
    // The time waited and the old callback stay, and the new callback is dropped. A one-shot of
    // that key is ended below and replaced.
    if (Timer* running = findTimer(target, key); running && running->repeats) {
        running->interval = interval;
        return;
    }
    unschedule(target, key);
    add(target, std::make_shared<Timer>(key, interval, true, std::move(callback)));
}

void Scheduler::scheduleOnce(const Object* target, std::string_view key, float delay, std::function<void()> callback)
{
    unschedule(target, key);
    add(target, std::make_shared<Timer>(key, delay, false, [callback = std::move(callback)](float) { callback(); }));
}

Scheduler::Timer* Scheduler::findTimer(const Object* target, std::string_view key) const
{
    const auto found = targets_.find(target);
    // An empty key matches nothing, so such timers run side by side and cannot be ended by key.
    if (key.empty() || found == targets_.end())
        return nullptr;
    for (const auto& task : found->second.tasks) {
        if (!task->ended && task->key == key)
            return dynamic_cast<Timer*>(task.get());
    }
    return nullptr;
}

bool Scheduler::isScheduled(const Object* target, std::string_view key) const
{
    return findTimer(target, key);
}

void Scheduler::unschedule(const Object* target, std::string_view key)
{
    if (Timer* timer = findTimer(target, key))
        timer->ended = true;
}

void Scheduler::unscheduleAll(const Object* target)
{
    for (const auto& task : tasksOf(target))
        task->ended |= dynamic_cast<Timer*>(task.get()) != nullptr;
}

void Scheduler::add(const Object* target, std::shared_ptr<Task> task)
{
    target->hasTimers_ = true;
    task->target = target;
    targets_[target].tasks.push_back(task);
    inStartOrder_.push_back(std::move(task));
}

std::vector<std::shared_ptr<Scheduler::Task>> Scheduler::tasksOf(const Object* target) const
{
    std::vector<std::shared_ptr<Task>> tasks;
    if (const auto found = targets_.find(target); found != targets_.end())
        std::ranges::copy_if(found->second.tasks, std::back_inserter(tasks), [](auto& task) { return !task->ended; });
    return tasks;
}

void Scheduler::setPaused(const Object* target, bool paused)
{
    // Resuming a target without an entry has nothing to undo. Pausing makes an entry even before
    // the first task, so tasks added later start paused.
    if (!paused && !target->hasTimers_)
        return;
    target->hasTimers_ = true;
    targets_[target].paused = paused;
}

void Scheduler::forget(const Object* target)
{
    if (const auto entry = targets_.extract(target)) {
        for (const auto& task : entry.mapped().tasks)
            task->ended = true;
    }
}

void Scheduler::advance(float seconds)
{
    // What is started during this frame takes its first step in the next.
    const size_t count = inStartOrder_.size();
    // Goes by index, as a step may add to the list and move its storage; the tasks themselves stay
    // put until the sweep.
    for (size_t i = 0; i < count; ++i) {
        Task& task = *inStartOrder_[i];
        // The flag is tested first: an ended task's target may be dead, and looking it up would
        // make a new entry for it.
        if (task.ended || targets_[task.target].paused)
            continue;
        const RefPtr<const Object> keptTarget = task.target;
        if (!task.step(seconds))
            task.ended = true;
    }
    sweep();
}

void Scheduler::sweep()
{
    // Held until both lists are whole again: a callback may own other targets.
    std::vector<std::shared_ptr<Task>> finished;
    std::ranges::copy_if(inStartOrder_, std::back_inserter(finished), &Task::ended);
    std::erase_if(inStartOrder_, [](const auto& task) { return task->ended; });
    for (const auto& task : finished) {
        if (const auto found = targets_.find(task->target); found != targets_.end())
            std::erase(found->second.tasks, task);
    }
}

Scheduler& scheduler()
{
    return *shared<Scheduler>();
}

}  // namespace engine
