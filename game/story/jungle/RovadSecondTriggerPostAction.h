#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class CameraController;
class DialogueInteractionController;
class InteractionController;
class PlayerController;
class RovadViriziCutscenePostAction;

// The second trigger near the factory: the stealth hunt begins. The camera
// shows the hunting Rovads, the hero is made threatened (his capsule
// collider in place of his box, for their sight), the game is saved and a
// dialogue plays. The hunt re-arms when the scene loads until its own end
// flag is set.
class RovadSecondTriggerPostAction : public PostInteractionEventBase {
public:
    engine::Ref<engine::GameObject> rovadTeleports;
    // The hunt's own Rovad.
    engine::Ref<engine::GameObject> newRovad;
    engine::Ref<engine::GameObject> rovadStealth;
    engine::Ref<engine::GameObject> rovadStealth2;
    engine::Ref<engine::Transform> newRovadTransform;  // not read
    // Where the camera looks at the hunting Rovads.
    engine::Ref<engine::Transform> camTransform;
    engine::Ref<RovadViriziCutscenePostAction> rovadViriziCutscenePostAction;
    engine::Ref<InteractionController> nearFactoryTrigger;
    engine::Ref<DialogueInteractionController> dialogue;
    int respawnPointIndex = 0;
    // The flag that ends the hunt.
    int rovadStealthStepIndex = 0;
    bool hasStealthFinished = false;
    engine::Ref<PlayerController> zedid;
    engine::Ref<CameraController> cam;

    void OnCreated() override;
    void DoAction() override;
    // Hides rovadTeleports and the trigger near the factory.
    void DoAction2();

    // The camera's size while it shows the hunting Rovads.
    static constexpr float kShowCameraSize = 1.89f;

    static void Describe(engine::TypeBuilder<RovadSecondTriggerPostAction>& t);

private:
    engine::Routine Hunt();
    // The hero's capsule collider on and his box collider off while hunted.
    void HuntedColliders(bool hunted);
};

}  // namespace game
