#include "engine/task/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/reflect/Registry.h"

namespace engine {
namespace {

// Frame times accumulate in steps of the frame time; a wait of exactly N
// frames' worth must not slip a frame through rounding.
constexpr double kTimeEpsilon = 1e-9;

std::string OwnerName(const Component* owner) {
    if (!owner) return "?";
    return owner->gameObject().name + "/" + owner->typeName();
}

void RemoveId(std::vector<std::uint64_t>& ids, std::uint64_t id) {
    auto it = std::find(ids.begin(), ids.end(), id);
    if (it != ids.end()) ids.erase(it);
}

}  // namespace

RoutineScheduler::~RoutineScheduler() {
    for (auto& [id, record] : records_)
        if (record.handle) record.handle.destroy();
    records_.clear();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine, const std::source_location& where) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    if (!owner.gameObject().activeInHierarchy()) {
        Log::Warning("routine refused: ", OwnerName(&owner), " is inactive (", where.function_name(), ")");
        handle.destroy();
        return {};
    }
    std::string name = std::string(where.function_name()) + ":" + std::to_string(where.line());
    return RoutineHandle{Launch(owner, handle, std::move(name), 0)};
}

std::uint64_t RoutineScheduler::Launch(Component& owner, Routine::Handle handle, std::string name,
                                       std::uint64_t parent) {
    std::uint64_t id = nextId_++;
    Record record;
    record.handle = handle;
    record.owner = &owner;
    record.ownerId = owner.objectId();
    record.parent = parent;
    record.name = std::move(name);
    Component* coOwner = handle.promise().owner;
    if (coOwner && coOwner != &owner) {
        record.coOwner = coOwner;
        record.coOwnerId = coOwner->objectId();
        coOwner->routines_.push_back(id);
    }
    handle.promise().id = id;
    owner.routines_.push_back(id);
    records_.emplace(id, std::move(record));
    Resume(id);
    return records_.count(id) ? id : 0;
}

bool RoutineScheduler::StartNested(Routine::Handle inner, Routine::promise_type& outer,
                                   std::coroutine_handle<>) {
    auto outerIt = records_.find(outer.id);
    if (outerIt == records_.end()) {
        inner.destroy();
        return false;
    }
    Component* owner = inner.promise().owner ? inner.promise().owner : outerIt->second.owner;
    if (!owner->gameObject().activeInHierarchy()) {
        Log::Warning("nested routine refused: ", OwnerName(owner), " is inactive");
        inner.destroy();
        return false;
    }
    std::uint64_t outerId = outer.id;
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Child;
    outer.wait = wait;
    std::uint64_t innerId = Launch(*owner, inner, outerIt->second.name + " (nested)", outerId);
    auto again = records_.find(outerId);
    if (innerId == 0 || again == records_.end()) {
        outer.wait = RoutineWait{};
        return false;
    }
    again->second.child = innerId;
    outer.wait.child = innerId;
    return true;
}

void RoutineScheduler::Resume(std::uint64_t id) {
    auto it = records_.find(id);
    if (it == records_.end() || it->second.running) return;
    Routine::Handle handle = it->second.handle;
    it->second.running = true;
    handle.promise().wait = RoutineWait{};
    handle.resume();
    it = records_.find(id);
    if (it == records_.end()) return;  // cannot happen: kills of a running routine are deferred
    it->second.running = false;
    if (handle.promise().error) {
        std::string what = "unknown error";
        try {
            std::rethrow_exception(handle.promise().error);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        handle.promise().error = nullptr;
        std::string line = "routine " + it->second.name + " of " + OwnerName(it->second.owner) + " failed: " + what;
        Log::Error(line);
        world_.ReportUncaughtError(line);
    }
    if (it->second.pendingKill) {
        Kill(id, true);
        return;
    }
    if (handle.done()) Finish(id);
}

void RoutineScheduler::DetachFromOwners(const Record& record, std::uint64_t id) {
    if (world_.objects().Resolve(record.ownerId)) RemoveId(record.owner->routines_, id);
    if (record.coOwner && world_.objects().Resolve(record.coOwnerId)) RemoveId(record.coOwner->routines_, id);
}

void RoutineScheduler::Finish(std::uint64_t id) {
    auto it = records_.find(id);
    if (it == records_.end()) return;
    Record record = std::move(it->second);
    records_.erase(it);
    DetachFromOwners(record, id);
    record.handle.destroy();
    // A routine awaiting this one goes on at once, in the same frame.
    if (record.parent) {
        auto parent = records_.find(record.parent);
        if (parent != records_.end() && !parent->second.running &&
            parent->second.handle.promise().wait.kind == RoutineWait::Kind::Child &&
            parent->second.handle.promise().wait.child == id) {
            parent->second.child = 0;
            Resume(record.parent);
        }
    }
}

void RoutineScheduler::Kill(std::uint64_t id, bool wakeParent) {
    auto it = records_.find(id);
    if (it == records_.end()) return;
    if (it->second.running) {
        it->second.pendingKill = true;
        return;
    }
    if (it->second.child) Kill(it->second.child, false);
    it = records_.find(id);
    if (it == records_.end()) return;
    Record record = std::move(it->second);
    records_.erase(it);
    DetachFromOwners(record, id);
    // Destroying the frame runs its locals' destructors; it never resumes.
    record.handle.destroy();
    if (!wakeParent && record.parent) {
        auto parent = records_.find(record.parent);
        if (parent != records_.end()) parent->second.child = 0;
    }
    // A parent waiting on a stopped child resumes in the next routine phase:
    // its Child wait sees the child gone.
}

void RoutineScheduler::Stop(RoutineHandle handle) { Kill(handle.id, true); }

void RoutineScheduler::StopAllOf(Component& owner) {
    std::vector<std::uint64_t> ids = owner.routines_;
    for (std::uint64_t id : ids) Kill(id, true);
}

template <class Pred> void RoutineScheduler::ResumeWhere(Pred pred) {
    std::vector<std::uint64_t> ids;
    ids.reserve(records_.size());
    for (const auto& [id, record] : records_) ids.push_back(id);
    for (std::uint64_t id : ids) {
        auto it = records_.find(id);
        if (it == records_.end() || it->second.running) continue;
        bool ready = false;
        try {
            ready = pred(it->second.handle.promise().wait);
        } catch (const std::exception& e) {
            std::string line = "routine " + it->second.name + " of " + OwnerName(it->second.owner) +
                               " failed in its wait condition: " + e.what();
            Log::Error(line);
            world_.ReportUncaughtError(line);
            Kill(id, true);
            continue;
        }
        if (ready) Resume(id);
    }
}

void RoutineScheduler::ResumeFrameWaits() {
    const TimeState& t = world_.time();
    ResumeWhere([&](const RoutineWait& w) {
        switch (w.kind) {
            case RoutineWait::Kind::NextFrame: return w.frame < t.frameCount;
            case RoutineWait::Kind::Seconds: return t.time + kTimeEpsilon >= w.until;
            case RoutineWait::Kind::RealSeconds: return t.unscaledTime + kTimeEpsilon >= w.until;
            case RoutineWait::Kind::Until: return w.frame < t.frameCount && w.predicate();
            case RoutineWait::Kind::While: return w.frame < t.frameCount && !w.predicate();
            case RoutineWait::Kind::Child: return records_.count(w.child) == 0;
            default: return false;
        }
    });
}

void RoutineScheduler::ResumeFixedStepWaits() {
    ++fixedStepsRun_;
    ResumeWhere([&](const RoutineWait& w) {
        return w.kind == RoutineWait::Kind::FixedStep && w.fixedStep < fixedStepsRun_;
    });
}

void RoutineScheduler::ResumeEndOfFrameWaits() {
    const long frame = world_.time().frameCount;
    ResumeWhere([&](const RoutineWait& w) { return w.kind == RoutineWait::Kind::EndOfFrame && w.frame <= frame; });
}

// ---- Delayed calls ----

void RoutineScheduler::CallLater(Component& owner, std::string method, float delay) {
    calls_.push_back({owner.objectId(), std::move(method), world_.time().time + std::max(0.0f, delay),
                      nextCallOrder_++});
}

void RoutineScheduler::CancelCallLater(Component& owner, const std::string* method) {
    std::erase_if(calls_, [&](const DelayedCall& c) {
        return c.owner == owner.objectId() && (!method || c.method == *method);
    });
}

bool RoutineScheduler::IsCallLaterPending(const Component& owner, std::string_view method) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const DelayedCall& c) {
        return c.owner == owner.objectId() && (method.empty() || c.method == method);
    });
}

void RoutineScheduler::RunDueCalls() {
    const double now = world_.time().time + kTimeEpsilon;
    std::vector<DelayedCall> due;
    for (const DelayedCall& c : calls_)
        if (c.dueTime <= now) due.push_back(c);
    if (due.empty()) return;
    std::erase_if(calls_, [&](const DelayedCall& c) { return c.dueTime <= now; });
    std::sort(due.begin(), due.end(), [](const DelayedCall& a, const DelayedCall& b) {
        return a.dueTime != b.dueTime ? a.dueTime < b.dueTime : a.order < b.order;
    });
    for (const DelayedCall& c : due) {
        Object* owner = world_.objects().Resolve(c.owner);
        if (!owner) continue;  // the component is gone: its calls end with it
        try {
            if (!world_.registry().Invoke(*owner, c.method, Variant{}))
                Log::Warning("delayed call: ", owner->typeName(), " has no method ", c.method);
        } catch (const std::exception& e) {
            std::string line = "delayed call " + c.method + " of " + owner->typeName() + " failed: " + e.what();
            Log::Error(line);
            world_.ReportUncaughtError(line);
        }
    }
}

}  // namespace engine
