#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

// A part that spins up about its own z to a top speed and keeps spinning.
class Rotator : public engine::Component {
public:
    // Degrees per second.
    float maxAngularVelocity = 100;
    // Degrees per second squared.
    float angularAcceleration = 10;
    // Degrees per second (run time, starts at 0).
    float currentAngularVelocity = 0;

    void OnFrame() override;

    static void Describe(engine::TypeBuilder<Rotator>& t);
};

}  // namespace game
