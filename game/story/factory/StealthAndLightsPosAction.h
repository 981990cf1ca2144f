#pragma once

#include "game/core/PostInteractionEventBase.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

// The stealth section's plain flag: its interaction sets the step flag;
// what the section does with it is for the zones that read it.
class StealthAndLightsPosAction : public PostInteractionEventBase {
public:
    int lightsOffStepIndex = 0;
    // Copied from that flag when created.
    bool areLightsOn = false;

    void DoAction() override;
    void OnCreated() override;

    static void Describe(engine::TypeBuilder<StealthAndLightsPosAction>& t);
};

}  // namespace game
