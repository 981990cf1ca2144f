#pragma once

#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class Animator;
class AudioSource;
class Camera;
class GameObject;
}  // namespace engine

namespace game {

class BaseItem;
class InteractionController;
class ObjectDrop;

// The mansion door held shut by swords: a cart wheel laid in its holder
// opens them, taking it out closes them. Wheel i pairs with flag i of
// cartWheelStepIndex and with child i of the holder, which shows it. The
// door's own flag (a wheel in and the swords open) is set by the holder's
// drop target satisfying the holder, and only cleared here.
class MansionDoorController : public PostInteractionEventBase {
public:
    std::vector<engine::AssetRef<BaseItem>> cartWheels;
    engine::Ref<InteractionController> mansionDoorInteraction;
    engine::Ref<InteractionController> wheelsPickUpInteraction;
    engine::Ref<ObjectDrop> wheelsWant;
    engine::Ref<engine::GameObject> mansionDoorWant;
    engine::Ref<engine::AudioSource> swordSFX;
    std::vector<int> cartWheelStepIndex;
    bool swordsClosed = true;
    engine::Ref<engine::Animator> mansionDoorAnim;
    engine::Ref<engine::Camera> swordsCinematicCam;

    // A wheel was dropped on the holder: it goes in and the swords open.
    // Nothing while the drop target wants nothing.
    void DoAction() override;
    // A wheel of the list was picked up: it comes out and the swords close
    // (played whether or not they were open). Other items are ignored.
    void OnCartWheelPickUpSuccessful(BaseItem* cartWheel);

    void OnCreated() override;
    // Listens to the inventory's pick-ups while enabled, so a disable and
    // enable keeps the listener.
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<MansionDoorController>& t);

private:
    engine::Routine CheckDoorStatus();
    engine::Routine Swords(const char* trigger, bool closed);
    // Wheels and their flags pair up to the shorter list.
    std::size_t WheelCount() const;
    engine::GameObject* WheelChild(std::size_t i) const;
    void HideWheels();
    // The holder offers the wheel in it as a pick-up.
    void HolderAsPickUp();

    engine::Ref<engine::Camera> mainCamera_;
    bool listening_ = false;
};

}  // namespace game
