#pragma once

#include <string_view>

namespace engine {
class Animator;
}

namespace game {

class PlayAsNPCController;

// What both of the companion's animator state hooks (the plain one and the
// armed one) do on her movement states: entering "Idle", "Walk", "Run" or
// "NoEnergy" sets the animator's bools to that state and her status to
// match; leaving "Idle", "Run" or "NoEnergy" lowers that state's bool. A
// missing companion leaves only the bools written.
class NPCMovementStates {
public:
    // True when `state` is one of the four.
    static bool Enter(engine::Animator& animator, std::string_view state, PlayAsNPCController* npc);
    // True when `state` is one of the three.
    static bool Exit(engine::Animator& animator, std::string_view state);
};

}  // namespace game
