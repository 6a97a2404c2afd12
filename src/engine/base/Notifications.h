#pragma once

#include "engine/base/Object.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// Sideways news by name. Posting is synchronous; observers are not kept alive, and may leave or die during a post.
class NotificationCenter {
public:
    using Handler = std::function<void(Object* payload)>;

    /// An observer has one handler for a name: a second replaces the first.
    void observe(const Object* observer, std::string_view name, Handler handler);
    void observe(const Object* observer, std::string_view name, std::function<void()> handler);
    void stopObserving(const Object* observer, std::string_view name);
    void stopObserving(const Object* observer);

    /// Tells those who observed the name before this call, in the order they began to.
    void post(std::string_view name, Object* payload = nullptr);

private:
    struct Subscription {
        const Object* observer;  // null once ended
        Handler handler;
    };
    using Subscriptions = std::vector<std::shared_ptr<Subscription>>;

    static void end(Subscriptions& subscriptions, const Object* observer);

    std::map<std::string, Subscriptions, std::less<>> byName_;
};

NotificationCenter& notifications();

}  // namespace engine
