/*
 * Drives a saw towards larger x until it passes an end point, then sets off the trap. OnFrame
 * either ends a terminated saw, moves it one step, or reports the arrival through ReachedTheEnd.
 * The terminated test comes first, so a saw stopped in time no longer triggers the trap. The sound
 * follows the component: enabling plays it and disabling stops it.
 */
#include "game/world/ChainsawController.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/story/factory/ChainsawTriggerPostAction.h"

namespace game {

void ChainsawController::OnCreated() {
    const engine::Transform* a = from.get();
    const engine::Transform* b = to.get();
    // From x 2 to x 8 in 3 seconds gives speed 2. The time test avoids dividing by zero.
    if (a && b && time > 0) speed = std::fabs(b->position().x - a->position().x) / time;
}

void ChainsawController::OnEnable() {
    sfx = gameObject().GetComponent<engine::AudioSource>();
    if (engine::AudioSource* source = sfx.get()) source->Play();
}

void ChainsawController::OnDisable() {
    if (engine::AudioSource* source = sfx.get()) source->Stop();
}

void ChainsawController::Terminate() {
    if (auto* anim = gameObject().GetComponent<engine::Animator>()) anim->SetBool("On", false);
    // Only marks the end; OnFrame silences and disables the saw. Nothing here clears the mark, so
    // enabling the saw again ends at its next frame.
    hasTerminated = true;
}

void ChainsawController::OnFrame() {
    if (hasTerminated) {
        if (engine::AudioSource* source = sfx.get()) source->Stop();
        SetEnabled(false);
        return;
    }
    const engine::Transform* end = to.get();
    if (!end) {
        warnings_.Warn("to", "ChainsawController on ", gameObject().name, ": no end point (to)");
        return;
    }
    const float endX = end->position().x;
    // Arrival is noticed on the frame after the last move, so even a saw placed directly at the
    // end triggers the trap one frame later.
    if (transform().position().x < endX) {
        if (time > 0) {
            transform().Translate({speed * engine::Time::deltaTime(), 0, 0});
        } else {
            engine::Vector3 p = transform().position();
            p.x = endX;
            transform().SetPosition(p);
        }
        return;
    }
    ReachedTheEnd();
}

void ChainsawController::ReachedTheEnd() {
    // Disabled before the script is called, so later frames cannot report the same arrival again.
    SetEnabled(false);
    ChainsawTriggerPostAction* trap = postAction.get();
    if (!trap) {
        warnings_.Warn("postAction", "ChainsawController on ", gameObject().name, ": no trap script (postAction)");
        return;
    }
    trap->KillDiroz();
}

void ChainsawController::Describe(engine::TypeBuilder<ChainsawController>& t) {
    using C = ChainsawController;
    t.Base<engine::Component>();
    t.Field("from", &C::from);
    t.Field("to", &C::to);
    t.Field("speed", &C::speed);
    t.Field("time", &C::time);
    t.Field("postAction", &C::postAction);
    t.Field("sfx", &C::sfx);
    t.Field("hasTerminated", &C::hasTerminated);
    t.Method("Terminate", &C::Terminate);
}

}  // namespace game
