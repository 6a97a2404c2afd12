#pragma once

#include "engine/base/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

/// Frame times are summed as floats, so two waits of equal length may differ by this much.
inline constexpr float kTimeTolerance = 0.0002f;

/// Runs timers and actions frame by frame, in the order they were started. Nothing fires inside the call that starts
/// it. A target is not kept alive: its timers end with it. A node's own timers go through `Node::schedule`.
class Scheduler {
public:
    using Tick = std::function<void(float elapsed)>;

    /// Something that takes a step every frame.
    struct Task {
        virtual ~Task() = default;
        /// False once it has finished.
        virtual bool step(float seconds) = 0;

        const Object* target = nullptr;
        std::string key;
        bool ended = false;
    };

    /// Calls back every `interval` seconds (0: every frame). A running timer of that key only takes the new interval.
    void schedule(const Object* target, std::string_view key, float interval, Tick callback);
    /// Calls back once. A waiting one-shot of that key is replaced; one with an empty key never is.
    void scheduleOnce(const Object* target, std::string_view key, float delay, std::function<void()> callback);
    bool isScheduled(const Object* target, std::string_view key) const;
    void unschedule(const Object* target, std::string_view key);
    /// Ends the target's timers, and not its actions.
    void unscheduleAll(const Object* target);

    void add(const Object* target, std::shared_ptr<Task> task);
    /// The target's tasks, oldest first. Setting `ended` stops one.
    std::vector<std::shared_ptr<Task>> tasksOf(const Object* target) const;
    /// While paused, no time passes for the target's timers and actions.
    void setPaused(const Object* target, bool paused);
    void forget(const Object* target);

    void advance(float seconds);
    /// Lets go of the tasks that have ended, as `advance` does. Not for use inside a callback.
    void sweep();

private:
    struct Timer;
    struct Target {
        std::vector<std::shared_ptr<Task>> tasks;
        bool paused = false;
    };

    Timer* findTimer(const Object* target, std::string_view key) const;

    std::unordered_map<const Object*, Target> targets_;
    std::vector<std::shared_ptr<Task>> inStartOrder_;
};

Scheduler& scheduler();

}  // namespace engine
