/*
 * Stretches a sprite over the main camera's view once, at creation. OnCreated divides the view's
 * size by the sprite's and writes the result as local scale, so later changes of screen or camera
 * are not followed.
 */
#include "game/services/SpriteScaler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void SpriteScaler::OnCreated() {
    if (!spriteRenderer) spriteRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
    engine::SpriteRenderer* renderer = spriteRenderer.get();
    engine::Camera* camera = engine::Camera::Main();
    if (!renderer || !renderer->sprite || !camera) return;
    const engine::Vector2 size = renderer->sprite->worldSize();
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    // All three values are divisors below.
    if (size.x <= 0 || size.y <= 0 || h <= 0) return;
    // orthographicSize is half the view's height.
    const float viewHeight = 2 * camera->orthographicSize;
    // With orthographicSize 5, a 1920 by 1080 screen and a 2 by 2 sprite, the scale is about 8.89
    // by 5; the axes are scaled separately, so the sprite's proportions can change.
    renderer->transform().SetLocalScale({viewHeight * w / h / size.x, viewHeight / size.y, 1});
}

void SpriteScaler::Describe(engine::TypeBuilder<SpriteScaler>& t) {
    t.Base<engine::Component>();
    t.Field("spriteRenderer", &SpriteScaler::spriteRenderer);
}

}  // namespace game
