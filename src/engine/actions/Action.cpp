/*
 * Turns passing time into progress from 0 to 1 for the action's update.
 */
#include "engine/actions/Action.h"

#include "engine/base/Scheduler.h"

namespace engine {

void Action::start(Node* target, const Action* owner)
{
    target_ = target;
    owner_ = owner;
    elapsed_ = 0;
    done_ = false;
    begin();
}

void Action::seek(double seconds)
{
    // A duration of 0 gives 1 from the start, without a division.
    update(seconds >= duration_ ? 1 : static_cast<float>(seconds / duration_));
}

void Action::advance(float seconds)
{
    elapsed_ += seconds;
    // An action within the tolerance of its end finishes now, at exactly its full duration.
    done_ = elapsed_ >= duration_ - kTimeTolerance;
    seek(done_ ? duration_ : elapsed_);
}

Speed::Speed(Action* inner, float rate) : Action(inner->getDuration()), inner_(inner), rate_(rate) {}

}  // namespace engine
