/*
 * Ends the crying in the cottage and swaps the axe objects before the candle cutscene starts.
 * DoAction is the gate: it passes on to DoAction2 only when hasCondition is set, isActivated is
 * not, and MayEnd agrees. DoAction2 carries the whole effect and tests none of those conditions,
 * so OnCreated can call it directly to restore a saved state.
 */
#include "game/story/cottage/CryingFinishedAxeInteractionPostAction.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/story/common/AudioTriggerEventPostAction.h"
#include "game/story/common/StoryFlags.h"
#include "game/story/cottage/CandleOffCutScene.h"
#include "game/story/cottage/HallLinks.h"

namespace game {

void CryingFinishedAxeInteractionPostAction::OnCreated() {
    // The cutscene it starts ends at once when its own flag is set.
    if (CopyFlag(*this)) DoAction2();
}

// Three ways lead to true: the sound script's canFinish mark, the flag at conditionStepIndex, or
// the flag at conditionPreviousStepIndex, which counts only while the sound script is linked and
// set to loop. With no sound linked, conditionStepIndex alone decides.
bool CryingFinishedAxeInteractionPostAction::MayEnd() const {
    const AudioTriggerEventPostAction* crying = cryingSound.get();
    if (crying && crying->canFinish) return true;
    if (ReadStep(conditionStepIndex)) return true;
    return crying && crying->loop && ReadStep(conditionPreviousStepIndex);
}

void CryingFinishedAxeInteractionPostAction::DoAction() {
    if (isActivated || !hasCondition) return;
    if (MayEnd()) DoAction2();
}

void CryingFinishedAxeInteractionPostAction::DoAction2() {
    if (AudioTriggerEventPostAction* crying = cryingSound.get()) {
        // The script is told its event is over while the sound object is still linked; stopping
        // and destroying that object come after.
        crying->OnEventFinished();
        if (engine::GameObject* sound = crying->AudioTriggerEvent.get()) {
            if (auto* source = sound->GetComponent<engine::AudioSource>()) source->Stop();
            engine::Destroy(sound);
        }
        // Clears the link so that the script does not keep pointing at the object just given to
        // Destroy.
        crying->AudioTriggerEvent = nullptr;
    }
    SetShown(axeInteraction, true);
    SetShown(axeOnTheWall, false);
    SetShown(axeOnTheWallInteraction, false);
    if (AudioTriggerEventPostAction* crying = cryingSound.get()) crying->canFinish = false;
    MarkDone(*this);
    if (CandleOffCutScene* cutscene = cutScene.get()) cutscene->PlayCutScene();
}

void CryingFinishedAxeInteractionPostAction::Describe(
    engine::TypeBuilder<CryingFinishedAxeInteractionPostAction>& t) {
    using C = CryingFinishedAxeInteractionPostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("cryingSound", &C::cryingSound);
    t.Field("axeInteraction", &C::axeInteraction);
    t.Field("axeOnTheWall", &C::axeOnTheWall);
    t.Field("axeOnTheWallInteraction", &C::axeOnTheWallInteraction);
    t.Field("hasCondition", &C::hasCondition);
    t.Field("conditionStepIndex", &C::conditionStepIndex);
    t.Field("conditionPreviousStepIndex", &C::conditionPreviousStepIndex);
    t.Field("cutScene", &C::cutScene);
    t.Method("DoAction2", &C::DoAction2);
}

}  // namespace game
