#pragma once

#include <concepts>
#include <stdexcept>
#include <string>

#include "engine/core/Object.h"

namespace engine {

// Raised when code follows a link whose target is absent; the frame loop
// catches it per hook and per routine and logs it, so one broken link does
// not end the game.
class MissingReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {
Object* ResolveInCurrentWorld(ObjectId id);
}

// A weak link to a game object or component. It tests false once the target
// is destroyed, and only then.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id_(target ? target->objectId() : ObjectId{}) {}
    template <class U>
        requires std::derived_from<U, T>
    Ref(const Ref<U>& other) : id_(other.id()) {}

    // The target, or null when absent.
    T* get() const { return static_cast<T*>(detail::ResolveInCurrentWorld(id_)); }
    T* operator->() const {
        T* target = get();
        if (!target) throw MissingReferenceError("followed a link to an absent object");
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }

    ObjectId id() const { return id_; }
    // Only for the loader and cloner, which check the target's type themselves.
    static Ref FromIdUnchecked(ObjectId id) {
        Ref r;
        r.id_ = id;
        return r;
    }
    // Dynamic cast to another linked type; empty when the target is not one.
    template <class U> Ref<U> As() const { return Ref<U>(dynamic_cast<U*>(get())); }

    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    ObjectId id_;
};

}  // namespace engine
