/*
 * Runs a short corpse scare once and then removes everything that belongs to it. DoAction starts
 * CutScene, which stops the hero, plays both animations and a sound, waits, hides the corpse with
 * its two interactions and marks the step done. On a later load OnCreated hides the same three
 * objects without playing anything.
 */
#include "game/story/cabins/CorpseMovePostAction.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/InteractionController.h"
#include "game/player/PlayerController.h"
#include "game/story/cabins/ShowHide.h"
#include "game/story/common/CutsceneBracket.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void CorpseMovePostAction::OnCreated() {
    const bool done = CopyFlag(*this);
    if (!player) player = engine::FindFirst<PlayerController>();
    if (!done) return;
    ShowObjectOf(corpse, false);
    ShowObjectOf(corpseTrigger, false);
    ShowObjectOf(corpseTextInteraction, false);
    gameObject().SetActive(false);
}

void CorpseMovePostAction::DoAction() {
    // isActivated rules out a finished scare, playing_ one that is still in its two seconds.
    if (isActivated || playing_) return;
    StartRoutine(CutScene());
}

engine::Routine CorpseMovePostAction::CutScene() {
    playing_ = true;
    PlayerController* hero = player.get();
    if (hero) {
        hero->StopRun();
        hero->FullStop();
    }
    // The bracket neither holds the hero nor takes the camera here, which is why the hero is
    // stopped by hand just above.
    auto cutscene = CutsceneBracket::Begin(CutsceneOptions{.holdHero = false, .takeCamera = false});
    if (engine::Animator* body = corpse.get()) body->SetTrigger("Move");
    if (hero && hero->anim) hero->anim->SetTrigger("Crouch_Fear");
    if (auto* own = gameObject().GetComponent<engine::AudioSource>()) own->Play();
    co_await engine::WaitSeconds(2);
    ShowObjectOf(corpse, false);
    ShowObjectOf(corpseTrigger, false);
    // Marked after the wait, so a scare that is cut short is not recorded as done here.
    MarkDone(*this);
    cutscene.End();
    ShowObjectOf(corpseTextInteraction, false);
    playing_ = false;
    // Comes last because the routine runs on this very object, and nothing should be left to do
    // once it is inactive.
    gameObject().SetActive(false);
}

void CorpseMovePostAction::Describe(engine::TypeBuilder<CorpseMovePostAction>& t) {
    t.Base<PostInteractionEventBase>();
    t.Field("corpse", &CorpseMovePostAction::corpse);
    t.Field("corpseTrigger", &CorpseMovePostAction::corpseTrigger);
    t.Field("corpseTextInteraction", &CorpseMovePostAction::corpseTextInteraction);
    t.Field("player", &CorpseMovePostAction::player);
}

}  // namespace game
