#pragma once

#include <cstdint>
#include <source_location>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/task/Routine.h"
#include "engine/task/RoutineHandle.h"
#include "engine/task/TimeWaits.h"

namespace engine {

class Component;
class World;

// The world's running routines and delayed calls. Routines due in one phase
// resume in the order they were started; each belongs to a component and
// ends with it.
//
// A suspended routine sits in the one queue of its kind of wait, so a phase
// touches only the routines whose wait can end in it: time waits by
// due time, frame, end-of-frame and fixed-step waits in lists, and conditions
// in a list polled once per frame. A queue entry names the routine's id and
// the number of the suspension that put it there; one left behind by a stop
// is stale and skipped.
class RoutineScheduler {
public:
    explicit RoutineScheduler(World& world) : world_(world) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& owner, Routine routine, const std::source_location& where);
    void Stop(RoutineHandle handle);
    // Ends every routine owned by the component (deactivation, destruction, StopAllRoutines).
    void StopAllOf(Component& owner);
    bool IsRunning(RoutineHandle handle) const { return Find(handle.id) != nullptr; }
    std::size_t runningCount() const { return live_; }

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
    // An id is the start number above the slot index, so ids order by start
    // and find their record at once.
    static constexpr int kSlotBits = 24;
    static constexpr std::uint64_t kSlotMask = (std::uint64_t{1} << kSlotBits) - 1;

    // What a phase reads of every routine it looks at, kept small so that
    // the table stays in few cache lines.
    struct Record {
        std::uint64_t id = 0;  // 0 while the slot is free
        Routine::Handle handle;
        std::uint32_t serial = 0;  // suspensions so far
        bool running = false;      // inside resume(): a stop is deferred to its next wait
        bool pendingKill = false;
        bool queued = false;       // its current wait has an entry in a queue
    };
    // The rest, used when a routine starts, ends or fails; beside the record
    // of the same slot.
    struct Links {
        Component* owner = nullptr;
        ObjectId ownerId;
        Component* coOwner = nullptr;  // the component whose member coroutine it is, when another
        ObjectId coOwnerId;
        std::uint64_t ownerNext = 0;    // the owner's next routine
        std::uint64_t coOwnerNext = 0;  // the co-owner's next routine
        std::uint64_t parent = 0;  // a routine awaiting this one
        std::uint64_t child = 0;   // the routine this one awaits
        const char* function = "";  // where it was started, for messages
        unsigned line = 0;
        int nesting = 0;  // how deep inside co_await of other routines it was started
    };
    struct Queued {
        std::uint64_t id;
        std::uint32_t serial;
        bool poll = false;  // a condition, checked at its turn; the others are due
        bool operator<(const Queued& o) const { return id < o.id; }
    };
    struct Framed {
        long frame;  // the frame the wait began
        Queued wait;
    };
    Record* Find(std::uint64_t id);
    const Record* Find(std::uint64_t id) const;
    // The record of a queue entry that is still current and not running.
    Record* Current(const Queued& q);
    Links& LinksOf(const Record& r) { return links_[r.id & kSlotMask]; }
    std::string Name(const Links& l) const;
    // Registers and runs up to the first wait; returns the id, 0 if it ended at once.
    std::uint64_t Launch(Component& owner, Routine::Handle handle, const char* function, unsigned line, int nesting,
                         std::uint64_t parent);
    void DetachFromOwners(std::uint64_t id, const Links& links);
    // Each component lists its routines in start order, linked through their Links.
    std::uint64_t& NextIn(Links& links, const Component& component) {
        return links.owner == &component ? links.ownerNext : links.coOwnerNext;
    }
    void AppendTo(Component& component, std::uint64_t id);
    void Free(Record& record);
    // Ends a routine that is not running: frees its record, takes it off its
    // owners and destroys its frame; returns what linked it to others.
    Links Retire(Record& record);
    // Resumes one routine and handles its end (completion or error) or its next wait.
    void Resume(std::uint64_t id);
    void Enqueue(Record& record);
    void Finish(std::uint64_t id);
    void Kill(std::uint64_t id, bool wakeParent);
    // A routine whose awaited routine was stopped goes on in the next step 7
    // (this one's, when its turn is still to come).
    void Orphaned(Record& parent);
    void ResumeAll(std::vector<Queued>& due);
    void CollectFrameCandidates();
    // Merges a list of waits in start order into the candidates, also in start order.
    void MergeCandidates(const std::vector<Queued>& list);
    void DropStale();

    World& world_;
    std::vector<Record> records_;
    std::vector<Links> links_;
    std::vector<std::uint32_t> freeSlots_;
    std::uint64_t nextStart_ = 1;
    std::size_t live_ = 0;

    TimeWaits seconds_;      // by due game time
    TimeWaits realSeconds_;  // by due real time
    std::vector<Framed> nextFrame_;   // in the order the waits began
    std::vector<Framed> newConditions_;  // conditions not yet polled, in the order they began
    std::vector<Queued> conditions_;  // polled each step 7, in start order
    std::vector<Queued> endOfFrame_;
    std::vector<Queued> fixedStep_;
    std::vector<Queued> orphans_;
    std::size_t queued_ = 0;  // entries that are current; the rest are stale

    // The step-7 phase in progress: its candidates and how far it has come.
    std::vector<Queued> candidates_;
    std::vector<Queued> merged_;
    std::vector<Queued> timed_;
    std::vector<Queued> frames_;
    std::vector<Queued> fresh_;
    std::vector<Queued> resuming_;
    std::size_t cursor_ = 0;
    std::uint64_t phaseEnd_ = 0;  // ids from this one on were started during the phase
    bool inFramePhase_ = false;

    struct DelayedCall {
        ObjectId owner;
        std::string method;
        double dueTime;
        std::uint64_t order;
    };
    std::vector<DelayedCall> calls_;  // min-heap by due time, then call order
    std::vector<DelayedCall> dueCalls_;
    std::uint64_t nextCallOrder_ = 0;
};

}  // namespace engine
