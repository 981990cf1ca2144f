#pragma once

namespace game {

// What the played companion is doing. Her animator's state hooks write it
// from the state entered; Grab, Aim, NoEnergy and Idle also write it.
enum class NPCStatus {
    idle = 0,
    walk = 1,
    run = 2,
    noEnergy = 3,
    grab = 4,
    aim = 5,
};

}  // namespace game
