#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class Animator;
}

namespace game {

class CameraController;
class DialogueInteractionController;
class FadingSystemSimple;
class InteractionController;
class InventoryController;
class InventoryItem;
class PlayerController;

// The injection that heals the injured hero: a fade, the hero placed on the
// floor he stands on, a dialogue, the medicine used up, the healing pose, a
// second dialogue, and the stairs open (their condition is this flag).
class MedicineUsePostAction : public PostInteractionEventBase {
public:
    // Where the hero stands for the injection on the upper and the lower floor.
    engine::Ref<engine::Transform> injectionPlaceTop;
    engine::Ref<engine::Transform> injectionPlaceBot;
    // The stairs: their condition becomes this script's step flag.
    engine::Ref<InteractionController> stairsDownUp;
    // The dialogues before and after the injection (their conversations set).
    engine::Ref<DialogueInteractionController> preInjectionDialogue;
    engine::Ref<DialogueInteractionController> postInjectionDialogue;
    // The camera's y on each floor, world units.
    float cameraYTopFloor = 0;
    float cameraYBotFloor = 0;
    // Seconds between using the medicine and the healing pose.
    float waitTimeInjection = 0;
    // The medicine, used up by the injection.
    engine::AssetRef<InventoryItem> medicineItem;
    // Run-time: found when created or when the injection starts, unless linked.
    engine::Ref<InventoryController> inventoryController;
    engine::Ref<FadingSystemSimple> fading;
    engine::Ref<PlayerController> player;
    engine::Ref<engine::Animator> anim;
    engine::Ref<CameraController> cameraController;

    // The injection; nothing once the medicine has been used, or while it runs.
    void DoAction() override;
    // Puts the hero back to his healthy state.
    void ComebackToNormal();

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<MedicineUsePostAction>& t);

private:
    engine::Routine Injection();
    engine::Routine PlayDialogue(engine::Ref<DialogueInteractionController> dialogue);
    void SetBool(const char* name, bool value);
    // Lifted when a healthy hero's controller is enabled and told to stand.
    void StandHealthy(PlayerController& hero);
    bool injecting_ = false;
};

}  // namespace game
