/*
 * Computes the hero's velocity and step length for one frame from clocks kept on the controller.
 * Walking and running share t2 as the current ramp time; t1 and t3 hold its previous value for
 * each gait.
 */
#include "game/player/PlayerMovementRamp.h"

#include "game/player/PlayerController.h"

namespace game {

void PlayerMovementRamp::WalkStep(PlayerController& hero, float dt) {
    if (hero.CurrentVelocity < hero.WalkSpeed) {
        float a;
        // With Acceleration 4 and frames of 0.5, the first gives velocity 2 and step 0.5, the
        // second velocity 4 and step 1.5.
        if (hero.t1 == 0) {
            hero.t1 = kStarted;
            a = dt;
        } else {
            hero.t1 = hero.t2;
            a = hero.t2 + dt;
        }
        hero.t2 = a;
        hero.CurrentVelocity = hero.Acceleration * a;
        hero.DeltaX = hero.Acceleration / 2 * (hero.t2 * hero.t2 - hero.t1 * hero.t1);
    } else {
        hero.CurrentVelocity = hero.WalkSpeed;
        hero.DeltaX = hero.WalkSpeed * dt;
    }
}

void PlayerMovementRamp::RunStep(PlayerController& hero, float dt) {
    if (hero.CurrentVelocity < hero.RunSpeed) {
        float a;
        if (hero.t3 == 0) {
            hero.t3 = kStarted;
            // Restarts t2, dropping the time the walk ramp had reached.
            a = dt;
        } else {
            hero.t3 = hero.t2;
            a = hero.t2 + dt;
        }
        hero.t2 = a;
        hero.CurrentVelocity = hero.WalkSpeed + hero.Acceleration * a;
        hero.DeltaX2 = hero.WalkSpeed * (hero.t2 - hero.t3) + hero.Acceleration / 2 * (hero.t2 * hero.t2 - hero.t3 * hero.t3);
    } else {
        hero.CurrentVelocity = hero.RunSpeed;
        hero.DeltaX2 = hero.RunSpeed * dt;
    }
}

}  // namespace game
