/*
 * Records what a suspended routine is waiting for and passes nested routines to the current
 * world's scheduler. The wait functions build small awaiters; when one suspends, SetWait and
 * SetCondition put its contents into the routine's promise.
 */
#include "engine/task/Routine.h"

#include "engine/core/World.h"
#include "engine/task/RoutineScheduler.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type>) noexcept {
    // The scheduler notices the end when resume() returns and wakes any
    // routine that awaits this one; control goes back to it.
    return std::noop_coroutine();
}

namespace detail {

bool StartNestedRoutine(Routine::Handle inner, Routine::promise_type& outer, std::coroutine_handle<> outerHandle) {
    World* world = World::Current();
    if (!world) {
        // Ownership came with the handle, so with no world the frame is destroyed here; false lets
        // the outer routine carry on without suspending.
        inner.destroy();
        return false;
    }
    return world->routines().StartNested(inner, outer, outerHandle);
}

void SetWait(Routine::promise_type& promise, RoutineWait::Kind kind, double until) {
    RoutineWait& wait = promise.wait;
    wait.kind = kind;
    wait.until = until;
    if (World* world = World::Current()) wait.frame = world->time().frameCount;
}

void SetCondition(Routine::promise_type& promise, std::function<bool()>&& predicate) {
    promise.wait.predicate = std::move(predicate);
}

}  // namespace detail

PlainWait WaitSeconds(double seconds) {
    if (seconds <= 0) return NextFrame();
    // The deadline is absolute and fixed when this function is called, not when the result is
    // awaited: 2 seconds at time 12.5 gives 14.5.
    return {RoutineWait::Kind::Seconds, (World::Current() ? World::Current()->time().time : 0) + seconds};
}

PlainWait WaitRealSeconds(double seconds) {
    if (seconds <= 0) return NextFrame();
    return {RoutineWait::Kind::RealSeconds, (World::Current() ? World::Current()->time().unscaledTime : 0) + seconds};
}

PlainWait NextFrame() { return {RoutineWait::Kind::NextFrame}; }
PlainWait WaitEndOfFrame() { return {RoutineWait::Kind::EndOfFrame}; }
PlainWait WaitFixedStep() { return {RoutineWait::Kind::FixedStep}; }

// The flag picks the direction: true waits for the predicate to hold, false waits as long as it
// holds.
WaitAwaiter detail::MakeConditionWait(std::function<bool()> predicate, bool until) {
    return WaitAwaiter(until ? RoutineWait::Kind::Until : RoutineWait::Kind::While, 0, std::move(predicate));
}

}  // namespace engine
