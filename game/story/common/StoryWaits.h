#pragma once

#include <coroutine>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/task/Routine.h"

namespace engine {
class AudioSource;
}

namespace game {

class IDialoguePanel;
class NPCFollowController;
class SequentialEventBuilder;

// How long a story script waits for a dialogue or a step sequence before
// it gives up, seconds of game time: both wait on the player's taps, so the
// bound is generous; it only keeps a broken link from holding the story.
inline constexpr float kDialogueTimeoutSeconds = 600;
inline constexpr float kSequenceTimeoutSeconds = 600;
// How long a script waits for the follower to come close, or for a
// scripted walk to arrive, before it goes on without: as the elevator's,
// she may be stuck behind something the hero passed.
inline constexpr float kFollowerWaitSeconds = 5;

// A wait with a bound: `bool reached = co_await WaitForDialogue(panel);`.
// It resumes once what it waits for has come (true) or, with a warning
// naming what it waited for, once the time is up or what it waited on is
// gone (false). Polled once per frame in the routine phase; when it holds
// already, the routine does not wait at all. Time is game time.
class [[nodiscard]] BoundedWait {
public:
    enum class Poll { Waiting, Done, Gone };

    BoundedWait(std::function<Poll()> poll, float timeoutSeconds, std::string what);

    bool await_ready();
    template <class P> void await_suspend(std::coroutine_handle<P> routine) {
        engine::WaitAwaiter wait = MakeWait();
        wait.await_suspend(routine);
    }
    bool await_resume() const { return reached_; }

private:
    // Moves everything that needs a destructor into the routine's own wait,
    // so that this awaiter holds only plain values while the routine waits.
    engine::WaitAwaiter MakeWait();

    std::function<Poll()> poll_;
    float timeoutSeconds_;
    std::string what_;
    bool reached_ = false;
};

// Until `condition` holds, at most `timeoutSeconds`. Like the engine's
// WaitUntil, the condition may capture only this, pointers and plain values.
template <class F> BoundedWait WaitForCondition(F&& condition, float timeoutSeconds, std::string what) {
    engine::detail::CheckCondition<F>();
    std::function<bool()> holds(std::forward<F>(condition));
    return BoundedWait([holds] { return holds() ? BoundedWait::Poll::Done : BoundedWait::Poll::Waiting; },
                       timeoutSeconds, std::move(what));
}

// Until the dialogue panel reports its end (HasDialogueFinished); gives up
// at once when the panel is absent or gone.
BoundedWait WaitForDialogue(engine::Ref<IDialoguePanel> dialogue, float timeoutSeconds = kDialogueTimeoutSeconds);
// Until the step sequence reports its end (finished); gives up at once when
// the sequence is absent or gone.
BoundedWait WaitForSequence(engine::Ref<SequentialEventBuilder> sequence,
                            float timeoutSeconds = kSequenceTimeoutSeconds);
// Until the source stops playing; bound by what is left of its clip (at
// its pitch) and a second more, so a paused or looping source cannot hold
// the routine for good. Gives up at once when the source is absent or gone.
BoundedWait WaitForClip(engine::Ref<engine::AudioSource> source);
// Until the follower stands closer than `distance` along x to `to`, at
// most kFollowerWaitSeconds. Gives up at once when either is absent or gone.
BoundedWait WaitForFollower(engine::Ref<NPCFollowController> follower, engine::Ref<engine::Transform> to,
                            float distance);

}  // namespace game
