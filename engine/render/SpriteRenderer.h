#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite at its object's transform, tinted, lit by the 2D lights.
class SpriteRenderer : public Renderer {
public:
    // What is drawn; nothing when empty.
    AssetRef<Sprite> sprite;
    // Multiplies the sprite's colour; alpha 0 is invisible.
    Color color = Color::white();
    // Mirrors the image left-right / top-bottom without touching the transform.
    bool flipX = false;
    bool flipY = false;

    // The sprite's rectangle in world units after the transform, as the
    // bottom-left, bottom-right and top-left corners; false without a sprite.
    bool WorldCorners(Vector3& bottomLeft, Vector3& bottomRight, Vector3& topLeft) const;

    void CollectDraws(const Camera& camera, WorldDraws& draws) override;

    static void Describe(TypeBuilder<SpriteRenderer>& t);
};

}  // namespace engine
