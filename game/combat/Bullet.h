#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

// A projectile: once given a direction it flies along it and removes
// itself when it touches a collider or after a second. The boss-fight gun
// does not use it (its shots are rays).
class Bullet : public engine::Component {
public:
    float speed = 10;
    engine::Vector3 direction;
    bool hasDirection = false;

    void SetDirection(engine::Vector3 value);

    void OnFrame() override;

    static void Describe(engine::TypeBuilder<Bullet>& t);

private:
    float age_ = 0;
};

}  // namespace game
