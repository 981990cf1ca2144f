/*
 * Sets up a scene when its object is created, provided its own flag is already set. A second flag
 * then decides whether the figure, his trigger and the gem are shown and the elevators hidden,
 * with the sounds following from a routine. One further step flag is cleared in either case.
 */
#include "game/story/basement/NightmareEndedPostAction.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"
#include "game/player/InteractionController.h"
#include "game/story/common/StoryFlags.h"

namespace game {
namespace {

void ShowObjectOf(InteractionController* interaction, bool shown) {
    if (interaction) interaction->gameObject().SetActive(shown);
}

}  // namespace

void NightmareEndedPostAction::OnCreated() {
    if (!CopyFlag(*this)) return;
    // Once this step is set, the objects keep the state they were authored with and no sounds
    // start.
    if (!ReadStep(riduTriggerStepIndex)) {
        if (engine::GameObject* him = ridu.get()) {
            him->SetActive(true);
            if (auto* graph = him->GetComponent<engine::Animator>()) graph->SetTrigger("crouch_idle");
        }
        StartRoutine(StartSounds());
        for (const auto& elevator : elevators) ShowObjectOf(elevator.get(), false);
        ShowObjectOf(riduTrigger.get(), true);
        ShowObjectOf(redGemItemPickUp.get(), true);
    }
    // Outside the branch above, so the step is cleared even when Ridu has already been reached.
    WriteFlag(GameData::GetInstance()->steps, nightareStepIndexForChessRoomLoadLevels, false, *this, "steps");
}

// The sources are looked up after the one-second wait, and either may be unset without silencing
// the other.
engine::Routine NightmareEndedPostAction::StartSounds() {
    co_await engine::WaitSeconds(1);
    if (engine::AudioSource* music = horrorMusicBasement.get()) music->Play();
    if (engine::AudioSource* crying = riduCrying.get()) crying->Play();
}

void NightmareEndedPostAction::Describe(engine::TypeBuilder<NightmareEndedPostAction>& t) {
    using S = NightmareEndedPostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("ridu", &S::ridu);
    t.Field("riduTriggerStepIndex", &S::riduTriggerStepIndex);
    t.Field("riduTrigger", &S::riduTrigger);
    t.Field("redGemItemPickUp", &S::redGemItemPickUp);
    t.Field("nightareStepIndexForChessRoomLoadLevels", &S::nightareStepIndexForChessRoomLoadLevels);
    t.Field("horrorMusicBasement", &S::horrorMusicBasement);
    t.Field("riduCrying", &S::riduCrying);
    t.Field("elevators", &S::elevators);
}

}  // namespace game
