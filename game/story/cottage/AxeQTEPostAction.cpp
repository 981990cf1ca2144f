/*
 * Runs the axe event by polling the marker game each frame and turning its circle count, gold hits
 * and misses into swings, sounds and broken pieces. DoAction sets start, and OnFrame then compares
 * the game's counters with its own circlesHit and badHits to find what is new. The break routines
 * play out over two seconds and set finished, without which QTEDone does nothing. The catalogue's
 * AxeOk slot is shared state, so it is changed for a swing and put back at the end.
 */
#include "game/story/cottage/AxeQTEPostAction.h"

#include <cstddef>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/PlayerController.h"
#include "game/services/AudioData.h"
#include "game/world/UnlockingMechanicController.h"

namespace game {

void AxeQTEPostAction::OnCreated() {
    if (const AudioData* catalogue = AudioData::Catalogue()) temp = catalogue->AxeOk;
}

// The catalogue outlives the scene: a swing's clip left in its slot would
// be taken as the authored one by the next load.
void AxeQTEPostAction::OnDestroy() { RestoreAxeOk(); }

void AxeQTEPostAction::SetAxeOk(const engine::AssetRef<engine::AudioClip>& clip) {
    if (AudioData* catalogue = AudioData::Catalogue()) catalogue->AxeOk = clip;
}

void AxeQTEPostAction::RestoreAxeOk() {
    // An empty temp means there is no clip to put back, so the slot is left as it is.
    if (temp) SetAxeOk(temp);
}

void AxeQTEPostAction::DoAction() {
    engine::Animator* animator = anim.get();
    if (animator)
        if (auto* hero = animator->gameObject().GetComponent<PlayerController>()) hero->StartQTE();
    if (animator) animator->SetBool("Axe", true);
    brokeFull_ = false;
    start = true;
}

void AxeQTEPostAction::OnFrame() {
    UnlockingMechanicController* game = unlocking.get();
    if (!game) return;
    const AudioData* catalogue = AudioData::Catalogue();
    if (start) {
        // A new circle shows as the game's index being one ahead of the count: with circlesHit 1,
        // index 2 starts the second swing. BreakManHole then raises the count, so the same circle
        // no longer matches.
        if (game->circleIndex == circlesHit + 1) {
            if (game->circleIndex == 3) {
                if (catalogue) SetAxeOk(catalogue->AxeDone);
            } else {
                // An earlier miss may have left the fail clip in the slot.
                RestoreAxeOk();
            }
            StartRoutine(BreakManHole(circlesHit == 2));
        }
        if (game->hitGold) {
            if (catalogue) SetAxeOk(catalogue->AxeDone);
            // The gold test can hold for many frames; the flag lets the full break start once,
            // while QTEDone is tried each frame until finished is set.
            if (!brokeFull_) {
                brokeFull_ = true;
                StartRoutine(BreakManHoleFull());
            }
            QTEDone();
        }
        // Comparing the two counters handles each miss once: with 1 handled and 2 in the game,
        // this runs and makes them equal.
        if (game->incorrectHit && badHits < game->badHits) {
            if (catalogue) SetAxeOk(catalogue->AxeFail);
            if (engine::Animator* animator = anim.get()) animator->SetTrigger("Axe Hit");
            // From zero, the next good swing is the one that finds circleIndex at 1.
            circlesHit = 0;
            ++badHits;
        }
    }
    if (game->done && start && !game->incorrectHit &&
        game->circleIndex == static_cast<int>(game->unlockCircles.size()))
        QTEDone();
}

void AxeQTEPostAction::ShowPiece(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < manHoleBroken.size()) {
        if (engine::GameObject* piece = manHoleBroken[static_cast<std::size_t>(index)].get()) {
            piece->SetActive(true);
            return;
        }
    }
    engine::Log::Warning(gameObject().name, ": no broken manhole piece ", index, " of ", manHoleBroken.size(),
                         "; passed over");
}

engine::Routine AxeQTEPostAction::BreakManHole(bool done) {
    if (engine::Animator* animator = anim.get()) {
        if (done) animator->SetBool("AxeDone", true);
        else animator->SetTrigger("Axe Hit");
    }
    ++circlesHit;
    // The number is copied because a miss during the wait can set circlesHit back to 0, and the
    // wrong piece would show.
    const int piece = circlesHit;
    co_await engine::WaitSeconds(1);
    ShowPiece(piece);
    co_await engine::WaitSeconds(1);
    finished = done;
}

engine::Routine AxeQTEPostAction::BreakManHoleFull() {
    if (engine::Animator* animator = anim.get()) animator->SetBool("AxeDone", true);
    co_await engine::WaitSeconds(1);
    for (std::size_t i = 1; i < manHoleBroken.size(); ++i) ShowPiece(static_cast<int>(i));
    co_await engine::WaitSeconds(1);
    finished = true;
}

void AxeQTEPostAction::QTEDone() {
    if (!finished) return;
    // Clearing start first stops OnFrame from handling further hits, and keeps its closing check
    // from ending the event twice in one frame.
    start = false;
    if (engine::Animator* animator = anim.get()) {
        if (auto* hero = animator->gameObject().GetComponent<PlayerController>()) hero->StopQTE();
        animator->SetBool("Axe", false);
        animator->SetBool("AxeDone", false);
    }
    RestoreAxeOk();
}

void AxeQTEPostAction::Describe(engine::TypeBuilder<AxeQTEPostAction>& t) {
    using C = AxeQTEPostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("anim", &C::anim);
    t.Field("unlocking", &C::unlocking);
    t.Field("circlesHit", &C::circlesHit);
    t.Field("start", &C::start);
    t.Field("manHoleBroken", &C::manHoleBroken);
    t.Field("badHits", &C::badHits);
    t.Field("temp", &C::temp);
    t.Field("finished", &C::finished);
    t.Method("QTEDone", &C::QTEDone);
}

}  // namespace game
