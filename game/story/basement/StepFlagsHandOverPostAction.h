#pragma once

#include <string>
#include <vector>

#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"

namespace game {

// The glue at the end of a corridor moment: marks its flag done, sets and
// clears the flags the next moments read, and, when it names a scene, hands
// over to it with a checkpoint save. The escape door's script (the door
// loads on its own) and the nightmare's end (the waking in the yard).
class StepFlagsHandOverPostAction : public PostInteractionEventBase {
public:
    std::vector<int> setSteps;
    std::vector<int> clearSteps;
    // Empty: no hand-over.
    std::string nextSceneName;
    int respawnPoint = 0;
    bool faceRight = true;
    float fadeSeconds = 2;

    // Once: a second call changes nothing.
    void DoAction() override;

    static void Describe(engine::TypeBuilder<StepFlagsHandOverPostAction>& t);

private:
    bool done_ = false;
};

}  // namespace game
