/*
 * Shows or hides a sprite through its alpha as a character enters or leaves the zone. OnCreated
 * stores the sprite's colour. Both trigger events go through SetAlpha, which filters the visitor
 * and writes the stored colour back with the new alpha.
 */
#include "game/world/RevealerController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/PlayAsNPCController.h"
#include "game/player/PlayerController.h"

namespace game {

void RevealerController::OnCreated() {
    if (engine::SpriteRenderer* sprite = reveal.get()) defaultColor = sprite->color;
}

void RevealerController::SetAlpha(const engine::Collider& other, float alpha) {
    const engine::GameObject& object = other.gameObject();
    // Either component is enough; a collider whose object has neither changes nothing.
    if (!object.GetComponent<PlayerController>() && !object.GetComponent<PlayAsNPCController>()) return;
    engine::SpriteRenderer* sprite = reveal.get();
    if (!sprite) return;
    // Only the alpha changes, so a tint given to the sprite after creation is overwritten by the
    // stored red, green and blue.
    defaultColor.a = alpha;
    sprite->color = defaultColor;
}

void RevealerController::OnTriggerEnter(engine::Collider& other) { SetAlpha(other, 1); }
void RevealerController::OnTriggerExit(engine::Collider& other) { SetAlpha(other, 0); }

void RevealerController::Describe(engine::TypeBuilder<RevealerController>& t) {
    t.Base<engine::Component>();
    t.Field("reveal", &RevealerController::reveal);
    t.Field("defaultColor", &RevealerController::defaultColor);
}

}  // namespace game
