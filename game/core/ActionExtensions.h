#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

// A list of listeners of one event: operations of components (an owner
// handle and an operation) or operations without owner. It is dispatched
// only through ActionExtensions::SafeInvoke, which isolates each listener.
// The list and its dispatch are one concept, so they share this file.
template <class... A>
class Action {
public:
    // Identifies one subscription, for unsubscribing an operation that has
    // no member-function pointer (a lambda). Never 0.
    using Token = std::uint64_t;

    // Appends an operation without owner: it is called at every raise.
    Token Subscribe(std::function<void(A...)> operation) {
        return Push(engine::ObjectId{}, false, std::move(operation), nullptr);
    }
    // Appends an operation owned by `owner`: skipped, and dropped at the next
    // raise, once the owner is destroyed.
    Token Subscribe(const engine::Object* owner, std::function<void(A...)> operation) {
        return Push(owner ? owner->objectId() : engine::ObjectId{}, true, std::move(operation), nullptr);
    }
    // Appends `owner->*method`. Subscribing the same pair twice calls it twice.
    template <class C, class M>
        requires std::derived_from<C, engine::Object> && std::is_member_function_pointer_v<M> &&
                 std::invocable<M, C*, A...>
    Token Subscribe(C* owner, M method) {
        // The raw pointer is only followed after the owner's handle resolved,
        // and handles are never reused, so it is the same live object.
        auto call = [owner, method](A... args) { std::invoke(method, owner, args...); };
        engine::ObjectId id = owner ? owner->objectId() : engine::ObjectId{};
        return Push(id, true, std::move(call), std::make_shared<const MethodKey>(MethodKey::Of(method)));
    }

    // Removes the most recent subscription of `owner->*method`; false (and
    // nothing changes) when there is none.
    template <class C, class M>
        requires std::derived_from<C, engine::Object> && std::is_member_function_pointer_v<M>
    bool Unsubscribe(C* owner, M method) {
        if (!owner) return false;
        const engine::ObjectId id = owner->objectId();
        for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
            const Listener& l = **it;
            if (l.hasOwner && l.owner == id && l.method && l.method->Matches(method)) {
                listeners_.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    }
    // Removes the subscription that returned `token`; false when it is gone.
    bool Unsubscribe(Token token) {
        return std::erase_if(listeners_, [&](const auto& l) { return l->token == token; }) > 0;
    }

    // Subscriptions held now, including ones whose owner died since the last raise.
    std::size_t count() const { return listeners_.size(); }
    bool empty() const { return listeners_.empty(); }

private:
    friend struct ActionExtensions;

    // A member-function pointer kept for matching on unsubscribe; pointers of
    // different types never match.
    struct MethodKey {
        std::type_index type = typeid(void);
        std::shared_ptr<const void> pointer;
        template <class M> static MethodKey Of(M m) { return MethodKey{typeid(M), std::make_shared<const M>(m)}; }
        template <class M> bool Matches(M m) const {
            return type == std::type_index(typeid(M)) && *static_cast<const M*>(pointer.get()) == m;
        }
    };

    struct Listener {
        engine::ObjectId owner;
        bool hasOwner = false;
        std::function<void(A...)> operation;
        std::shared_ptr<const MethodKey> method;  // null for lambdas and ownerless operations
        Token token = 0;

        // An owned listener counts only while its owner is alive.
        bool Live() const { return !hasOwner || engine::detail::ResolveInCurrentWorld(owner) != nullptr; }
    };

    Token Push(engine::ObjectId owner, bool hasOwner, std::function<void(A...)> operation,
               std::shared_ptr<const MethodKey> method) {
        auto l = std::make_shared<Listener>();
        l->owner = owner;
        l->hasOwner = hasOwner;
        l->operation = std::move(operation);
        l->method = std::move(method);
        l->token = ++lastToken_;
        listeners_.push_back(std::move(l));
        return lastToken_;
    }

    // Shared entries, so a snapshot costs one pointer copy per listener and
    // stays valid while listeners (un)subscribe during the dispatch.
    std::vector<std::shared_ptr<const Listener>> listeners_;
    Token lastToken_ = 0;
};

// The shared dispatch of the event bus, also used by components for events
// of their own.
struct ActionExtensions {
    // Calls every listener of `action` with `args`, in subscription order, on
    // a snapshot of the list taken now: listeners that (un)subscribe during
    // the dispatch change only later raises. A listener whose owner is gone
    // is skipped, and such listeners are dropped from the list first. A
    // failure inside a listener does not stop the next one (one broken
    // screen must not keep the others from hearing the event); it is logged
    // as an error with the listener's owner and reported to the world as an
    // uncaught error, so tests fail on it.
    template <class... A, class... Args>
        requires(sizeof...(A) == sizeof...(Args))
    static void SafeInvoke(Action<A...>& action, Args&&... args) {
        if (action.listeners_.empty()) return;
        std::erase_if(action.listeners_, [](const auto& l) { return !l->Live(); });
        const auto snapshot = action.listeners_;
        for (const auto& l : snapshot) {
            if (!l->Live()) continue;  // destroyed by an earlier listener of this raise
            try {
                l->operation(args...);
            } catch (const std::exception& e) {
                ReportListenerFailure(l->owner, l->hasOwner, e.what());
            } catch (...) {
                ReportListenerFailure(l->owner, l->hasOwner, "an exception that is not a std::exception");
            }
        }
    }

private:
    // Logs "event bus listener of <owner> failed: <what>" and reports it.
    static void ReportListenerFailure(engine::ObjectId owner, bool hasOwner, const char* what);
};

}  // namespace game
