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
        inner.destroy();
        return false;
    }
    return world->routines().StartNested(inner, outer, outerHandle);
}

void SetWait(Routine::promise_type& promise, RoutineWait wait) {
    World* world = World::Current();
    if (world) {
        wait.frame = world->time().frameCount;
        wait.fixedStep = world->routines().fixedStepsRun();
    }
    promise.wait = std::move(wait);
}

}  // namespace detail

namespace {
WaitAwaiter MakeWait(RoutineWait::Kind kind) {
    RoutineWait wait;
    wait.kind = kind;
    return WaitAwaiter{std::move(wait)};
}
}  // namespace

WaitAwaiter WaitSeconds(double seconds) {
    if (seconds <= 0) return NextFrame();
    WaitAwaiter w = MakeWait(RoutineWait::Kind::Seconds);
    w.wait.until = (World::Current() ? World::Current()->time().time : 0) + seconds;
    return w;
}

WaitAwaiter WaitRealSeconds(double seconds) {
    if (seconds <= 0) return NextFrame();
    WaitAwaiter w = MakeWait(RoutineWait::Kind::RealSeconds);
    w.wait.until = (World::Current() ? World::Current()->time().unscaledTime : 0) + seconds;
    return w;
}

WaitAwaiter NextFrame() { return MakeWait(RoutineWait::Kind::NextFrame); }
WaitAwaiter WaitEndOfFrame() { return MakeWait(RoutineWait::Kind::EndOfFrame); }
WaitAwaiter WaitFixedStep() { return MakeWait(RoutineWait::Kind::FixedStep); }

WaitAwaiter detail::MakeConditionWait(std::function<bool()> predicate, bool until) {
    WaitAwaiter w = MakeWait(until ? RoutineWait::Kind::Until : RoutineWait::Kind::While);
    w.wait.predicate = std::move(predicate);
    return w;
}

}  // namespace engine
