#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class SpriteRenderer;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// A sprite seen only while the hero or the played companion stands in its zone.
class RevealerController : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> reveal;
    // The sprite's colour when created; its alpha is replaced on every reveal.
    engine::Color defaultColor;

    void OnCreated() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<RevealerController>& t);

private:
    void SetAlpha(const engine::Collider& other, float alpha);
};

}  // namespace game
