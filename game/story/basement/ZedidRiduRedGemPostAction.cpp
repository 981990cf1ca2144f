/*
 * Shows the red gem at once but keeps it out of reach until the cutscene is over. The action marks
 * the flag and starts the routine that plays the sequence, waits for it, then frees the gem and
 * shows the elevators. A later creation with the flag set shows the gem without the cutscene.
 */
#include "game/story/basement/ZedidRiduRedGemPostAction.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/narrative/SequentialEventBuilder.h"
#include "game/player/InteractionController.h"
#include "game/story/common/StoryFlags.h"
#include "game/story/common/StoryWaits.h"

namespace game {

void ZedidRiduRedGemPostAction::OnCreated() {
    if (CopyFlag(*this))
        if (InteractionController* gem = redGemPickUp.get()) gem->gameObject().SetActive(true);
}

void ZedidRiduRedGemPostAction::DoAction() {
    if (isActivated) return;
    if (InteractionController* gem = redGemPickUp.get()) gem->gameObject().SetActive(true);
    // Follows the showing in the same call, so the gem can be seen but not picked up while the
    // cutscene runs.
    SetGemReachable(false);
    if (engine::AudioSource* crying = riduCrying.get()) crying->Stop();
    // Marked before the cutscene plays, so the flag doesn't depend on its end.
    MarkDone(*this);
    StartRoutine(RedGemCutscene());
}

// Switches every box collider on the gem's object and leaves the object itself shown; without a
// gem it does nothing.
void ZedidRiduRedGemPostAction::SetGemReachable(bool reachable) {
    if (InteractionController* gem = redGemPickUp.get())
        for (engine::BoxCollider* box : gem->gameObject().GetComponents<engine::BoxCollider>()) box->SetEnabled(reachable);
}

engine::Routine ZedidRiduRedGemPostAction::RedGemCutscene() {
    if (SequentialEventBuilder* sequence = cutscene.get()) sequence->ExecuteEvents();
    // A cutscene that never reports its end still gives the gem and the
    // elevators back once the wait gives up.
    co_await WaitForSequence(cutscene);
    SetGemReachable(true);
    // Empty entries in the list are skipped, so one unset elevator doesn't keep the others hidden.
    for (const auto& elevator : elevators)
        if (InteractionController* e = elevator.get()) e->gameObject().SetActive(true);
}

void ZedidRiduRedGemPostAction::Describe(engine::TypeBuilder<ZedidRiduRedGemPostAction>& t) {
    using S = ZedidRiduRedGemPostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("cutscene", &S::cutscene);
    t.Field("redGemPickUp", &S::redGemPickUp);
    t.Field("horrorMusicBasement", &S::horrorMusicBasement);
    t.Field("riduCrying", &S::riduCrying);
    t.Field("elevators", &S::elevators);
}

}  // namespace game
