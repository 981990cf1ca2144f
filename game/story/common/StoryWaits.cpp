#include "game/story/common/StoryWaits.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeInfo.h"
#include "game/core/ByNameCalls.h"

namespace game {
namespace {

// Polls a bool flag of a ledger type on `target`.
BoundedWait WaitForFlag(engine::Ref<engine::Component> target, PendingField flag, float timeoutSeconds,
                        const char* what) {
    const std::string name = target ? target->gameObject().name : std::string("(none)");
    return BoundedWait(
        [target, flag] {
            engine::Component* c = target.get();
            if (!c || !c->type() || !c->type()->IsA(flag.type().name())) return BoundedWait::Poll::Gone;
            return ByNameCalls::ReadBool(c, flag, false) ? BoundedWait::Poll::Done : BoundedWait::Poll::Waiting;
        },
        timeoutSeconds, std::string(what) + " " + name);
}

}  // namespace

BoundedWait::BoundedWait(std::function<Poll()> poll, float timeoutSeconds, std::string what)
    : poll_(std::move(poll)), timeoutSeconds_(timeoutSeconds), what_(std::move(what)) {}

bool BoundedWait::await_ready() {
    const Poll now = poll_();
    if (now == Poll::Done) reached_ = true;
    if (now == Poll::Gone) engine::Log::Warning("stopped waiting for ", what_, ": it is gone");
    return now != Poll::Waiting;
}

engine::WaitAwaiter BoundedWait::MakeWait() {
    const double until = engine::Time::timeAsDouble() + timeoutSeconds_;
    std::function<bool()> check = [poll = std::move(poll_), what = std::move(what_), until, timeout = timeoutSeconds_,
                                   reached = &reached_] {
        switch (poll()) {
            case Poll::Done: *reached = true; return true;
            case Poll::Gone: engine::Log::Warning("stopped waiting for ", what, ": it is gone"); return true;
            case Poll::Waiting: break;
        }
        if (engine::Time::timeAsDouble() < until) return false;
        engine::Log::Warning("gave up waiting for ", what, " after ", timeout, " s");
        return true;
    };
    return engine::detail::MakeConditionWait(std::move(check), true);
}

BoundedWait WaitForDialogue(engine::Ref<engine::Component> dialogue, float timeoutSeconds) {
    return WaitForFlag(dialogue, PendingCalls::DialogueInteractionController::hasDialogueFinished, timeoutSeconds,
                       "the dialogue");
}

BoundedWait WaitForSequence(engine::Ref<engine::Component> sequence, float timeoutSeconds) {
    return WaitForFlag(sequence, PendingCalls::SequentialEventBuilder::finished, timeoutSeconds,
                       "the step sequence");
}

}  // namespace game
