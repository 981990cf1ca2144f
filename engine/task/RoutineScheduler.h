#pragma once

#include <cstdint>
#include <map>
#include <source_location>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/task/Routine.h"
#include "engine/task/RoutineHandle.h"

namespace engine {

class Component;
class World;

// The world's running routines and delayed calls. Routines are resumed in
// the order they were started; each belongs to a component and ends with it.
class RoutineScheduler {
public:
    explicit RoutineScheduler(World& world) : world_(world) {}
    ~RoutineScheduler();

    RoutineHandle Start(Component& owner, Routine routine, const std::source_location& where);
    void Stop(RoutineHandle handle);
    // Ends every routine owned by the component (deactivation, destruction, StopAllRoutines).
    void StopAllOf(Component& owner);
    bool IsRunning(RoutineHandle handle) const { return records_.count(handle.id) != 0; }
    std::size_t runningCount() const { return records_.size(); }

    // Frame phases.
    void ResumeFrameWaits();  // step 7
    void ResumeFixedStepWaits();
    void ResumeEndOfFrameWaits();  // step 11

    // ---- Delayed calls by method name ----
    void CallLater(Component& owner, std::string method, float delay);
    void CancelCallLater(Component& owner, const std::string* method);
    bool IsCallLaterPending(const Component& owner, std::string_view method) const;
    void RunDueCalls();  // step 7, after the routines

    // Internal: used by nested co_await and waits.
    bool StartNested(Routine::Handle inner, Routine::promise_type& outer, std::coroutine_handle<> outerHandle);

private:
    struct Record {
        Routine::Handle handle;
        Component* owner = nullptr;
        ObjectId ownerId;
        std::uint64_t parent = 0;  // a routine awaiting this one
        std::uint64_t child = 0;   // the routine this one awaits
        std::string name;
        Component* coOwner = nullptr;  // the component whose member coroutine it is, when another
        ObjectId coOwnerId;
        bool running = false;      // inside resume(): a stop is deferred to its next wait
        bool pendingKill = false;
    };
    // Registers and runs up to the first wait; returns the id, 0 if it ended at once.
    std::uint64_t Launch(Component& owner, Routine::Handle handle, std::string name, std::uint64_t parent);
    void DetachFromOwners(const Record& record, std::uint64_t id);
    // Resumes one routine and handles its end (completion or error).
    void Resume(std::uint64_t id);
    void Finish(std::uint64_t id);
    void Kill(std::uint64_t id, bool wakeParent);
    template <class Pred> void ResumeWhere(Pred pred);

    World& world_;
    std::uint64_t nextId_ = 1;
    std::map<std::uint64_t, Record> records_;  // ordered by start

    struct DelayedCall {
        ObjectId owner;
        std::string method;
        double dueTime;
        std::uint64_t order;
    };
    std::vector<DelayedCall> calls_;
    std::uint64_t nextCallOrder_ = 0;
    long fixedStepsRun_ = 0;

public:
    long fixedStepsRun() const { return fixedStepsRun_; }
};

}  // namespace engine
