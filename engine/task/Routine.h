#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/BlockPool.h"

namespace engine {

class Component;

// What a suspended routine is waiting for. Small, as every routine frame
// holds one for its wait and one in each awaiter it suspends on.
struct RoutineWait {
    enum class Kind : std::uint8_t {
        Running,      // not suspended (or ready to resume)
        NextFrame,    // step 7 of a later frame
        Seconds,      // game time reached `until`
        RealSeconds,  // real time reached `until`
        Until,        // predicate true (polled in step 7)
        While,        // predicate false (polled in step 7)
        EndOfFrame,   // step 11 of this frame
        FixedStep,    // after the next fixed step
        Child,        // a nested routine ended
    };
    Kind kind = Kind::Running;
    long frame = 0;  // frame in which the wait began
    union {
        double until = 0;     // Seconds, RealSeconds
        std::uint64_t child;  // Child
    };
    std::function<bool()> predicate;  // Until, While
};

// A timed routine: a C++20 coroutine that the frame loop resumes. Made by a
// function returning Routine, started with Component::StartRoutine, or
// awaited from another routine with co_await (which starts it at once and
// resumes the caller when it ends or is stopped).
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Component* owner = nullptr;       // the component whose member coroutine this is
        std::uint64_t id = 0;             // scheduler id once started
        RoutineWait wait;
        std::exception_ptr error;

        promise_type() = default;
        // A member coroutine of a component belongs to that component.
        template <class Self, class... Args>
            requires std::derived_from<std::remove_cvref_t<Self>, Component>
        promise_type(Self& self, Args&...) : owner(&self) {}
        template <class First, class... Args>
            requires(!std::derived_from<std::remove_cvref_t<First>, Component>)
        promise_type(First&, Args&...) {}

        // Routine frames come from the block pool, beside one another.
        static void* operator new(std::size_t bytes) { return BlockPool::Allocate(bytes); }
        static void operator delete(void* frame, std::size_t bytes) noexcept { BlockPool::Free(frame, bytes); }

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    // Hands the coroutine frame over (to the scheduler).
    Handle Release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

    // co_await of a routine from another routine.
    struct Awaiter {
        Handle inner;
        bool await_ready() const noexcept { return !inner; }
        template <class P> bool await_suspend(std::coroutine_handle<P> outer);
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() && { return Awaiter{Release()}; }

private:
    explicit Routine(Handle h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
// Starts `inner` on behalf of the routine `outer` (its scheduler id); true
// when `outer` must suspend until `inner` ends.
bool StartNestedRoutine(Routine::Handle inner, Routine::promise_type& outer, std::coroutine_handle<> outerHandle);
// The routine's wait begins now (its frame is the current one).
void SetWait(Routine::promise_type& promise, RoutineWait::Kind kind, double until);
void SetCondition(Routine::promise_type& promise, std::function<bool()>&& predicate);
}  // namespace detail

template <class P> bool Routine::Awaiter::await_suspend(std::coroutine_handle<P> outer) {
    static_assert(std::is_same_v<P, Routine::promise_type>, "co_await of a Routine only works inside a Routine");
    return detail::StartNestedRoutine(std::exchange(inner, {}), outer.promise(), outer);
}

// ---- Waits ----

// Awaiters live in the routine's frame, one per co_await, so the common
// waits hold no more than they need: a wait without a condition is a plain
// wait; a WaitAwaiter may hold a condition too. Either moves all it holds
// into the routine's own wait when the routine suspends.
struct PlainWait {
    RoutineWait::Kind kind;
    double until = 0;
    bool await_ready() const noexcept { return false; }
    template <class P> void await_suspend(std::coroutine_handle<P> h) {
        static_assert(std::is_same_v<P, Routine::promise_type>, "waits only work inside a Routine");
        detail::SetWait(h.promise(), kind, until);
    }
    void await_resume() const noexcept {}
};

struct WaitAwaiter {
    RoutineWait::Kind kind;
    double until = 0;
    std::function<bool()> predicate;  // Until and While
    WaitAwaiter(RoutineWait::Kind k, double u = 0, std::function<bool()> p = {})
        : kind(k), until(u), predicate(std::move(p)) {}
    WaitAwaiter(const PlainWait& w) : kind(w.kind), until(w.until) {}
    bool await_ready() const noexcept { return false; }
    template <class P> void await_suspend(std::coroutine_handle<P> h) {
        static_assert(std::is_same_v<P, Routine::promise_type>, "waits only work inside a Routine");
        detail::SetWait(h.promise(), kind, until);
        if (predicate) detail::SetCondition(h.promise(), std::move(predicate));
    }
    void await_resume() const noexcept {}
};

// Game time (scaled); resumes in the first frame whose time >= now + seconds.
// seconds <= 0 means the next frame.
PlainWait WaitSeconds(double seconds);
// Real time, unaffected by the time scale.
PlainWait WaitRealSeconds(double seconds);
PlainWait NextFrame();
PlainWait WaitEndOfFrame();
PlainWait WaitFixedStep();
namespace detail {
WaitAwaiter MakeConditionWait(std::function<bool()> predicate, bool until);

// GCC 12 destroys the captures of a lambda written inside a co_await
// expression twice when the routine is destroyed at that wait, so a captured
// shared_ptr or string would be freed twice. Conditions therefore capture
// only what needs no destructor (this, pointers, numbers); a condition that
// must hold more is built as a named std::function first and passed as such.
template <class F> constexpr void CheckCondition() {
    static_assert(std::is_trivially_destructible_v<std::decay_t<F>> ||
                      (std::is_same_v<std::decay_t<F>, std::function<bool()>> && std::is_lvalue_reference_v<F>),
                  "a wait condition may capture only this, pointers and plain values (or be a named std::function)");
}
}  // namespace detail

// Polled once per frame, from the next frame's routine phase on.
template <class F> WaitAwaiter WaitUntil(F&& predicate) {
    detail::CheckCondition<F>();
    return detail::MakeConditionWait(std::function<bool()>(std::forward<F>(predicate)), true);
}
template <class F> WaitAwaiter WaitWhile(F&& predicate) {
    detail::CheckCondition<F>();
    return detail::MakeConditionWait(std::function<bool()>(std::forward<F>(predicate)), false);
}

}  // namespace engine
