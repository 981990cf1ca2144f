/*
 * Starts the stealth hunt and rebuilds it after a load. DoAction makes the immediate changes and
 * then starts Hunt, a coroutine that spends five seconds showing the hunters before it gives the
 * hero back, marks the flag and saves. OnCreated works out from the own flag and the end flag
 * whether a hunt is on, and sets the same actors, colliders and threat without the camera work. A
 * change to what Hunt leaves behind therefore needs its match in OnCreated.
 */
#include "game/story/jungle/RovadSecondTriggerPostAction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/combat/RovadController.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/narrative/DialogueInteractionController.h"
#include "game/player/CameraController.h"
#include "game/player/InteractionController.h"
#include "game/player/PlayerController.h"
#include "game/story/common/StoryFlags.h"
#include "game/story/jungle/RovadViriziCutscenePostAction.h"

namespace game {

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}
}  // namespace

// The two colliders get opposite values, so a hero who has both keeps exactly one enabled. A
// missing hero or collider is skipped.
void RovadSecondTriggerPostAction::HuntedColliders(bool hunted) {
    PlayerController* hero = zedid.get();
    if (!hero) return;
    if (auto* capsule = hero->gameObject().GetComponent<engine::CapsuleCollider>()) capsule->SetEnabled(hunted);
    if (auto* box = hero->gameObject().GetComponent<engine::BoxCollider>()) box->SetEnabled(!hunted);
}

void RovadSecondTriggerPostAction::OnCreated() {
    // Comes first because the hunting state below is worked out from isActivated.
    CopyFlag(*this);
    hasStealthFinished = ReadStep(rovadStealthStepIndex);
    // Before the trigger the flags are false and false: no hunt, and the factory trigger shows.
    // During the hunt they are true and false: the Rovads show and the trigger is hidden. After it
    // they are true and true: both the Rovads and the trigger are hidden.
    const bool hunting = isActivated && !hasStealthFinished;
    if (InteractionController* trigger = nearFactoryTrigger.get()) trigger->gameObject().SetActive(!isActivated);
    Show(rovadStealth, hunting);
    Show(rovadStealth2, hunting);
    Show(newRovad, hunting);
    if (!zedid) zedid = engine::FindFirst<PlayerController>();
    if (!cam) cam = engine::FindFirst<CameraController>();
    HuntedColliders(hunting);
    // The threat is only raised here. Without a hunt isThreatened keeps the value it has.
    if (PlayerController* hero = zedid.get(); hero && hunting) hero->isThreatened = true;
}

void RovadSecondTriggerPostAction::DoAction() {
    if (isActivated) return;
    // The earlier cutscene is marked done too, so that its OnCreated takes the finished branch on
    // the next load and does not replay the chase.
    if (RovadViriziCutscenePostAction* cutscene = rovadViriziCutscenePostAction.get()) MarkDone(*cutscene);
    // Set before Hunt begins, so the new point is in place when Hunt saves the game.
    GameData::GetInstance()->RespawnPoint = respawnPointIndex;
    Show(rovadTeleports, false);
    // The chase's Rovad, when he is still about, gives way to the hunt's.
    if (RovadController* other = engine::FindFirst<RovadController>(); other && &other->gameObject() != newRovad.get())
        engine::Destroy(&other->gameObject());
    Show(newRovad, true);
    StartRoutine(Hunt());
}

engine::Routine RovadSecondTriggerPostAction::Hunt() {
    if (!zedid) zedid = engine::FindFirst<PlayerController>();
    if (!cam) cam = engine::FindFirst<CameraController>();
    if (PlayerController* hero = zedid.get()) {
        hero->PlayerStopFull();
        hero->SetEnabled(false);
    }
    // The follow controller is off while the camera is placed by hand, so that the two do not both
    // move it.
    if (CameraController* follow = cam.get()) follow->SetEnabled(false);
    engine::Ref<engine::Camera> main = engine::Camera::Main();
    // The camera named by the follow controller is preferred to the main one, which serves when
    // none is named.
    if (CameraController* follow = cam.get(); follow && follow->cam) main = follow->cam;
    // Remembered for the way back. The 0 stands only for a missing camera, and then neither write
    // below happens.
    const float size = main ? main->orthographicSize : 0;
    Show(rovadStealth, true);
    Show(rovadStealth2, true);
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
    co_await engine::WaitSeconds(2);

    if (engine::Camera* c = main.get()) {
        c->orthographicSize = kShowCameraSize;
        if (engine::Transform* at = camTransform.get()) {
            engine::Vector3 p = at->position();
            // Only x and y come from camTransform; the camera keeps its own depth. With the camera
            // at z -10 and the mark at (40, 5, 0), it goes to (40, 5, -10).
            p.z = c->transform().position().z;
            c->transform().SetPosition(p);
        }
    }
    co_await engine::WaitSeconds(2);

    // Only the size is put back here; the position is left to the follow controller, enabled again
    // on the next line.
    if (engine::Camera* c = main.get()) c->orthographicSize = size;
    if (CameraController* follow = cam.get()) follow->SetEnabled(true);
    co_await engine::WaitSeconds(1);

    HuntedColliders(true);
    if (PlayerController* hero = zedid.get()) {
        hero->SetEnabled(true);
        // As a load during the hunt makes him: a hunt reached from a save
        // made after the chase would otherwise find him unthreatened.
        hero->isThreatened = true;
    }
    // Marked before SaveGame, so that a load from this save finds the flag set and OnCreated arms
    // the hunt again.
    MarkDone(*this);
    DoAction2();
    GameData::SaveGame();
    if (DialogueInteractionController* talk = dialogue.get()) talk->gameObject().SetActive(true);
}

// It only hides things, so calling it again, here or through its registration in Describe, changes
// nothing more.
void RovadSecondTriggerPostAction::DoAction2() {
    Show(rovadTeleports, false);
    if (InteractionController* trigger = nearFactoryTrigger.get()) trigger->gameObject().SetActive(false);
}

void RovadSecondTriggerPostAction::Describe(engine::TypeBuilder<RovadSecondTriggerPostAction>& t) {
    using S = RovadSecondTriggerPostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("rovadTeleports", &S::rovadTeleports);
    t.Field("newRovad", &S::newRovad);
    t.Field("rovadStealth", &S::rovadStealth);
    t.Field("rovadStealth2", &S::rovadStealth2);
    t.Field("newRovadTransform", &S::newRovadTransform);
    t.Field("camTransform", &S::camTransform);
    t.Field("rovadViriziCutscenePostAction", &S::rovadViriziCutscenePostAction);
    t.Field("nearFactoryTrigger", &S::nearFactoryTrigger);
    t.Field("dialogue", &S::dialogue);
    t.Field("respawnPointIndex", &S::respawnPointIndex);
    t.Field("rovadStealthStepIndex", &S::rovadStealthStepIndex);
    t.Field("hasStealthFinished", &S::hasStealthFinished);
    t.Field("zedid", &S::zedid);
    t.Field("cam", &S::cam);
    t.Method("DoAction2", &S::DoAction2);
}

}  // namespace game
