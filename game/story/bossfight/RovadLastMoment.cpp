/*
 * Plays out the end of the fight as one routine: it waits for the crossbow cutscene, raises the
 * modal state, halts Rovad and the hero, and puts the punch interaction where Rovad stands.
 * Missing references are mostly warned about or skipped, so that the routine still reaches its end
 * and lowers the modal state again.
 */
#include "game/story/bossfight/RovadLastMoment.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/combat/RovadBossFightDecision.h"
#include "game/combat/RovadControllerBossFight.h"
#include "game/core/GameEventManager.h"
#include "game/player/InteractionController.h"
#include "game/player/PlayerController.h"
#include "game/story/bossfight/DirozRovadCrossbow.h"
#include "game/story/common/StoryWaits.h"

namespace game {

void RovadLastMoment::OnLastMoment() { StartRoutine(LastMoment()); }

engine::Routine RovadLastMoment::LastMoment() {
    if (DirozRovadCrossbow* shot = crossbow.get()) {
        shot->CrossbowLastMoment();
        // A cutscene that is gone counts as done.
        const engine::Ref<DirozRovadCrossbow> watched = crossbow;
        // The lambda captures a Ref by value rather than the raw pointer, so it can tell when the
        // cutscene object is destroyed during the wait.
        co_await WaitForCondition([watched] { return !watched || watched->isDone; }, kCrossbowWaitSeconds,
                                  "the last crossbow cutscene");
    } else {
        warnings_.Warn("crossbow", "RovadLastMoment on ", gameObject().name,
                       ": no crossbow cutscene; Rovad is left standing without it");
    }
    GameEventManager::OnIsOnCanvas();
    co_await engine::WaitSeconds(1);

    RovadControllerBossFight* rovad = rovadController.get();
    if (RovadBossFightDecision* d = rovadDecision.get()) d->next = false;
    if (rovad) {
        rovad->StopMove();
        rovad->Stop();
    }
    // Rovad's stop calls get a frame to take effect before the dazed state is played over them.
    co_await engine::NextFrame();

    if (engine::Animator* a = rovadAnim.get()) a->Play(rovadLastMomentIdle);
    else warnings_.Warn("anim", "RovadLastMoment on ", gameObject().name, ": no rovadAnim to stand Rovad dazed");
    // Fetched again because the pointer taken before the wait may no longer be valid.
    rovad = rovadController.get();
    if (rovad) rovad->SetEnabled(false);
    if (RovadBossFightDecision* d = rovadDecision.get()) d->FreezeDecisions();
    if (PlayerController* hero = playerController.get()) {
        hero->PlayerStopFull();
        hero->FullStop();
    }
    if (InteractionController* punch = punchInteraction.get()) {
        // Moved before it is activated, so it never shows at its authored place first. Without a
        // Rovad it is still activated, but stays where it was.
        if (rovad) punch->transform().SetPosition(rovad->transform().position());
        punch->gameObject().SetActive(true);
    } else {
        warnings_.Warn("punch", "RovadLastMoment on ", gameObject().name, ": no punchInteraction to put on Rovad");
    }
    co_await engine::WaitSeconds(1);

    // The hero is held until a second after the punch interaction appears.
    GameEventManager::OnIsOffCanvas();
}

void RovadLastMoment::Describe(engine::TypeBuilder<RovadLastMoment>& t) {
    using C = RovadLastMoment;
    t.Base<engine::Component>();
    t.Field("rovadLastMomentIdle", &C::rovadLastMomentIdle);
    t.Field("rovadAnim", &C::rovadAnim);
    t.Field("playerController", &C::playerController);
    t.Field("rovadController", &C::rovadController);
    t.Field("rovadDecision", &C::rovadDecision);
    t.Field("punchInteraction", &C::punchInteraction);
    t.Field("crossbow", &C::crossbow);
    t.Method("OnLastMoment", &C::OnLastMoment);
}

}  // namespace game
