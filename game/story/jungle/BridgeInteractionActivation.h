#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class InteractionController;
class PostInteractionEventBase;

// Holds the bridge's lever back until its condition flag is set: then the
// lever's interaction is satisfied and the bridge script let run, once;
// until then, and after the bridge is done, the bridge script stays off.
class BridgeInteractionActivation : public engine::Component {
public:
    engine::Ref<InteractionController> bridgeInteraction;
    engine::Ref<PostInteractionEventBase> bridgePostAction;
    // The interaction's flag is set and the bridge's is clear.
    bool conditionSatisfied = false;

    void OnCreated() override { Check(); }
    void OnFrame() override { Check(); }

    static void Describe(engine::TypeBuilder<BridgeInteractionActivation>& t);

private:
    void Check();
};

}  // namespace game
