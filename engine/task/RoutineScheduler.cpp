/*
 * Drives coroutines from start to end and runs named method calls once their delay has passed.
 * Start and StartNested hand a frame to Launch, which files it under an id and runs it to its
 * first suspension. Resume is where a frame runs: afterwards the routine goes to Finish or Kill if
 * it has ended, or to Enqueue, which puts it in the queue of its wait. The phase methods take due
 * entries from those queues in id order and call Resume again. Resumed code may start or stop
 * other routines and so move or free records, which is why they are looked up again by id.
 */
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

// An order check first, so a list already in order costs one linear pass and no sort. Queued
// compares by id, so the result is start order.
template <class T> void SortById(std::vector<T>& v) {
    if (!std::is_sorted(v.begin(), v.end())) std::sort(v.begin(), v.end());
}

}  // namespace

RoutineScheduler::~RoutineScheduler() {
    // Destroying a frame runs its locals' destructors, which may stop other
    // routines: the table is emptied first, so those stops find nothing.
    std::vector<Record> records = std::move(records_);
    // From here Find fails its bounds check for every id, so Kill returns at once. links_ still
    // holds its entries, so StopAllOf can walk a component's list meanwhile.
    records_.clear();
    for (Record& r : records)
        if (r.id && r.handle) r.handle.destroy();
}

// ---- Records ----

RoutineScheduler::Record* RoutineScheduler::Find(std::uint64_t id) {
    // The low 24 bits pick the slot and the whole id must match. Start 3 in slot 5 has id 3 *
    // 16777216 + 5 = 50331653; once start 9 reuses slot 5, the old id reaches the record but
    // differs from its id, and the result is null.
    const std::uint64_t slot = id & kSlotMask;
    if (id == 0 || slot >= records_.size()) return nullptr;
    Record& r = records_[slot];
    return r.id == id ? &r : nullptr;
}

const RoutineScheduler::Record* RoutineScheduler::Find(std::uint64_t id) const {
    return const_cast<RoutineScheduler*>(this)->Find(id);
}

// The serial tells apart two suspensions of one routine: an entry made at serial 4 no longer
// counts once the routine has suspended again and stands at 5.
RoutineScheduler::Record* RoutineScheduler::Current(const Queued& q) {
    Record* r = Find(q.id);
    return r && r->queued && r->serial == q.serial && !r->running ? r : nullptr;
}

std::string RoutineScheduler::Name(const Links& l) const {
    std::string name = std::string(l.function) + ":" + std::to_string(l.line);
    for (int i = 0; i < l.nesting; ++i) name += " (nested)";
    return name;
}

// After Release the frame has to be destroyed here or passed to Launch. The handle returned is
// also none when the routine ended before its first wait.
RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine, const std::source_location& where) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    if (!owner.gameObject().activeInHierarchy()) {
        Log::Warning("routine refused: ", OwnerName(&owner), " is inactive (", where.function_name(), ")");
        handle.destroy();
        return {};
    }
    return RoutineHandle{Launch(owner, handle, where.function_name(), where.line(), 0, 0)};
}

std::uint64_t RoutineScheduler::Launch(Component& owner, Routine::Handle handle, const char* function, unsigned line,
                                       int nesting, std::uint64_t parent) {
    std::uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(records_.size());
        records_.emplace_back();
        links_.emplace_back();
    }
    const std::uint64_t id = (nextStart_++ << kSlotBits) | slot;
    Record& record = records_[slot];
    // The serial restarts at 0 for a reused slot. Queue entries of the previous routine still
    // can't match, as their id differs.
    record = Record{};
    record.id = id;
    record.handle = handle;
    Links& links = links_[slot];
    links = Links{};
    links.owner = &owner;
    links.ownerId = owner.objectId();
    links.parent = parent;
    links.function = function;
    links.line = line;
    links.nesting = nesting;
    // A routine with a second component goes on both lists, so StopAllOf on either one ends it.
    Component* coOwner = handle.promise().owner;
    if (coOwner && coOwner != &owner) {
        links.coOwner = coOwner;
        links.coOwnerId = coOwner->objectId();
        AppendTo(*coOwner, id);
    }
    handle.promise().id = id;
    AppendTo(owner, id);
    ++live_;
    Resume(id);
    // The first run may have ended the routine, or started others and grown records_, so the
    // reference above can't be used any more.
    return Find(id) ? id : 0;
}

// Returns true only if the inner routine is still alive after its first run, so that the outer one
// has something to await. On refusal the inner frame is destroyed here.
bool RoutineScheduler::StartNested(Routine::Handle inner, Routine::promise_type& outer, std::coroutine_handle<>) {
    Record* outerRecord = Find(outer.id);
    if (!outerRecord) {
        inner.destroy();
        return false;
    }
    const Links outerLinks = LinksOf(*outerRecord);
    Component* owner = inner.promise().owner ? inner.promise().owner : outerLinks.owner;
    if (!owner->gameObject().activeInHierarchy()) {
        Log::Warning("nested routine refused: ", OwnerName(owner), " is inactive");
        inner.destroy();
        return false;
    }
    const std::uint64_t outerId = outer.id;
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Child;
    outer.wait = wait;
    const std::uint64_t innerId =
        Launch(*owner, inner, outerLinks.function, outerLinks.line, outerLinks.nesting + 1, outerId);
    Record* again = Find(outerId);
    if (innerId == 0 || !again) {
        outer.wait = RoutineWait{};
        return false;
    }
    // Both directions are recorded: the link lets Kill take the inner routine down with the outer,
    // and the wait's child lets Finish and Kill check that the outer is awaiting this very
    // routine.
    LinksOf(*again).child = innerId;
    outer.wait.child = innerId;
    return true;
}

void RoutineScheduler::DetachFromOwners(std::uint64_t id, const Links& links) {
    // The record is freed already: its links are the copy given.
    auto remove = [&](Component& c) {
        // Walks by the address of each link, so the list head needs no special case. Taking 7 out
        // of 5, 7, 9 writes 9 into the link of 5.
        std::uint64_t* link = &c.routines_;
        while (*link && *link != id) link = &NextIn(links_[*link & kSlotMask], c);
        if (*link) *link = links.owner == &c ? links.ownerNext : links.coOwnerNext;
    };
    // Ids are resolved before the pointers are used, as a component may be gone before its routine
    // is.
    if (world_.objects().Resolve(links.ownerId)) remove(*links.owner);
    if (links.coOwner && world_.objects().Resolve(links.coOwnerId)) remove(*links.coOwner);
}

void RoutineScheduler::AppendTo(Component& component, std::uint64_t id) {
    std::uint64_t* link = &component.routines_;
    while (*link) link = &NextIn(links_[*link & kSlotMask], component);
    *link = id;
}

void RoutineScheduler::Free(Record& record) {
    // The queue entry itself stays behind and turns stale; only the count of current entries
    // drops.
    if (record.queued) --queued_;
    const std::uint64_t slot = record.id & kSlotMask;
    freeSlots_.push_back(static_cast<std::uint32_t>(slot));
    record = Record{};
    links_[slot] = Links{};
    --live_;
}

// ---- Running ----

void RoutineScheduler::Resume(std::uint64_t id) {
    Record* r = Find(id);
    if (!r || r->running) return;
    if (r->queued) {
        r->queued = false;
        --queued_;
    }
    // The handle is copied because records_ may grow while the routine runs. The wait lives in the
    // coroutine's frame and does not move with the table.
    Routine::Handle handle = r->handle;
    r->running = true;
    RoutineWait& wait = handle.promise().wait;
    wait.kind = RoutineWait::Kind::Running;
    wait.predicate = nullptr;  // what the ended wait's condition held goes now
    handle.resume();
    r = Find(id);
    if (!r) return;  // cannot happen: kills of a running routine are deferred
    r->running = false;
    if (handle.promise().error) {
        std::string what = "unknown error";
        try {
            std::rethrow_exception(handle.promise().error);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        handle.promise().error = nullptr;
        const Links& links = LinksOf(*r);
        std::string line = "routine " + Name(links) + " of " + OwnerName(links.owner) + " failed: " + what;
        Log::Error(line);
        world_.ReportUncaughtError(line);
        // Reporting runs code outside this class, so the record is looked up anew.
        r = Find(id);
        if (!r) return;
    }
    // Checked before done(): a routine stopped during its last run ends through Kill, so its
    // parent goes on in a frame phase and not at once.
    if (r->pendingKill) {
        Kill(id, true);
        return;
    }
    if (handle.done()) {
        Finish(id);
        return;
    }
    // A new number for each suspension makes entries of earlier ones stale.
    ++r->serial;
    Enqueue(*r);
}

void RoutineScheduler::Enqueue(Record& r) {
    const RoutineWait& w = r.handle.promise().wait;
    // Entries are filled field by field: building them whole on the stack
    // first and copying them costs a stall on every suspension.
    auto queue = [&r](std::vector<Queued>& list, bool poll) {
        Queued& q = list.emplace_back();
        q.id = r.id;
        q.serial = r.serial;
        q.poll = poll;
    };
    auto queueFramed = [&r, &w](std::vector<Framed>& list, bool poll) {
        Framed& f = list.emplace_back();
        f.frame = w.frame;
        f.wait.id = r.id;
        f.wait.serial = r.serial;
        f.wait.poll = poll;
    };
    switch (w.kind) {
        case RoutineWait::Kind::NextFrame: queueFramed(nextFrame_, false); break;
        case RoutineWait::Kind::Seconds: seconds_.Add(w.until, r.id, r.serial); break;
        case RoutineWait::Kind::RealSeconds: realSeconds_.Add(w.until, r.id, r.serial); break;
        case RoutineWait::Kind::Until:
        case RoutineWait::Kind::While: queueFramed(newConditions_, true); break;
        case RoutineWait::Kind::EndOfFrame: queue(endOfFrame_, false); break;
        case RoutineWait::Kind::FixedStep: queue(fixedStep_, false); break;
        default: return;  // a nested routine wakes it; a bare suspension never resumes
    }
    r.queued = true;
    ++queued_;
}

// The order matters: destructors in the frame may start or stop routines, so the id must be
// unknown and the owners' lists whole before the frame goes. The links are copied first because
// Free clears them.
RoutineScheduler::Links RoutineScheduler::Retire(Record& record) {
    const std::uint64_t id = record.id;
    const Routine::Handle handle = record.handle;
    const Links links = LinksOf(record);
    Free(record);
    DetachFromOwners(id, links);
    // Destroying the frame runs its locals' destructors; it never resumes.
    handle.destroy();
    return links;
}

void RoutineScheduler::Finish(std::uint64_t id) {
    Record* r = Find(id);
    if (!r) return;
    const Links links = Retire(*r);
    // A routine awaiting this one goes on at once, in the same frame.
    if (!links.parent) return;
    Record* parent = Find(links.parent);
    // The parent is still running when the inner routine ends within its first run; StartNested
    // then returns false.
    if (!parent || parent->running) return;
    const RoutineWait& w = parent->handle.promise().wait;
    if (w.kind == RoutineWait::Kind::Child && w.child == id) {
        LinksOf(*parent).child = 0;
        // This can climb a whole chain: if the parent completes too, its own Finish resumes the
        // next one up.
        Resume(links.parent);
    }
}

void RoutineScheduler::Kill(std::uint64_t id, bool wakeParent) {
    Record* r = Find(id);
    if (!r) return;
    if (r->running) {
        r->pendingKill = true;
        return;
    }
    // The awaited routine goes first, and without waking this one, which is about to end. If A
    // awaits B and B awaits C, stopping A ends C, then B, then A.
    if (const std::uint64_t child = LinksOf(*r).child) Kill(child, false);
    // Destructors in the child's frame may have stopped this routine already.
    r = Find(id);
    if (!r) return;
    const Links links = Retire(*r);
    if (!links.parent) return;
    Record* parent = Find(links.parent);
    if (!parent) return;
    if (!wakeParent) {
        LinksOf(*parent).child = 0;
        return;
    }
    const RoutineWait& w = parent->handle.promise().wait;
    if (!parent->running && w.kind == RoutineWait::Kind::Child && w.child == id) Orphaned(*parent);
}

void RoutineScheduler::Orphaned(Record& parent) {
    const Queued q{parent.id, parent.serial};
    parent.queued = true;
    ++queued_;
    // A parent whose turn in this phase is still to come goes on in it, as
    // its wait has ended by then.
    if (inFramePhase_ && cursor_ < candidates_.size() && parent.id > candidates_[cursor_].id && parent.id < phaseEnd_) {
        // The insertion keeps the candidates sorted behind the cursor: with routine 2 at its turn
        // in 2, 4, 7, a parent 5 gives 2, 4, 5, 7.
        candidates_.insert(std::upper_bound(candidates_.begin() + static_cast<std::ptrdiff_t>(cursor_) + 1,
                                            candidates_.end(), q),
                           q);
        return;
    }
    orphans_.push_back(q);
}

void RoutineScheduler::Stop(RoutineHandle handle) { Kill(handle.id, true); }

void RoutineScheduler::StopAllOf(Component& owner) {
    if (!owner.routines_) return;
    // Ids are gathered first, since each Kill unlinks a routine from the list being walked. One
    // that has ended by its turn is simply not found.
    std::vector<std::uint64_t> ids;
    for (std::uint64_t id = owner.routines_; id; id = NextIn(links_[id & kSlotMask], owner)) ids.push_back(id);
    for (std::uint64_t id : ids) Kill(id, true);
}

// ---- Phases ----

void RoutineScheduler::MergeCandidates(const std::vector<Queued>& list) {
    if (list.empty()) return;
    merged_.clear();
    // Both inputs must be sorted by id. std::merge can't write over its own input, hence the
    // second buffer and the swap.
    std::merge(candidates_.begin(), candidates_.end(), list.begin(), list.end(), std::back_inserter(merged_));
    candidates_.swap(merged_);
}

void RoutineScheduler::CollectFrameCandidates() {
    const TimeState& t = world_.time();
    // Due: time waits whose time has come, frame waits begun in an earlier
    // frame, and parents whose awaited routine was stopped.
    timed_.clear();
    auto take = [this](const TimeWaits::Entry& e) { timed_.push_back({e.id, e.serial}); };
    // Ten frames of 0.1 add up to 0.9999999999999999, so without the margin a wait until 1.0 would
    // end a frame late.
    seconds_.TakeDue(t.time + kTimeEpsilon, take);
    realSeconds_.TakeDue(t.unscaledTime + kTimeEpsilon, take);
    SortById(timed_);
    frames_.clear();
    std::size_t begun = 0;  // waits are listed as they begin, so the earlier frames' come first
    while (begun < nextFrame_.size() && nextFrame_[begun].frame < t.frameCount) frames_.push_back(nextFrame_[begun++].wait);
    nextFrame_.erase(nextFrame_.begin(), nextFrame_.begin() + static_cast<std::ptrdiff_t>(begun));
    SortById(frames_);
    SortById(orphans_);

    // Polled: every condition whose wait began in an earlier frame.
    fresh_.clear();
    std::size_t polled = 0;
    while (polled < newConditions_.size() && newConditions_[polled].frame < t.frameCount)
        fresh_.push_back(newConditions_[polled++].wait);
    newConditions_.erase(newConditions_.begin(), newConditions_.begin() + static_cast<std::ptrdiff_t>(polled));
    SortById(fresh_);

    // Each list is in start order; merged, so is the phase.
    candidates_.swap(frames_);
    MergeCandidates(conditions_);
    MergeCandidates(fresh_);
    MergeCandidates(timed_);
    MergeCandidates(orphans_);
    orphans_.clear();
    // Conditions still unmet are put back one by one during the phase, which leaves this list in
    // start order.
    conditions_.clear();
}

void RoutineScheduler::ResumeFrameWaits() {
    DropStale();
    CollectFrameCandidates();
    inFramePhase_ = true;
    // With nextStart_ at 8, routines started during the phase have ids from 8 << 24 up.
    phaseEnd_ = nextStart_ << kSlotBits;
    for (cursor_ = 0; cursor_ < candidates_.size(); ++cursor_) {
        // Copied, because Orphaned may insert into candidates_ during this turn and move its
        // elements.
        const Queued c = candidates_[cursor_];
        Record* r = Current(c);
        if (!r) continue;
        if (!c.poll) {
            Resume(c.id);
            continue;
        }
        // A stop from inside the condition (it may deactivate its own owner)
        // waits until the condition has returned.
        r->running = true;
        bool ready = false;
        bool failed = false;
        try {
            const RoutineWait& w = r->handle.promise().wait;
            // Until is ready when the predicate gives true, While when it gives false (false ==
            // false).
            ready = w.predicate() == (w.kind == RoutineWait::Kind::Until);
        } catch (const std::exception& e) {
            const Links& links = LinksOf(*Find(c.id));
            std::string line = "routine " + Name(links) + " of " + OwnerName(links.owner) +
                               " failed in its wait condition: " + e.what();
            Log::Error(line);
            world_.ReportUncaughtError(line);
            failed = true;
        }
        // The record is sure to exist, as Kill only marks a running routine, but it may have moved
        // if the condition started others.
        r = Find(c.id);
        r->running = false;
        if (failed || r->pendingKill) {
            Kill(c.id, true);
            continue;
        }
        if (ready) Resume(c.id);
        else conditions_.push_back(c);
    }
    inFramePhase_ = false;
    candidates_.clear();
}

void RoutineScheduler::ResumeAll(std::vector<Queued>& due) {
    // What begins waiting while these resume goes into the emptied list.
    resuming_.swap(due);
    SortById(resuming_);
    for (const Queued& q : resuming_)
        if (Current(q)) Resume(q.id);
    resuming_.clear();
}

void RoutineScheduler::ResumeFixedStepWaits() {
    if (!fixedStep_.empty()) ResumeAll(fixedStep_);
}

void RoutineScheduler::ResumeEndOfFrameWaits() {
    if (!endOfFrame_.empty()) ResumeAll(endOfFrame_);
}

void RoutineScheduler::DropStale() {
    const std::size_t entries = seconds_.size() + realSeconds_.size() + nextFrame_.size() + newConditions_.size() +
                                conditions_.size() + endOfFrame_.size() + fixedStep_.size() + orphans_.size();
    // Sweeping waits until stale entries clearly outnumber current ones: with 100 current, it
    // takes more than 456 entries. Without it, a stopped long time wait would keep its entry until
    // its due time.
    if (entries <= 2 * queued_ + 256) return;
    auto stale = [this](const Queued& q) {
        const Record* r = Find(q.id);
        return !r || !r->queued || r->serial != q.serial;
    };
    auto staleTimed = [&](const TimeWaits::Entry& t) { return stale(Queued{t.id, t.serial}); };
    auto staleFramed = [&](const Framed& f) { return stale(f.wait); };
    seconds_.EraseIf(staleTimed);
    realSeconds_.EraseIf(staleTimed);
    std::erase_if(nextFrame_, staleFramed);
    std::erase_if(newConditions_, staleFramed);
    std::erase_if(conditions_, stale);
    std::erase_if(endOfFrame_, stale);
    std::erase_if(fixedStep_, stale);
    std::erase_if(orphans_, stale);
}

// ---- Delayed calls ----

namespace {
// Orders the heap of delayed calls: the earliest due first, ties in call order.
struct CallsAfter {
    // The standard heap functions keep the greatest element in front, so "greater" here means due
    // later: of 2.0 and 1.0, the call due at 1.0 comes to the front.
    template <class C> bool operator()(const C& a, const C& b) const {
        return a.dueTime != b.dueTime ? a.dueTime > b.dueTime : a.order > b.order;
    }
};
}  // namespace

void RoutineScheduler::CallLater(Component& owner, std::string method, float delay) {
    // A negative delay counts as 0, which makes the call due at the next RunDueCalls.
    calls_.push_back({owner.objectId(), std::move(method), world_.time().time + std::max(0.0f, delay),
                      nextCallOrder_++});
    std::push_heap(calls_.begin(), calls_.end(), CallsAfter{});
}

// A null method cancels every queued call of the owner. Erasing breaks the heap order, so the heap
// is rebuilt if anything went.
void RoutineScheduler::CancelCallLater(Component& owner, const std::string* method) {
    const std::size_t removed = std::erase_if(calls_, [&](const DelayedCall& c) {
        return c.owner == owner.objectId() && (!method || c.method == *method);
    });
    if (removed) std::make_heap(calls_.begin(), calls_.end(), CallsAfter{});
}

// An empty method name asks for any queued call of the owner.
bool RoutineScheduler::IsCallLaterPending(const Component& owner, std::string_view method) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const DelayedCall& c) {
        return c.owner == owner.objectId() && (method.empty() || c.method == method);
    });
}

void RoutineScheduler::RunDueCalls() {
    const double now = world_.time().time + kTimeEpsilon;
    if (calls_.empty() || calls_.front().dueTime > now) return;
    // Calls made by these calls wait for a later frame, even when due at once.
    std::vector<DelayedCall> due;
    // Borrows the buffer kept from the last run and gives it back, emptied, at the end, so that
    // its capacity is reused.
    due.swap(dueCalls_);
    while (!calls_.empty() && calls_.front().dueTime <= now) {
        std::pop_heap(calls_.begin(), calls_.end(), CallsAfter{});
        due.push_back(std::move(calls_.back()));
        calls_.pop_back();
    }
    // The calls run by due time, then call order. A std::exception from one is logged and
    // reported, and the rest still run.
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
    due.clear();
    dueCalls_.swap(due);
}

}  // namespace engine
