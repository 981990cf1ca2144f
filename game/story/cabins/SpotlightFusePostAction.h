#pragma once

#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"

namespace game {

class SpotLightTrigger;

// The spotlight's switch: each call turns it off when lit, on when dark.
// It keeps no state of its own and sets no flag.
class SpotlightFusePostAction : public PostInteractionEventBase {
public:
    engine::Ref<SpotLightTrigger> spotlight;

    void DoAction() override;

    // Nothing to restore: the spotlight starts as authored.
    void OnCreated() override {}

    static void Describe(engine::TypeBuilder<SpotlightFusePostAction>& t);
};

}  // namespace game
