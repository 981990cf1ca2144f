#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// Scales a sprite, when created, so that it fills the main camera's view.
class SpriteScaler : public engine::Component {
public:
    // The sprite scaled; this object's renderer when not authored.
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<SpriteScaler>& t);
};

}  // namespace game
