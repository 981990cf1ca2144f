#pragma once

#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"

namespace game {

class AudioTriggerEventPostAction;
class DialogueTriggerEvent;
class InteractionController;

// The end of the caged man's dialogue: the crying stops for good, the
// dialogue's starters go, and the cageman's zone is armed with its sound.
// It sets no step flag of its own: it restores only once its authored flag
// has been set by another component (the dialogue's panel).
class CagemanDialoguePostAction : public PostInteractionEventBase {
public:
    // Shown and given audioTrigger as its script.
    engine::Ref<InteractionController> cagemanTriggerEvent;
    engine::Ref<AudioTriggerEventPostAction> audioTrigger;
    engine::Ref<AudioTriggerEventPostAction> cryingSound;
    engine::Ref<InteractionController> dialogueTriggerEvent;
    engine::Ref<DialogueTriggerEvent> dialogueTrigger;

    void OnCreated() override;
    void DoAction() override;

    static void Describe(engine::TypeBuilder<CagemanDialoguePostAction>& t);

private:
    // Finishing the dialogue runs the panel's end script, which may be this
    // one: the nested call is passed over instead of recursing for good.
    bool running_ = false;
};

}  // namespace game
