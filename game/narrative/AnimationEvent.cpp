/*
 * Runs a story step that sets one animator parameter or plays one state. Execute starts Run if
 * CanStart allows it; Run chooses the order of applying, waiting and finishing from the start
 * delay, and Apply does the change.
 */
#include "game/narrative/AnimationEvent.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

void AnimationEvent::Execute() {
    if (CanStart()) StartRoutine(Run());
}

engine::Routine AnimationEvent::Run() {
    StepRun run(*this);
    if (!anim) {
        FinishForMissing("anim");
        co_return;
    }
    float delay = animationDelayStart;
    if (delay < 0) {
        engine::Log::Warning("AnimationEvent on ", gameObject().name, ": animationDelayStart ", delay,
                             " is negative; counted as 0");
        delay = 0;
    }
    if (delay > 0) {
        // Finishing comes before the wait, so the delay does not hold up the step's completion.
        // With delay 2 and duration 5 the step finishes at 0 s and applies at 2 s; with delay 0 it
        // applies at 0 s and finishes at 5 s.
        MarkFinished();
        co_await engine::WaitSeconds(delay);
        Apply();
    } else {
        Apply();
        co_await engine::WaitSeconds(animationDuration);
    }
    MarkFinished();
}

void AnimationEvent::Apply() {
    // Looked up again because the animator may vanish during the delay. Run still goes on to
    // MarkFinished after the warning.
    engine::Animator* animator = anim.get();
    if (!animator) {
        engine::Log::Warning("AnimationEvent on ", gameObject().name, ": the animator is gone; \"", parameter.name,
                             "\" not applied");
        return;
    }
    // Just the value field that matches the type is read; a trigger or a clip uses the name alone.
    switch (parameter.type) {
        case AnimationParameter::_bool: animator->SetBool(parameter.name, parameter.boolValue); break;
        case AnimationParameter::_float: animator->SetFloat(parameter.name, parameter.floatValue); break;
        case AnimationParameter::_int: animator->SetInteger(parameter.name, parameter.intValue); break;
        case AnimationParameter::_trigger: animator->SetTrigger(parameter.name); break;
        case AnimationParameter::_clip: animator->Play(parameter.name); break;
    }
}

void AnimationEvent::Describe(engine::TypeBuilder<AnimationEvent>& t) {
    t.Base<SequentialEvent>();
    t.Field("anim", &AnimationEvent::anim);
    t.Field("parameter", &AnimationEvent::parameter);
    t.Field("animationDuration", &AnimationEvent::animationDuration);
    t.Field("animationDelayStart", &AnimationEvent::animationDelayStart);
}

}  // namespace game
