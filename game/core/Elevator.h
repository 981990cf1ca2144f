#pragma once

#include <string>

#include "engine/reflect/TypeBuilder.h"

namespace game {

// The elevator hand-over between floor scenes, saved with the game.
struct Elevator {
    // A ride is pending: the next scene is entered by the elevator.
    bool hasElevatorLoadLevel = false;
    // Direction of that ride: true going up.
    bool isGoingUp = false;
    // Floor scene the ride goes to.
    std::string nextSceneName = "0-Basement";
    // Floor scene where the cabin stands.
    std::string elevatorCurrentScene = "0-Basement";

    bool operator==(const Elevator&) const = default;

    static void Describe(engine::TypeBuilder<Elevator>& t) {
        t.Field("hasElevatorLoadLevel", &Elevator::hasElevatorLoadLevel);
        t.Field("isGoingUp", &Elevator::isGoingUp);
        t.Field("nextSceneName", &Elevator::nextSceneName);
        t.Field("elevatorCurrentScene", &Elevator::elevatorCurrentScene);
    }
};

}  // namespace game
