/*
 * Gives the first sight of the corpse a one-second beat, once. DoAction claims the step in memory
 * and starts SeeCorpse, which plays the sound, idles the hero, waits and then saves the step. On a
 * later load the saved flag makes OnCreated hide the trigger and this object.
 */
#include "game/story/cabins/FirstTimeSeeCorpsePostAction.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameData.h"
#include "game/player/InteractionController.h"
#include "game/player/PlayerController.h"
#include "game/story/cabins/ShowHide.h"
#include "game/story/common/CutsceneBracket.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void FirstTimeSeeCorpsePostAction::OnCreated() {
    if (!CopyFlag(*this)) return;
    ShowObjectOf(triggerInteraction, false);
    gameObject().SetActive(false);
}

void FirstTimeSeeCorpsePostAction::DoAction() {
    if (isActivated) return;
    // Set before the routine starts, so walking into the zone again during the pause does not play
    // it twice.
    isActivated = true;
    StartRoutine(SeeCorpse());
}

engine::Routine FirstTimeSeeCorpsePostAction::SeeCorpse() {
    auto cutscene = CutsceneBracket::Begin(CutsceneOptions{.holdHero = false, .takeCamera = false});
    if (engine::AudioSource* sting = sfx.get()) sting->Play();
    PlayerController* hero = engine::FindFirst<PlayerController>();
    if (hero) hero->Idle();
    co_await engine::WaitSeconds(1);
    // The animator is switched on after the pause whatever state it was left in, so the hero is
    // not stuck in a still pose.
    if (hero && hero->anim) hero->anim->SetEnabled(true);
    cutscene.End();
    // Saved only after the bracket has ended; until then the step counts as done in memory alone.
    GameData::GetInstance()->SaveStepIndex(stepIndex);
}

void FirstTimeSeeCorpsePostAction::Describe(engine::TypeBuilder<FirstTimeSeeCorpsePostAction>& t) {
    t.Base<PostInteractionEventBase>();
    t.Field("triggerInteraction", &FirstTimeSeeCorpsePostAction::triggerInteraction);
    t.Field("currentFace", &FirstTimeSeeCorpsePostAction::currentFace);
    t.Field("currentHurt", &FirstTimeSeeCorpsePostAction::currentHurt);
    t.Field("angryFace", &FirstTimeSeeCorpsePostAction::angryFace);
    t.Field("sfx", &FirstTimeSeeCorpsePostAction::sfx);
}

}  // namespace game
