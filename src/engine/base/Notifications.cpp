/*
 * Keeps an ordered list of subscriptions for each name and runs their handlers when the name is
 * posted. A subscription is shared between its list and the posts under way, so ending one takes
 * it off the list and also clears its observer, which a running post checks before the call.
 * Observing marks the object, and a marked object's destructor ends its subscriptions here.
 */
#include "engine/base/Notifications.h"

#include "engine/base/Shared.h"

namespace engine {

void NotificationCenter::observe(const Object* observer, std::string_view name, Handler handler)
{
    Subscriptions& subscriptions = byName_[std::string(name)];
    // An observer that observes the same name again moves to the back of the order.
    end(subscriptions, observer);
    subscriptions.push_back(std::make_shared<Subscription>(Subscription{observer, std::move(handler)}));
    observer->isObserver_ = true;
}

void NotificationCenter::observe(const Object* observer, std::string_view name, std::function<void()> handler)
{
    observe(observer, name, Handler([handler = std::move(handler)](Object*) { handler(); }));
}

void NotificationCenter::stopObserving(const Object* observer, std::string_view name)
{
    if (const auto found = byName_.find(name); found != byName_.end())
        end(found->second, observer);
}

void NotificationCenter::stopObserving(const Object* observer)
{
    for (auto& [name, subscriptions] : byName_)
        end(subscriptions, observer);
}

void NotificationCenter::end(Subscriptions& subscriptions, const Object* observer)
{
    const auto found = std::ranges::find(subscriptions, observer, &Subscription::observer);
    if (found == subscriptions.end())
        return;
    // Held until the list is whole again: the handler may own other observers.
    const auto ended = *found;
    ended->observer = nullptr;
    subscriptions.erase(found);
}

void NotificationCenter::post(std::string_view name, Object* payload)
{
    const auto found = byName_.find(name);
    if (found == byName_.end())
        return;
    const RefPtr<Object> keptPayload = payload;
    // Walks a copy, since a handler may add or end subscriptions while the list is being told.
    for (const auto& subscription : Subscriptions(found->second)) {
        // Holds the observer during its call, so that the handler may drop the last other
        // reference to it.
        if (const RefPtr<const Object> observer = subscription->observer)
            subscription->handler(payload);
    }
}

NotificationCenter& notifications()
{
    return *shared<NotificationCenter>();
}

}  // namespace engine
