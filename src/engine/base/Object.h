#pragma once

#include <concepts>
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

/// The base of everything that is shared by counting. Hold one with `RefPtr`; create one with `make`.
/// When an object dies, its timers and its notification handlers go with it.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int getReferenceCount() const { return references_; }

    /// Marks a cached object as not worth keeping once its last user is gone.
    void setReleaseAfterUse(bool release) { releaseAfterUse_ = release; }
    bool isReleaseAfterUse() const { return releaseAfterUse_; }

    /// How many objects exist right now, for finding leaks.
    static long liveCount();

private:
    template <class>
    friend class RefPtr;
    friend class Scheduler;
    friend class NotificationCenter;

    void retain() const { ++references_; }
    void release() const;

    mutable int references_ = 0;
    bool releaseAfterUse_ = false;
    mutable bool hasTimers_ = false;
    mutable bool isObserver_ = false;
};

/// An owning pointer. It converts freely to and from the raw pointer, which never owns.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : object_(object), counted_(object)
    {
        if (counted_)
            counted_->retain();
    }
    RefPtr(const RefPtr& other) : object_(other.object_), counted_(other.counted_)
    {
        if (counted_)
            counted_->retain();
    }
    RefPtr(RefPtr&& other) noexcept { swap(other); }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr()
    {
        if (counted_)
            counted_->release();
    }

    RefPtr& operator=(RefPtr other) noexcept
    {
        swap(other);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    void swap(RefPtr& other) noexcept
    {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
    }

    T* object_ = nullptr;
    const Object* counted_ = nullptr;  // kept apart so that a member needs only a forward declaration of T
};

/// A list that owns its elements.
template <class T>
using RefVector = std::vector<RefPtr<T>>;

/// Keeps an object alive until the end of the frame.
void autorelease(const Object* object);

/// Lets go of everything given to `autorelease`. The stage does this after every frame.
void drainAutoreleasePool();

/// Two-phase construction: makes a T and runs its `init` with the arguments (a class without `init` gets them in its
/// constructor). The object lives to the end of the frame unless something holds it. Null when `init` fails.
template <class T, class... Args>
T* make(Args&&... args)
{
    RefPtr<T> object;
    if constexpr (requires { object->init(std::forward<Args>(args)...); }) {
        object = new T;
        autorelease(object);
        return object->init(std::forward<Args>(args)...) ? object.get() : nullptr;
    } else {
        static_assert(
            !requires { &T::init; }, "init is not public, or does not take these arguments");
        object = new T(std::forward<Args>(args)...);
        autorelease(object);
        return object;
    }
}

}  // namespace engine
