/*
 * Plays a pendulum's sound as it enters a zone, and mutes it when the hero leaves. The pendulum's
 * entry starts the sound, while the hero's entry and exit switch the mute and the extra box. Both
 * work on sfx, the source that OnCreated takes from the pendulum's own object.
 */
#include "game/world/PendulumSFXController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/PlayerController.h"
#include "game/world/PendulumMotion.h"

namespace game {

void PendulumSFXController::OnCreated() {
    // Without a pendulum sfx keeps the value it had, so each use below checks it for null.
    if (PendulumMotion* p = pendulum.get()) sfx = p->gameObject().GetComponent<engine::AudioSource>();
}

void PendulumSFXController::OnTriggerEnter(engine::Collider& other) {
    const engine::GameObject& object = other.gameObject();
    engine::Log::Debug(object.name);
    // Play runs whether or not the hero is inside; the mute alone decides if the pass is heard.
    if (object.GetComponent<PendulumMotion>())
        if (engine::AudioSource* source = sfx.get()) source->Play();
    if (object.GetComponent<PlayerController>()) {
        if (engine::AudioSource* source = sfx.get()) source->mute = false;
        if (engine::BoxCollider* box = col.get()) box->SetEnabled(true);
    }
}

void PendulumSFXController::OnTriggerExit(engine::Collider& other) {
    if (!other.gameObject().GetComponent<PlayerController>()) return;
    if (engine::AudioSource* source = sfx.get()) source->mute = true;
    if (engine::BoxCollider* box = col.get()) box->SetEnabled(false);
}

void PendulumSFXController::Describe(engine::TypeBuilder<PendulumSFXController>& t) {
    using C = PendulumSFXController;
    t.Base<engine::Component>();
    t.Field("pendulum", &C::pendulum);
    t.Field("col", &C::col);
    t.Field("sfx", &C::sfx);
}

}  // namespace game
