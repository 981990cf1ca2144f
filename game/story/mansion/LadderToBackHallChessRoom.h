#pragma once

#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"

namespace game {

class InteractionController;

// The ladder up to the back hall's chess room stands only once its flag is
// set; whatever sets the flag puts it there. No action of its own.
class LadderToBackHallChessRoom : public PostInteractionEventBase {
public:
    engine::Ref<InteractionController> ladderToBackHallChessRoom;

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<LadderToBackHallChessRoom>& t);
};

}  // namespace game
