#pragma once

#include "engine/reflect/TypeBuilder.h"

namespace game {

// Progress through the pendulum traps, saved with the game.
struct PendulumStage {
    // Pendulum stage reached.
    int trapCounter = 0;
    // Facing at the pendulum respawn: true faces right.
    bool isRightFace = true;
    // World x where the hero is placed on odd stages.
    float rightX = 27.75f;
    // World x where the hero is placed on even stages.
    float leftX = -23.95f;

    // Back to the start of the traps: 0, facing right, 27.75, -23.95.
    void ResetData() {
        trapCounter = 0;
        isRightFace = true;
        rightX = 27.75f;
        leftX = -23.95f;
    }

    bool operator==(const PendulumStage&) const = default;

    static void Describe(engine::TypeBuilder<PendulumStage>& t) {
        t.Field("trapCounter", &PendulumStage::trapCounter);
        t.Field("isRightFace", &PendulumStage::isRightFace);
        t.Field("rightX", &PendulumStage::rightX);
        t.Field("leftX", &PendulumStage::leftX);
    }
};

}  // namespace game
