/*
 * Opens and closes a gate from a switch, keeping the open state in gateStatus, the animator's
 * RollUp bool and a step flag. OnCreated builds the sound source and restores a gate saved as
 * open. OnFrame refreshes the condition and shows the way in to match gateStatus. Roll turns the
 * gate or speaks the refusal, then saves the state.
 */
#include "game/world/RollUpGateController.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/InteractionController.h"
#include "game/riddles/frame/RiddleChecks.h"
#include "game/services/AudioData.h"
#include "game/world/PropZone.h"

namespace game {

void RollUpGateController::OnCreated() {
    anim = gameObject().GetComponent<engine::Animator>();
    auto* source = gameObject().AddComponent<engine::AudioSource>();
    source->volume = 1;
    // The source stays silent until the animation calls PlayDoorSound, which also turns looping
    // on.
    source->playOnEnable = false;
    source->loop = false;
    if (engine::AudioMixer* m = mixer.get()) source->outputAudioMixerGroup = m->outputAudioMixerGroup();
    if (AudioData* catalogue = AudioData::Catalogue()) source->clip = catalogue->garageDoorSFX;
    sfx = source;
    // A gate saved as rolled up starts open, and the next permitted Roll closes it. gateStatus is
    // set even without an animator.
    if (RiddleChecks::Step(stepIndexDoorStatus)) {
        if (engine::Animator* a = anim.get()) {
            a->SetBool("Opened", true);
            a->SetBool("RollUp", true);
        }
        gateStatus = GateStatus::opened;
    }
    // Read once, unlike isSatisfied, so a condition met later does not light the button from here
    // until the gate is created again.
    if (engine::GameObject* light = buttonLight.get()) light->SetActive(RiddleChecks::Step(conditionStepIndex));
}

void RollUpGateController::OnFrame() {
    if (hasCondition) isSatisfied = RiddleChecks::Step(conditionStepIndex);
    if (InteractionController* way = goToGarrage.get()) {
        const bool open = gateStatus == GateStatus::opened;
        // Compared first, so SetActive is called only when the state changes.
        if (way->gameObject().activeSelf() != open) way->gameObject().SetActive(open);
    }
}

void RollUpGateController::Roll() {
    if (!isInTrigger) return;
    engine::Animator* a = anim.get();
    // isSatisfied is the value from the latest OnFrame and matters only with hasCondition.
    if (!hasCondition || isSatisfied) {
        gateStatus = gateStatus == GateStatus::opened ? GateStatus::closed : GateStatus::opened;
        if (a) a->SetBool("RollUp", gateStatus == GateStatus::opened);
    } else if (InteractionController* text = textInteraction.get()) {
        text->Interact();
    }
    // Saved from the animator's bool, so a refused roll writes the unchanged state back. A
    // permitted Roll on a closed gate sets gateStatus to opened, RollUp to true and then this flag
    // to true.
    if (a) RiddleChecks::SetStep(stepIndexDoorStatus, a->GetBool("RollUp"));
}

RollUpGateController::GateStatus RollUpGateController::GetAnimationStatus() {
    gateStatus = gateStatus == GateStatus::opened ? GateStatus::closed : GateStatus::opened;
    return gateStatus;
}

void RollUpGateController::PlayDoorSound() {
    engine::AudioSource* source = sfx.get();
    if (!source) return;
    source->loop = true;
    source->Play();
}

void RollUpGateController::StopDoorSound() {
    if (engine::AudioSource* source = sfx.get()) source->Stop();
}

void RollUpGateController::OnTriggerEnter(engine::Collider& other) {
    if (PropZone::CarriesPlayerController(other)) isInTrigger = true;
}

void RollUpGateController::OnTriggerExit(engine::Collider& other) {
    if (PropZone::CarriesPlayerController(other)) isInTrigger = false;
}

void RollUpGateController::Describe(engine::TypeBuilder<RollUpGateController>& t) {
    using C = RollUpGateController;
    t.Base<engine::Component>();
    t.Field("hasCondition", &C::hasCondition);
    t.Field("isSatisfied", &C::isSatisfied);
    t.Field("conditionStepIndex", &C::conditionStepIndex);
    t.Field("sfx", &C::sfx);
    t.Field("mixer", &C::mixer);
    t.Field("isInTrigger", &C::isInTrigger);
    t.Field("gateStatus", &C::gateStatus);
    t.Field("stepIndexDoorStatus", &C::stepIndexDoorStatus);
    t.Field("goToGarrage", &C::goToGarrage);
    t.Field("textInteraction", &C::textInteraction);
    t.Field("buttonLight", &C::buttonLight);
    t.Field("anim", &C::anim);
    t.Method("Roll", &C::Roll);
    t.Method("PlayDoorSound", &C::PlayDoorSound);
    t.Method("StopDoorSound", &C::StopDoorSound);
}

}  // namespace game
