/*
 * Spins a saw blade and slides it between two stops on request. TurnOn affects only the animation
 * and sound, while Move starts a routine that works on the position over several frames. The flag
 * canMove keeps slides from overlapping, and isTop selects the next destination, flipping after
 * each finished slide.
 */
#include "game/world/ChainsawRotation.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

void ChainsawRotation::OnCreated() {
    if (playOnStart) TurnOn();
}

void ChainsawRotation::TurnOn() {
    if (engine::Animator* a = anim.get()) a->SetBool("On", true);
    if (engine::AudioSource* source = audioSource.get()) source->Play();
}

void ChainsawRotation::Move() {
    if (canMove) StartRoutine(MoveToTarget());
}

engine::Routine ChainsawRotation::MoveToTarget() {
    const engine::Transform* stop = (isTop ? bottomTransform : topTransform).get();
    // Leaves before canMove is cleared, so a missing stop does not block later moves.
    if (!stop) co_return;
    canMove = false;
    const float direction = isTop ? -1.0f : 1.0f;
    const engine::Vector3 target = stop->localPosition();
    engine::Transform& saw = transform();
    // The elapsed-time bound ends the slide even if the saw never comes
    // within 0.1 of the stop; no speed means no slide at all.
    if (moveSpeed > 0) {
        // The slide's expected duration: from local y 0 to 5 at speed 2 it is 2.5 seconds.
        const float totalTime = std::fabs(target.y - saw.localPosition().y) / moveSpeed;
        float elapsed = 0;
        while (std::fabs(saw.localPosition().y - target.y) > 0.1f && elapsed < totalTime) {
            saw.Translate({0, direction * engine::Time::deltaTime() * moveSpeed, 0});
            elapsed += engine::Time::deltaTime();
            co_await engine::NextFrame();
        }
    }
    // Closes the remaining gap, up to 0.1 or whatever the time limit left, so errors do not build
    // up over repeated slides. It also takes over the stop's x and z.
    saw.SetLocalPosition(target);
    // Released only after landing, so the next slide starts exactly from a stop.
    canMove = true;
    isTop = !isTop;
}

void ChainsawRotation::Describe(engine::TypeBuilder<ChainsawRotation>& t) {
    using C = ChainsawRotation;
    t.Base<engine::Component>();
    t.Field("anim", &C::anim);
    t.Field("audioSource", &C::audioSource);
    t.Field("playOnStart", &C::playOnStart);
    t.Field("topTransform", &C::topTransform);
    t.Field("bottomTransform", &C::bottomTransform);
    t.Field("moveSpeed", &C::moveSpeed);
    t.Field("isTop", &C::isTop);
    t.Field("canMove", &C::canMove);
    t.Method("TurnOn", &C::TurnOn);
    t.Method("Move", &C::Move);
}

}  // namespace game
