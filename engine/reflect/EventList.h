#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Ref.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/MethodArg.h"
#include "engine/reflect/Variant.h"

namespace engine {

class GameObject;

// One authored call: a method by name on a target object (or on its first
// component of a type), with a constant argument or the event's own.
struct PersistentCall {
    Ref<GameObject> target;
    std::string type;    // component type; empty means the object itself
    std::string method;
    Variant argument;    // the constant argument, when not passing the event's
    bool passEventArgument = false;

    // Performs the call; logs and skips when the target or component is absent.
    void Invoke(const Variant& eventArgument) const;
};

namespace detail {
PersistentCall ReadPersistentCall(const nlohmann::json& j, LoadContext& ctx, const std::string& path,
                                  bool eventHasArgument);
nlohmann::json WritePersistentCall(const PersistentCall& call, SaveContext& ctx);
void ReportListenerFailure(const char* what);
}  // namespace detail

// An event with authored calls and listeners added at run time. Authored
// calls run first, in order, then listeners in the order they were added;
// a listener whose owner is gone is skipped. A failing call is logged and
// the rest still run.
template <class... A>
class EventList {
    static_assert(sizeof...(A) <= 1, "events carry at most one argument");

public:
    using Token = std::uint64_t;

    std::vector<PersistentCall> calls;

    EventList() = default;
    // A copy (Instantiate) takes the authored calls, not the run-time listeners.
    EventList(const EventList& o) : calls(o.calls) {}
    EventList& operator=(const EventList& o) {
        calls = o.calls;
        return *this;
    }

    // A listener that is always called.
    Token AddListener(std::function<void(A...)> fn) { return Push(ObjectId{}, false, std::move(fn)); }
    // A listener skipped once `owner` is destroyed.
    Token AddListener(const Object& owner, std::function<void(A...)> fn) {
        return Push(owner.objectId(), true, std::move(fn));
    }
    void RemoveListener(Token token) {
        std::erase_if(listeners_, [&](const Listener& l) { return l.token == token; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    void Invoke(A... args) const {
        Variant eventArgument;
        if constexpr (sizeof...(A) == 1) eventArgument = (ToVariant(args), ...);
        for (const PersistentCall& call : calls) call.Invoke(eventArgument);
        std::vector<Listener> snapshot = listeners_;
        for (const Listener& l : snapshot) {
            if (l.hasOwner && !detail::ResolveInCurrentWorld(l.owner)) continue;
            try {
                l.fn(args...);
            } catch (const std::exception& e) {
                detail::ReportListenerFailure(e.what());
            }
        }
    }

private:
    struct Listener {
        ObjectId owner;
        bool hasOwner = false;
        std::function<void(A...)> fn;
        Token token = 0;
    };
    Token Push(ObjectId owner, bool hasOwner, std::function<void(A...)> fn) {
        listeners_.push_back(Listener{owner, hasOwner, std::move(fn), ++lastToken_});
        return lastToken_;
    }
    std::vector<Listener> listeners_;
    Token lastToken_ = 0;
};

template <class... A>
struct FieldCodec<EventList<A...>> {
    static constexpr bool kHasIds = true;
    static void Read(EventList<A...>& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
        if (!j.is_array()) ctx.Fail(path, "expected a list of calls");
        v.calls.clear();
        for (std::size_t i = 0; i < j.size(); ++i)
            v.calls.push_back(
                detail::ReadPersistentCall(j[i], ctx, path + "/" + std::to_string(i), sizeof...(A) == 1));
    }
    static nlohmann::json Write(const EventList<A...>& v, SaveContext& ctx) {
        nlohmann::json out = nlohmann::json::array();
        for (const PersistentCall& c : v.calls) out.push_back(detail::WritePersistentCall(c, ctx));
        return out;
    }
    static void VisitIds(EventList<A...>& v, const IdVisitor& visit) {
        for (PersistentCall& c : v.calls) {
            FieldCodec<Ref<GameObject>>::VisitIds(c.target, visit);
            if (auto* arg = std::get_if<ObjectArg>(&c.argument)) visit(arg->id);
        }
    }
};

}  // namespace engine
