#include "engine/base/Object.h"

#include "engine/base/Notifications.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Shared.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<long> liveObjects;

// One pool to a thread: the Java side looks texts up from its own.
std::vector<RefPtr<const Object>>& pool()
{
    thread_local auto* objects = new std::vector<RefPtr<const Object>>;
    return *objects;
}

}  // namespace

Object::Object()
{
    liveObjects.fetch_add(1, std::memory_order_relaxed);
}

Object::~Object()
{
    liveObjects.fetch_sub(1, std::memory_order_relaxed);
    if (auto* timers = hasTimers_ ? sharedIfMade<Scheduler>() : nullptr)
        timers->forget(this);
    if (auto* center = isObserver_ ? sharedIfMade<NotificationCenter>() : nullptr)
        center->stopObserving(this);
}

long Object::liveCount()
{
    return liveObjects;
}

void Object::release() const
{
    if (--references_ > 0)
        return;
    // A destructor may hold its own object for a moment; that must not delete it a second time.
    references_ = 1;
    delete this;
}

void autorelease(const Object* object)
{
    pool().emplace_back(object);
}

void drainAutoreleasePool()
{
    // Dying objects may add to the pool.
    while (!pool().empty())
        std::exchange(pool(), {});
}

}  // namespace engine
