/*
 * Drives two scripted scenes on this floor, each started from outside with a transform. The first
 * walks the hero and Diroz to the corpse, plays one dialogue, moves both to new places during a
 * fade and opens the second dialogue. The other swaps them for figures inside the syndicate's
 * group, plays its animation and loads the janitor room. The routines and OnFrame share player and
 * startPlayerMovement: a routine sets the walk going, OnFrame moves the hero each frame. If the
 * hero has already got up, OnCreated sets the floor to its later state instead.
 */
#include "game/story/ending/ZedidDirozCutscenesDialoguesAfterRovad.h"

#include "engine/anim/Animator.h"
#include "engine/assets/SceneSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/narrative/DialogueInteractionController.h"
#include "game/player/CameraController.h"
#include "game/player/NPCFollowController.h"
#include "game/player/PlayerController.h"
#include "game/services/FadingSystemSimple.h"
#include "game/story/common/FadeOutAndLoad.h"
#include "game/story/common/StoryWaits.h"

namespace game {

namespace {
// Flags the end of the game clears: Diroz follows, the after-fight walk,
// the janitor room.
constexpr int kDirozFollowsFlag = 24;
constexpr int kAfterFightWalkFlag = 81;
constexpr int kJanitorRoomFlag = 112;
}  // namespace

bool ZedidDirozCutscenesDialoguesAfterRovad::GotUp() const {
    return PostInteractionEventBase::ReadStep(zedidJanitorRoomGotUpStepIndex);
}

// On a visit after the hero got up, clears two story flags, makes him injured and unable to run,
// and shows the remains. The object switches itself off last, as there is no scripted scene left
// to play. The flags change in GameData only; nothing is saved here.
void ZedidDirozCutscenesDialoguesAfterRovad::OnCreated() {
    if (!GotUp()) return;
    GameData& data = *GameData::GetInstance();
    data.SetStepIndexToFalse(kAfterFightWalkFlag);
    data.SetStepIndexToFalse(kJanitorRoomFlag);
    if (PlayerController* hero = engine::FindFirst<PlayerController>()) {
        player = hero;
        hero->IsInjured = true;
        hero->movementRestriction = PlayerMovementRestrictions::noRun;
    }
    if (engine::GameObject* remains = sendikaFinal.get()) remains->SetActive(true);
    gameObject().SetActive(false);
}

void ZedidDirozCutscenesDialoguesAfterRovad::OnFrame() {
    if (!startPlayerMovement) return;
    if (PlayerController* hero = player.get()) hero->MovePlayerOnEvent();
}

void ZedidDirozCutscenesDialoguesAfterRovad::FirstCutsceneDialogueTowardsTheCorpse(engine::Transform* target) {
    if (GotUp()) return;
    if (!target) {
        engine::Log::Warning(gameObject().name, ": the walk to the corpse has no target");
        return;
    }
    // Wrapped in a Ref because the routine outlives this call and the target could be destroyed
    // while it waits.
    StartRoutine(WalkToTheCorpse(engine::Ref<engine::Transform>(target)));
}

engine::Routine ZedidDirozCutscenesDialoguesAfterRovad::WalkToTheCorpse(engine::Ref<engine::Transform> target) {
    co_await engine::NextFrame();
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
    player = engine::FindFirst<PlayerController>();
    diroz = NPCFollowController::FindInScene();
    co_await engine::WaitSeconds(1);

    PlayerController* hero = player.get();
    if (!hero) {
        engine::Log::Warning(gameObject().name, ": no hero to walk to the corpse");
        co_return;
    }
    // The walk only goes right, which is why arrival below is tested as x >= targetX. A hero who
    // starts beyond the mark passes that test at once.
    if (!hero->IsRightFace) hero->FlipPlayerFace();
    hero->RightMovePure();
    startPlayerMovement = true;
    hero->Run();
    // Read once, so the mark stays put even if the target moves later. A target that has gone by
    // now counts as x = 0.
    const float targetX = target ? target->position().x : 0;
    co_await WaitForCondition(
        [this, targetX] {
            // A hero who disappears also ends the wait, so the routine does not sit out the full
            // 30 s for nobody.
            const PlayerController* h = player.get();
            return !h || h->transform().position().x >= targetX;
        },
        kWalkLimitSeconds, "the hero at the corpse");

    // Cleared before the stop calls, or OnFrame would go on moving him in the next frame.
    startPlayerMovement = false;
    if (PlayerController* h = player.get()) {
        h->FullStop();
        h->PlayerStopFull();
    }
    co_await WaitForCondition(
        [this, targetX] {
            // Diroz counts as arrived a little short of the mark: with the target at x = 50 and a
            // threshold of 2, from 48 on.
            const NPCFollowController* d = diroz.get();
            return !d || d->transform().position().x >= targetX - d->distanceThresholdIdle;
        },
        kWalkLimitSeconds, "Diroz at the corpse");

    if (DialogueInteractionController* first = firstDialogue.get()) first->gameObject().SetActive(true);
    co_await WaitForDialogue(firstDialogue);
    co_await engine::WaitSeconds(1);

    if (FadingSystemSimple* fader = engine::FindFirst<FadingSystemSimple>()) fader->FadeOutFadeIn(2);
    // Following is switched off before he is placed, so that it cannot pull him away from his new
    // spot. The placing comes a second later, while the fade is under way.
    if (NPCFollowController* d = diroz.get()) d->SetEnabled(false);
    co_await engine::WaitSeconds(1);

    if (PlayerController* h = player.get(); h && zedidTargetSecond)
        h->transform().SetPosition(zedidTargetSecond->position());
    if (NPCFollowController* d = diroz.get(); d && dirozTargetSecond)
        d->transform().SetPosition(dirozTargetSecond->position());
    // He walked here facing right, so this turns him to the left for the second talk.
    if (PlayerController* h = player.get()) h->FlipPlayerFace();
    co_await engine::WaitSeconds(2);

    // Only opened, not waited for: the routine ends here, and the syndicate's scene needs its own
    // call to FinalCutscene.
    if (DialogueInteractionController* second = secondDialogue.get()) second->gameObject().SetActive(true);
}

void ZedidDirozCutscenesDialoguesAfterRovad::FinalCutscene(engine::Transform* syndicate) {
    if (!syndicate) {
        engine::Log::Warning(gameObject().name, ": the syndicate's cutscene has no group");
        return;
    }
    StartRoutine(Syndicate(engine::Ref<engine::Transform>(syndicate)));
}

engine::Routine ZedidDirozCutscenesDialoguesAfterRovad::Syndicate(engine::Ref<engine::Transform> syndicate) {
    engine::Ref<CameraController> camera = engine::FindFirst<CameraController>();
    if (CameraController* c = camera.get()) {
        // The controller is disabled before the camera is placed, so that it does not move it back
        // towards its target.
        c->Disable = true;
        if (const engine::Transform* at = finalCutsceneCamera.get()) c->transform().SetPosition(at->position());
    }
    co_await engine::WaitSeconds(1);

    if (!player) player = engine::FindFirst<PlayerController>();
    if (!diroz) diroz = NPCFollowController::FindInScene();
    if (engine::Transform* group = syndicate.get()) {
        // Child 2 is the hero's stand-in inside the group's animation,
        // child 1 the syndicate's men.
        engine::Transform* copy = group->GetChild(2);
        if (copy) copy->gameObject().SetActive(true);
        if (engine::Transform* men = group->GetChild(1)) men->gameObject().SetActive(true);
        if (PlayerController* hero = player.get()) hero->gameObject().SetActive(false);
        if (NPCFollowController* d = diroz.get()) d->gameObject().SetActive(false);
        if (PlayerController* stand = copy ? copy->gameObject().GetComponentInChildren<PlayerController>() : nullptr) {
            player = stand;
            if (CameraController* c = camera.get()) c->target = stand;
            // Done only after children 1 and 2 have been fetched, since a new parent and a new
            // sibling place can shift the group's child indexes.
            stand->transform().SetParent(group);
            stand->transform().SetAsLastSibling();
        } else {
            engine::Log::Warning(gameObject().name, ": the syndicate's group has no hero at child 2");
        }
        // Triggered last, so the animation starts with the swap complete.
        if (auto* anim = group->gameObject().GetComponent<engine::Animator>()) anim->SetTrigger("start");
    }
    // A fixed time that does not follow the animator, so a longer or shorter animation needs a new
    // constant. It also runs when the group has gone, and the hand-over still happens.
    co_await engine::WaitSeconds(kSyndicateSeconds);

    if (FadingSystemSimple* fader = engine::FindFirst<FadingSystemSimple>()) fader->FadeOut();
    co_await engine::WaitSeconds(2);

    GameData& data = *GameData::GetInstance();
    // This is the flag PoliceCarKeyPostAction sets when Diroz rides on. All three are cleared
    // before WriteHandOver so that the saved checkpoint no longer holds them.
    data.SetStepIndexToFalse(kDirozFollowsFlag);
    data.SetStepIndexToFalse(kAfterFightWalkFlag);
    data.SetStepIndexToFalse(kJanitorRoomFlag);
    const HandOver janitorRoom{kJanitorRoomScene, kJanitorRoomRespawnPoint, true, true};
    WriteHandOver(janitorRoom);
    engine::SceneManager::LoadScene(kJanitorRoomScene);
}

// Registers the authored values and the two entry points. The found characters and the walking
// switch are left out, being state of the running scene.
void ZedidDirozCutscenesDialoguesAfterRovad::Describe(engine::TypeBuilder<ZedidDirozCutscenesDialoguesAfterRovad>& t) {
    using S = ZedidDirozCutscenesDialoguesAfterRovad;
    t.Base<engine::Component>();
    t.Field("zedidJanitorRoomGotUpStepIndex", &S::zedidJanitorRoomGotUpStepIndex);
    t.Field("sendikaFinal", &S::sendikaFinal);
    t.Field("firstDialogue", &S::firstDialogue);
    t.Field("secondDialogue", &S::secondDialogue);
    t.Field("zedidTargetSecond", &S::zedidTargetSecond);
    t.Field("dirozTargetSecond", &S::dirozTargetSecond);
    t.Field("finalCutsceneCamera", &S::finalCutsceneCamera);
    t.Method("FirstCutsceneDialogueTowardsTheCorpse", &S::FirstCutsceneDialogueTowardsTheCorpse);
    t.Method("FinalCutscene", &S::FinalCutscene);
}

}  // namespace game
