/*
 * Decides between death and escape for Diroz. With the key but without the required item she dies;
 * with both, the arming interaction is hidden and the step is marked done; without the key nothing
 * happens. DoAction makes the choice, and Death plays the fatal branch as a timed routine that
 * ends at the game-over panel. The member dying_ is set before that routine starts and is not
 * cleared afterwards, so one object starts at most one death.
 */
#include "game/story/diroz/CandAndKeyPostAction.h"

#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/BaseItem.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/narrative/SequentialEventBuilder.h"
#include "game/player/InteractionController.h"
#include "game/player/PlayAsNPCController.h"
#include "game/services/FadingSystemSimple.h"
#include "game/story/common/StoryFlags.h"
#include "game/story/common/StoryWaits.h"

namespace game {

void CandAndKeyPostAction::OnCreated() {
    if (!CopyFlag(*this)) return;
    // With the step already done, neither the arming interaction nor the zone may stay in play,
    // and this object has no work left.
    HideArming();
    if (engine::GameObject* zone = deathTrigger.get()) zone->SetActive(false);
    gameObject().SetActive(false);
}

void CandAndKeyPostAction::HideArming() {
    if (InteractionController* arming = deathTriggerActivateTriggerInteraction.get())
        arming->gameObject().SetActive(false);
}

// An unset item link counts as not held. An unset keyItemInInventory therefore makes DoAction do
// nothing, while an unset requiredItemInInventory leads to death once the key is held.
bool CandAndKeyPostAction::Holds(const engine::AssetRef<BaseItem>& item) const {
    return item && GameData::GetInstance()->HasItem(*item);
}

void CandAndKeyPostAction::DoAction() {
    // Disarmed, or she is dying already: the zone may report her again.
    if (isActivated || dying_ || !Holds(keyItemInInventory)) return;
    if (!Holds(requiredItemInInventory)) {
        dying_ = true;
        StartRoutine(Death());
        return;
    }
    HideArming();
    MarkDone(*this);
}

engine::Routine CandAndKeyPostAction::Death() {
    engine::Ref<PlayAsNPCController> diroz = engine::FindFirst<PlayAsNPCController>();
    if (PlayAsNPCController* her = diroz.get()) her->FullStop();
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
    if (engine::AudioSource* sound = laugh.get()) sound->Play();
    co_await engine::WaitSeconds(kLaughSeconds);

    if (FadingSystemSimple* fader = engine::FindFirst<FadingSystemSimple>()) fader->FadeOutFadeIn(kFadeSeconds);
    co_await engine::WaitSeconds(kIntoFadeSeconds);
    // The reference is read again after the waits, since she may have gone in the meantime; the
    // rest of the death goes on without her.
    if (PlayAsNPCController* her = diroz.get(); her && deathPosition)
        her->transform().SetPosition(deathPosition->position());
    SequentialEventBuilder* sequence = deathCutscene.get();
    if (sequence) {
        sequence->ExecuteEvents();
        // She screams once, when the sequence reaches its scream step.
        screamed_ = false;
        // Polled during the wait below, it both reports the end of the sequence and starts the
        // scream. The link is fetched anew on each poll, so a sequence that has gone ends the
        // wait. The scream needs a poll that falls within the step screamEventId.
        std::function<bool()> over = [this] {
            SequentialEventBuilder* s = deathCutscene.get();
            if (!s || s->finished) return true;
            engine::AudioSource* scream = dirozScream.get();
            if (!screamed_ && scream && s->currentEventId == screamEventId && !scream->isPlaying()) {
                scream->Play();
                screamed_ = true;
            }
            return false;
        };
        // The time limit keeps a sequence that does not finish from holding back the game over.
        co_await WaitForCondition(over, kSequenceTimeoutSeconds, "the death sequence");
    } else {
        engine::Log::Warning(gameObject().name, ": no death sequence linked; Diroz dies without it");
    }

    co_await engine::WaitSeconds(kBeforeGameOverSeconds);
    GameData& data = *GameData::GetInstance();
    // The story is rolled back before the panel appears: the listed flags are cleared, the ritual
    // riddle is reset and the key is taken away, so the state is already consistent when the
    // game-over panel is shown.
    for (int flag : stepIndicesToFalse) WriteFlag(data.steps, flag, false, *this, "steps");
    data.ritualRiddleStates.ResetState();
    if (keyItemInInventory) data.RemoveItem(*keyItemInInventory);
    if (engine::GameObject* panel = gameOverPanel.get()) panel->SetActive(true);
    else engine::Log::Warning(gameObject().name, ": no game-over panel linked");
}

void CandAndKeyPostAction::Describe(engine::TypeBuilder<CandAndKeyPostAction>& t) {
    using S = CandAndKeyPostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("requiredItemInInventory", &S::requiredItemInInventory);
    t.Field("keyItemInInventory", &S::keyItemInInventory);
    t.Field("stepIndicesToFalse", &S::stepIndicesToFalse);
    t.Field("gameOverPanel", &S::gameOverPanel);
    t.Field("deathTrigger", &S::deathTrigger);
    t.Field("deathTriggerActivateTriggerInteraction", &S::deathTriggerActivateTriggerInteraction);
    t.Field("deathCutscene", &S::deathCutscene);
    t.Field("deathPosition", &S::deathPosition);
    t.Field("laugh", &S::laugh);
    t.Field("dirozScream", &S::dirozScream);
    t.Field("screamEventId", &S::screamEventId);
}

}  // namespace game
