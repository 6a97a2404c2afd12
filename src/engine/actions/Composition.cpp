/*
 * Builds actions out of other actions and drives them by a time in seconds. Sequence, Spawn and
 * Repeat track which of their parts are running and give each its own local time, mostly through
 * drive(), which also ends a part that has reached its length. begin() resets that tracking, so it
 * has to come before seek(), and end() closes just the parts still open.
 */
#include "engine/actions/Actions.h"
#include "engine/base/Scheduler.h"

#include <limits>

namespace engine {
namespace {

/// An action made of others, which it drives by time.
class Composite : public Action {
public:
    using Action::Action;
    void update(float progress) final { seek(static_cast<double>(progress) * getDuration()); }

protected:
    /// Moves a part to a time of its own; true when that has finished it.
    static bool drive(Action* part, double seconds)
    {
        // A part of length 0 fails this test at once, even at time 0, and so finishes in its first
        // frame; one of infinite length passes it at every finite time.
        if (seconds < part->getDuration() - kTimeTolerance) {
            part->seek(seconds);
            return false;
        }
        part->seek(part->getDuration());
        part->end();
        return true;
    }
};

class Sequence : public Composite {
public:
    explicit Sequence(RefVector<Action> steps) : steps_(std::move(steps))
    {
        for (const Action* step : steps_)
            setDuration(getDuration() + step->getDuration());
    }

    void seek(double seconds) override
    {
        // The index only moves forward, and time left over from one step goes to the next. With
        // steps of 0.2 and 0.3 seconds, seek(0.25) ends the first and puts the second at 0.05.
        for (; current_ < steps_.size(); ++current_) {
            Action* step = steps_[current_];
            // A step that stops the action still lets the moments right after it happen, and nothing longer.
            if (isStopped() && step->getDuration() > 0)
                return;
            if (!std::exchange(stepHasStarted_, true))
                step->start(getTarget(), this);
            // At the end each step gets its full length, so that rounding in the summed start
            // times cannot leave the last one short.
            const bool atEnd = seconds >= getDuration();
            if (!drive(step, atEnd ? step->getDuration() : std::max(0.0, seconds - stepStart_)))
                return;
            stepStart_ += step->getDuration();
            stepHasStarted_ = false;
        }
    }

    void end() override
    {
        if (std::exchange(stepHasStarted_, false))
            steps_[current_]->end();
    }

private:
    void begin() override
    {
        current_ = 0;
        stepStart_ = 0;
        stepHasStarted_ = false;
    }

    RefVector<Action> steps_;
    size_t current_ = 0;
    double stepStart_ = 0;
    bool stepHasStarted_ = false;
};

class Spawn : public Composite {
public:
    explicit Spawn(RefVector<Action> parts) : parts_(std::move(parts))
    {
        for (const Action* part : parts_)
            setDuration(std::max(getDuration(), part->getDuration()));
    }

    void seek(double seconds) override
    {
        // An easing may swing past the end and back, so the longest parts follow it for as long as it likes.
        for (size_t i = 0; i < parts_.size(); ++i) {
            Action* part = parts_[i];
            if (finished_[i] || (isStopped() && part->getDuration() > 0))
                continue;
            // Parts as long as the whole take the raw progress, below 0 or above 1 too, and stay
            // open until end(). With parts of 0.3 and 0.5 seconds, time 0.4 finishes the first and
            // gives the second 0.8. Lengths of 0 and infinity go to drive(), where nothing is
            // divided by them.
            if (part->getDuration() > 0 && part->getDuration() == getDuration() && std::isfinite(getDuration()))
                part->update(static_cast<float>(seconds / getDuration()));
            else
                finished_[i] = drive(part, std::max(0.0, seconds));
        }
    }

    void end() override
    {
        // finished_ is empty until begin(), so ending a spawn that never started reaches no part.
        for (size_t i = 0; i < finished_.size(); ++i) {
            if (!finished_[i])
                parts_[i]->end();
            finished_[i] = true;
        }
    }

private:
    void begin() override
    {
        finished_.assign(parts_.size(), false);
        for (Action* part : parts_)
            part->start(getTarget(), this);
    }

    RefVector<Action> parts_;
    std::vector<bool> finished_;
};

class Repeat : public Composite {
public:
    static constexpr float kForever = std::numeric_limits<float>::infinity();

    // Infinity is passed on as it is, because 0 times infinity, for a moment repeated forever, is
    // not a number.
    Repeat(Action* inner, float times)
        : Composite(times == kForever ? kForever : inner->getDuration() * times), inner_(inner), times_(times)
    {
    }

    void seek(double seconds) override
    {
        const double length = inner_->getDuration();
        while (rounds_ < times_ && !isStopped()) {
            if (!std::exchange(roundHasStarted_, true))
                inner_->start(getTarget(), this);
            // With a length of 0.5 and 3 times, seek(1.2) completes two rounds and puts the third
            // at 0.2.
            if (!drive(inner_, seconds >= getDuration() ? length : std::max(0.0, seconds - rounds_ * length)))
                return;
            ++rounds_;
            roundHasStarted_ = false;
            // A moment uses up no time, so without this the loop would go on until something
            // stopped the action.
            if (length == 0 && times_ == kForever)
                return;  // once a frame
        }
    }

    void end() override
    {
        if (std::exchange(roundHasStarted_, false))
            inner_->end();
    }

private:
    void begin() override
    {
        rounds_ = 0;
        roundHasStarted_ = false;
    }

    RefPtr<Action> inner_;
    double times_;
    double rounds_ = 0;
    bool roundHasStarted_ = false;
};

RefVector<Action> withoutNulls(RefVector<Action> actions)
{
    std::erase(actions, nullptr);
    return actions;
}

}  // namespace

Action* sequence(RefVector<Action> steps)
{
    return make<Sequence>(withoutNulls(std::move(steps)));
}

Action* spawn(RefVector<Action> parts)
{
    return make<Spawn>(withoutNulls(std::move(parts)));
}

Action* repeat(Action* action, int times)
{
    return make<Repeat>(action, static_cast<float>(times));
}

Action* repeatForever(Action* action)
{
    return make<Repeat>(action, Repeat::kForever);
}

Speed* speed(Action* action, float rate)
{
    return make<Speed>(action, rate);
}

}  // namespace engine
