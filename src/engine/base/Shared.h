#pragma once

#include "engine/base/Object.h"

#include <functional>
#include <memory>

namespace engine {

/// Has `shutdown` run this. The latest runs first.
void atShutdown(std::function<void()> cleanUp);

/// Leaves the scene and destroys every shared instance, as the end of the process would: nothing is saved.
/// The next use of anything starts afresh, so tests and tools can launch the game many times in one process.
void shutdown();

namespace detail {
template <class T>
inline T* sharedSlot = nullptr;
}

/// The one T: made on first use, with its `init` if it has one, and kept until `shutdown`.
/// Every singleton goes through this, and no other mutable state is static.
template <class T>
T* shared()
{
    T*& slot = detail::sharedSlot<T>;
    if (slot)
        return slot;
    std::conditional_t<std::derived_from<T, Object>, RefPtr<T>, std::shared_ptr<T>> owner(new T);
    slot = owner.get();
    if constexpr (requires { slot->init(); })
        slot->init();
    atShutdown([owner = std::move(owner)]() mutable {
        detail::sharedSlot<T> = nullptr;
        owner = nullptr;
    });
    return slot;
}

/// The one T if it has been made; for destructors, which must not make it.
template <class T>
T* sharedIfMade()
{
    return detail::sharedSlot<T>;
}

}  // namespace engine
