#pragma once

namespace game {

// What the hero is doing; other components read it and a few write it
// (animation hooks, the jump, aiming, the tap-to-recover panel).
enum class PlayerStatus {
    idle = 0,
    walk = 1,
    run = 2,
    noEnergy = 3,
    jump = 4,
    qte = 5,
    grab = 6,
    aim = 7,
    idle_random = 8,
};

}  // namespace game
