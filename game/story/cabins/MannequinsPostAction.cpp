/*
 * Drives two linked moments with one class, isSecond choosing which of them an instance plays. The
 * first starts the radio and enables the second trigger's collider; the second swaps the
 * mannequins, stops the radio and shows the doors. OnCreated reads the steps first, then either
 * hides the instance or rebuilds the look its own step calls for, without sounds.
 */
#include "game/story/cabins/MannequinsPostAction.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"
#include "game/player/InteractionController.h"
#include "game/story/cabins/ShowHide.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void MannequinsPostAction::OnCreated() {
    const bool done = ReadStep(stepIndex);
    if (isSecond) isActivated2 = done;
    else isActivated = done;
    // Tested before any rebuild, so once the later step is set neither instance brings its own
    // arrangement back.
    if (ReadStep(allStepIndex)) {
        gameObject().SetActive(false);
        return;
    }
    // A first instance that is done goes through FirstTrigger's early return. In the other cases
    // DoAction2 acts only for a second instance that is done, so an unplayed one changes nothing.
    if (!isSecond && isActivated) DoAction();
    else DoAction2();
}

void MannequinsPostAction::DoAction() {
    if (isSecond) SecondTrigger();
    else FirstTrigger();
}

void MannequinsPostAction::OpenSecondTrigger(bool open) {
    if (InteractionController* second = secondTrigger.get())
        if (auto* zone = second->gameObject().GetComponent<engine::BoxCollider>()) zone->SetEnabled(open);
}

void MannequinsPostAction::FirstTrigger() {
    // On a restore this is the call that opens the second zone, since the early return below skips
    // the other one.
    OpenSecondTrigger(isActivated);
    if (isActivated) {
        ShowObjectOf(firstTrigger, false);
        return;
    }
    OpenSecondTrigger(true);
    MarkDone(*this);
    ShowObjectOf(firstTrigger, false);
    if (engine::AudioSource* radio = radioPiano.get()) radio->Play();
}

void MannequinsPostAction::SecondTrigger() {
    if (isActivated2) return;
    Show(secondMannequins, true);
    Show(firstMannequins, false);
    MarkDone(*this);
    // SecondTrigger's guard and DoAction2 test this flag, not isActivated, so it is set here by
    // hand.
    isActivated2 = true;
    ShowObjectOf(firstTrigger, false);
    ShowObjectOf(secondTrigger, false);
    ShowObjectsOf(loadLevels, true);
    if (engine::AudioSource* radio = radioPiano.get()) radio->Stop();
    if (engine::AudioSource* horror = horrorSfx.get()) horror->Play();
}

void MannequinsPostAction::DoAction2() {
    if (!isSecond || !isActivated2) return;
    Show(secondMannequins, true);
    Show(firstMannequins, false);
    ShowObjectOf(firstTrigger, false);
    ShowObjectOf(secondTrigger, false);
    ShowObjectsOf(loadLevels, true);
}

void MannequinsPostAction::Describe(engine::TypeBuilder<MannequinsPostAction>& t) {
    t.Base<PostInteractionEventBase>();
    t.Field("allStepIndex", &MannequinsPostAction::allStepIndex);
    t.Field("isSecond", &MannequinsPostAction::isSecond);
    t.Field("firstMannequins", &MannequinsPostAction::firstMannequins);
    t.Field("secondMannequins", &MannequinsPostAction::secondMannequins);
    t.Field("secondTrigger", &MannequinsPostAction::secondTrigger);
    t.Field("firstTrigger", &MannequinsPostAction::firstTrigger);
    t.Field("loadLevels", &MannequinsPostAction::loadLevels);
    // For the second instance OnCreated overwrites this with the step's state, whatever it held
    // before.
    t.Field("isActivated2", &MannequinsPostAction::isActivated2);
    t.Field("radioPiano", &MannequinsPostAction::radioPiano);
    t.Field("horrorSfx", &MannequinsPostAction::horrorSfx);
    t.Method("DoAction2", &MannequinsPostAction::DoAction2);
}

}  // namespace game
