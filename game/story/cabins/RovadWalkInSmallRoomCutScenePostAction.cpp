/*
 * Stages a short scene: a shot, a two-second pause, then a figure walking along x to a set point
 * while the door out is still to be shown. DoAction checks where the hero stands and faces before
 * it starts the routine, and a refused entry changes no state, so a later one can still succeed.
 * The routine marks the step after the walk, and OnCreated restores the same end state.
 */
#include "game/story/cabins/RovadWalkInSmallRoomCutScenePostAction.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/InteractionController.h"
#include "game/player/PlayerController.h"
#include "game/story/cabins/ShowHide.h"
#include "game/story/common/CutsceneBracket.h"
#include "game/story/common/MoveTowards.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void RovadWalkInSmallRoomCutScenePostAction::OnCreated() {
    const bool done = CopyFlag(*this);
    // Done before the early return and only when the link is empty, so a hero linked beforehand is
    // kept.
    if (!player) player = engine::FindFirst<PlayerController>();
    if (!done) return;
    ShowObjectOf(loadLevel, true);
    ShowObjectOf(rovad, false);
    ShowObjectOf(rovadWalkTrigger, false);
    gameObject().SetActive(false);
}

void RovadWalkInSmallRoomCutScenePostAction::DoAction() {
    if (isActivated || playing_) return;
    const PlayerController* hero = player.get();
    const InteractionController* zone = rovadWalkTrigger.get();
    if (!hero || !zone) return;
    // Seen from the other side, or with his back to the room, the walk
    // would happen behind him: it waits for the next entry.
    if (hero->transform().position().x >= zone->transform().position().x || !hero->IsRightFace) return;
    // Reached, for example, with the hero at x = 4, the trigger at x = 5 and IsRightFace set. At
    // exactly x = 5 the test above already turns him away.
    StartRoutine(CutScene());
}

engine::Routine RovadWalkInSmallRoomCutScenePostAction::CutScene() {
    playing_ = true;
    if (PlayerController* hero = player.get()) {
        hero->StopRun();
        hero->FullStop();
    }
    // This is the source on the script's own object, separate from rovadJumpScare; without one the
    // shot is silent and the rest goes on.
    auto* own = gameObject().GetComponent<engine::AudioSource>();
    if (own) {
        own->clip = gunShotClip;
        own->Play();
    }
    auto cutscene = CutsceneBracket::Begin(CutsceneOptions{.holdHero = false, .takeCamera = false});
    co_await engine::WaitSeconds(2);

    if (engine::Animator* walker = rovad.get()) {
        walker->gameObject().SetActive(true);
        walker->SetBool("Walk2", true);
    }
    if (own) own->clip = rovadJumpScareClip;
    // This isn't awaited, so the walk begins at once and the sound comes in about half a second
    // into it.
    if (engine::AudioSource* scare = rovadJumpScare.get()) scare->PlayDelayed(0.5f);
    // By scaled time to the destination on either side of him, so that
    // the walk takes as long at any frame rate and always arrives.
    if (engine::Animator* walker = rovad.get())
        co_await MoveAxisTowards(engine::Ref<engine::Transform>(&walker->transform()), Axis::X, rovadDestination,
                                 kWalkSpeed);

    // Reached when the walk is over: at 0.6 units per second, 3 units take 5 seconds. Without a
    // rovad link it follows right after the two-second wait.
    cutscene.End();
    // Up to here only playing_ has kept another entry from starting a second walk.
    MarkDone(*this);
    ShowObjectOf(rovadWalkTrigger, false);
    ShowObjectOf(rovad, false);
    ShowObjectOf(loadLevel, true);
    playing_ = false;
    gameObject().SetActive(false);
}

void RovadWalkInSmallRoomCutScenePostAction::Describe(engine::TypeBuilder<RovadWalkInSmallRoomCutScenePostAction>& t) {
    t.Base<PostInteractionEventBase>();
    t.Field("rovad", &RovadWalkInSmallRoomCutScenePostAction::rovad);
    t.Field("rovadDestination", &RovadWalkInSmallRoomCutScenePostAction::rovadDestination);
    t.Field("rovadWalkTrigger", &RovadWalkInSmallRoomCutScenePostAction::rovadWalkTrigger);
    t.Field("loadLevel", &RovadWalkInSmallRoomCutScenePostAction::loadLevel);
    t.Field("rovadJumpScare", &RovadWalkInSmallRoomCutScenePostAction::rovadJumpScare);
    t.Field("gunShotClip", &RovadWalkInSmallRoomCutScenePostAction::gunShotClip);
    t.Field("rovadJumpScareClip", &RovadWalkInSmallRoomCutScenePostAction::rovadJumpScareClip);
    t.Field("player", &RovadWalkInSmallRoomCutScenePostAction::player);
}

}  // namespace game
