#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class AudioSource;
class Collider;
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class InteractionController;

// A roll-up garage gate that the hero rolls up and down from its zone.
// With a condition (a step flag) it stays shut and speaks a line until the
// condition is met. Its state is saved in step flag stepIndexDoorStatus; its
// animation calls PlayDoorSound and StopDoorSound.
class RollUpGateController : public engine::Component {
public:
    enum class GateStatus { closed = 0, opened = 1 };

    // The gate needs step flag conditionStepIndex before it rolls.
    bool hasCondition = false;
    // That flag, read each frame (run time).
    bool isSatisfied = false;
    int conditionStepIndex = 0;
    // The gate sound, added when created.
    engine::Ref<engine::AudioSource> sfx;
    // The sound's output goes to this mixer's output group.
    engine::AssetRef<engine::AudioMixer> mixer;
    // The hero stands in the gate's zone (run time).
    bool isInTrigger = false;
    GateStatus gateStatus = GateStatus::closed;
    // Step flag of the rolled-up gate.
    int stepIndexDoorStatus = 0;
    // The way in, shown while the gate is open (optional).
    engine::Ref<InteractionController> goToGarrage;
    // Speaks when the condition is unmet.
    engine::Ref<InteractionController> textInteraction;
    // Lit when the condition's flag was set at creation (optional).
    engine::Ref<engine::GameObject> buttonLight;
    // Its animator, with the bools "Opened" and "RollUp".
    engine::Ref<engine::Animator> anim;

    // The gate's switch: rolls the gate up or down, or speaks while the
    // condition is unmet; only while the hero is in the zone.
    void Roll();
    // Animation events: the looping gate sound on and off.
    void PlayDoorSound();
    void StopDoorSound();
    // Flips gateStatus and returns the new value.
    GateStatus GetAnimationStatus();

    void OnCreated() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<RollUpGateController>& t);
};

}  // namespace game
