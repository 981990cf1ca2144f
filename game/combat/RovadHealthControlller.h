#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/OnceWarnings.h"

namespace engine {
class GameObject;
class Image;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class BossFightGun;

// Rovad's health bar in the boss fight: the gun's count of his health over
// what it was at the start, shown while the gun aims or no cutscene or
// dialogue holds the screen.
class RovadHealthControlller : public engine::Component {
public:
    engine::Ref<engine::GameObject> healthSliderParent;
    // The image whose fill shows the health.
    engine::Ref<engine::Image> currentHealth;
    // The boss-fight gun, found when created.
    engine::Ref<engine::Component> aim;
    float maxHealth = 0;

    void OnCreated() override;
    void OnFrame() override;
    void OnAfterFrame() override;

    static void Describe(engine::TypeBuilder<RovadHealthControlller>& t);

private:
    BossFightGun* Gun() const;

    OnceWarnings warnings_;
};

}  // namespace game
