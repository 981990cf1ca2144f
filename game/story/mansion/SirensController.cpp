/*
 * Turns a siren light each frame while start is set, switching on its light and sprite the first
 * time. Clearing start only halts the turning and leaves both as they are.
 */
#include "game/story/mansion/SirensController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void SirensController::OnCreated() {
    sirenLight = gameObject().GetComponentInChildren<engine::Light2D>(true);
    spriteRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
}

void SirensController::OnFrame() {
    if (!start) return;
    // The light's own state serves as the guard, so the sprite is switched on only together with a
    // light that was off.
    if (engine::Light2D* light = sirenLight.get(); light && !light->enabled()) {
        light->SetEnabled(true);
        if (engine::SpriteRenderer* sprite = spriteRenderer.get()) sprite->SetEnabled(true);
    }
    // Scaled by frame time: at 90 degrees per second, a frame of 0.02 s turns it 1.8 degrees.
    transform().Rotate(rotationSpeed * engine::Time::deltaTime());
}

void SirensController::Describe(engine::TypeBuilder<SirensController>& t) {
    t.Base<engine::Component>();
    t.Field("start", &SirensController::start);
    t.Field("rotationSpeed", &SirensController::rotationSpeed);
    t.Field("sirenLight", &SirensController::sirenLight);
    t.Field("spriteRenderer", &SirensController::spriteRenderer);
}

}  // namespace game
