/*
 * Unchains the metal closet when the action runs, and brings back its sound on a later load.
 * DoAction saves the step flag, then switches the closet on and unlocks it. OnCreated reads the
 * same flag and, when it is set, enables the closet's sound and switches this object off.
 */
#include "game/story/cottage/MetalClosetActivatePostAction.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"

namespace game {

void MetalClosetActivatePostAction::OnCreated() {
    if (!ReadStep(stepIndex)) return;
    if (engine::AudioSource* sound = metalClosetSFX.get()) sound->SetEnabled(true);
    gameObject().SetActive(false);
}

void MetalClosetActivatePostAction::DoAction() {
    if (engine::GameObject* shown = interaction.get()) shown->SetActive(false);
    GameData::GetInstance()->SaveStepIndex(stepIndex);
    if (DoubleDoorClosetSystem* closet = metalCloset.get()) {
        // Enabled first, so the closet component is already on when its chain is unlocked.
        closet->SetEnabled(true);
        closet->UnlockChain();
    }
    if (engine::AudioSource* sound = metalClosetSFX.get()) sound->SetEnabled(true);
    if (auto* own = gameObject().GetComponent<engine::AudioSource>()) own->PlayDelayed(0.1f);
}

void MetalClosetActivatePostAction::Describe(engine::TypeBuilder<MetalClosetActivatePostAction>& t) {
    t.Base<PostInteractionEventBase>();
    t.Field("interaction", &MetalClosetActivatePostAction::interaction);
    t.Field("metalCloset", &MetalClosetActivatePostAction::metalCloset);
    t.Field("metalClosetSFX", &MetalClosetActivatePostAction::metalClosetSFX);
}

}  // namespace game
