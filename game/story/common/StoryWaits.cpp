/*
 * Builds bounded waits from a poll that answers waiting, done or gone. A co_await polls once in
 * await_ready, and only a waiting answer leads to MakeWait, which moves the poll into an engine
 * wait with a deadline. The outcome returns through reached_. Each BoundedWait serves one
 * co_await, since suspending moves its poll and name away.
 */
#include "game/story/common/StoryWaits.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/narrative/IDialoguePanel.h"
#include "game/narrative/SequentialEventBuilder.h"
#include "game/player/NPCFollowController.h"

namespace game {
namespace {

// Polls `done` on `target` until it holds; gone (or never there) ends the wait.
template <class T>
BoundedWait WaitForDone(engine::Ref<T> target, bool (*done)(const T&), float timeoutSeconds, const char* what) {
    // The name is copied now, because the object may be gone by the time a warning needs it.
    const std::string name = target ? target->gameObject().name : std::string("(none)");
    return BoundedWait(
        [target, done] {
            const T* t = target.get();
            if (!t) return BoundedWait::Poll::Gone;
            return done(*t) ? BoundedWait::Poll::Done : BoundedWait::Poll::Waiting;
        },
        timeoutSeconds, std::string(what) + " " + name);
}

}  // namespace
BoundedWait::BoundedWait(std::function<Poll()> poll, float timeoutSeconds, std::string what)
    : poll_(std::move(poll)), timeoutSeconds_(timeoutSeconds), what_(std::move(what)) {}

bool BoundedWait::await_ready() {
    // No time limit applies to this first poll, so a condition that holds already succeeds even
    // with a timeout of 0.
    const Poll now = poll_();
    if (now == Poll::Done) reached_ = true;
    if (now == Poll::Gone) engine::Log::Warning("stopped waiting for ", what_, ": it is gone");
    return now != Poll::Waiting;
}

engine::WaitAwaiter BoundedWait::MakeWait() {
    // The deadline counts from the moment the routine suspends, not from when the BoundedWait was
    // made.
    const double until = engine::Time::timeAsDouble() + timeoutSeconds_;
    // The lambda writes its result through a pointer to reached_, so this awaiter must stay in
    // place until the routine resumes; as the operand of a co_await it lives in the routine's
    // frame that long.
    std::function<bool()> check = [poll = std::move(poll_), what = std::move(what_), until, timeout = timeoutSeconds_,
                                   reached = &reached_] {
        switch (poll()) {
            case Poll::Done: *reached = true; return true;
            case Poll::Gone: engine::Log::Warning("stopped waiting for ", what, ": it is gone"); return true;
            case Poll::Waiting: break;
        }
        // The clock is read only after the poll, so a condition that comes true in the very frame
        // the time runs out still counts as reached.
        if (engine::Time::timeAsDouble() < until) return false;
        engine::Log::Warning("gave up waiting for ", what, " after ", timeout, " s");
        return true;
    };
    return engine::detail::MakeConditionWait(std::move(check), true);
}

BoundedWait WaitForDialogue(engine::Ref<IDialoguePanel> dialogue, float timeoutSeconds) {
    return WaitForDone<IDialoguePanel>(
        dialogue, [](const IDialoguePanel& d) { return d.HasDialogueFinished(); }, timeoutSeconds, "the dialogue");
}

BoundedWait WaitForSequence(engine::Ref<SequentialEventBuilder> sequence, float timeoutSeconds) {
    return WaitForDone<SequentialEventBuilder>(
        sequence, [](const SequentialEventBuilder& s) { return s.finished; }, timeoutSeconds, "the step sequence");
}

BoundedWait WaitForClip(engine::Ref<engine::AudioSource> source) {
    // One second of slack, and the whole bound when there is no source or clip. A 10 s clip
    // standing at 4 s with pitch 1.5 has 6 / 1.5 = 4 s left, which makes the bound 5 s.
    float bound = 1;
    if (const engine::AudioSource* s = source.get(); s && s->clip) {
        // A negative pitch counts by its size, and the floor avoids dividing by zero: at pitch 0,
        // 6 s of clip become 600 s.
        const float pitch = std::max(std::fabs(s->pitch), 0.01f);
        bound += std::max(0.0f, s->clip->length() - s->time()) / pitch;
    }
    // A source that has not started counts as finished, so it must be playing before this wait
    // begins.
    return WaitForDone<engine::AudioSource>(
        source, [](const engine::AudioSource& s) { return !s.isPlaying(); }, bound, "the sound of");
}

BoundedWait WaitForFollower(engine::Ref<NPCFollowController> follower, engine::Ref<engine::Transform> to,
                            float distance) {
    const std::string name = follower ? follower->gameObject().name : std::string("(none)");
    return BoundedWait(
        [follower, to, distance] {
            const NPCFollowController* f = follower.get();
            const engine::Transform* t = to.get();
            if (!f || !t) return BoundedWait::Poll::Gone;
            // Height is ignored and the comparison is strict: with a distance of 1.5, a gap of 1.4
            // is close enough and 1.5 is not. A distance of 0 can therefore only run into the time
            // limit.
            return std::fabs(f->transform().position().x - t->position().x) < distance ? BoundedWait::Poll::Done
                                                                                        : BoundedWait::Poll::Waiting;
        },
        kFollowerWaitSeconds, "the follower " + name + " to come close");
}

}  // namespace game
