/*
 * Plays the assembly of a bridge in two halves. Assemble runs the timed part and ends by
 * triggering the animation; BridgeAnimationFinished then closes the scene, and it also serves as
 * the restore when OnCreated finds the flag set. isActivated tells those two uses apart.
 */
#include "game/story/jungle/BridgePostAction.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "game/core/GameEventManager.h"
#include "game/story/common/StoryFlags.h"

namespace game {

namespace {
engine::Animator* AnimatorOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<engine::Animator>() : nullptr;
}
}  // namespace

void BridgePostAction::OnCreated() {
    // An animator assigned beforehand is kept. This comes before the restore, which needs anim to
    // switch it off.
    if (!anim) anim = gameObject().GetComponent<engine::Animator>();
    if (CopyFlag(*this)) BridgeAnimationFinished();
}

void BridgePostAction::DoAction() { StartRoutine(Assemble()); }

void BridgePostAction::LightsOn() {
    for (const auto& light : bridgeLights)
        if (engine::Light2D* l = light.get()) l->SetEnabled(true);
}

engine::Routine BridgePostAction::Assemble() {
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
    GameEventManager::OnCinematicOn();
    if (engine::Animator* a = AnimatorOf(lever)) a->SetTrigger("Lever");
    co_await engine::WaitSeconds(kLeverSeconds);
    // Taken just before its object is switched off, and kept in the field because
    // BridgeAnimationFinished has to switch it on again.
    main = engine::Camera::Main();
    if (engine::Camera* m = main.get()) m->gameObject().SetActive(false);
    if (engine::Camera* c = cinematicCam.get()) c->gameObject().SetActive(true);
    co_await engine::WaitSeconds(kCameraSeconds);
    LightsOn();
    co_await engine::WaitSeconds(kLightsSeconds);
    // The routine ends here with the canvas still off and the cinematic camera on;
    // BridgeAnimationFinished gives both back.
    if (engine::Animator* a = anim.get()) a->SetTrigger("Assemble");
}

void BridgePostAction::BridgeAnimationFinished() {
    for (const auto& object : deactivations)
        if (engine::GameObject* o = object.get()) o->SetActive(false);
    // True on a restore, where no animation has played and the final look must be set by hand.
    // False after a live run, where the sides already stand and the canvas and camera need
    // returning.
    if (isActivated) {
        // Switched off before the sides are placed, so that the animator does not overwrite their
        // positions.
        if (engine::Animator* a = anim.get()) a->SetEnabled(false);
        if (engine::Transform* left = leftSide.get()) left->SetLocalPosition(leftSidePos);
        if (engine::Transform* right = rightSide.get()) right->SetLocalPosition(rightSidePos);
        LightsOn();
        if (engine::Animator* a = AnimatorOf(lever)) a->SetBool("Opened", true);
    } else {
        MarkDone(*this);
        GameEventManager::OnCommonCanvasEnable();
        GameEventManager::OnCinematicOff();
        GameEventManager::OnIsOffCanvas();
        if (engine::Camera* c = cinematicCam.get()) c->gameObject().SetActive(false);
        if (engine::Camera* m = main.get()) m->gameObject().SetActive(true);
    }
    SetEnabled(false);
}

void BridgePostAction::Describe(engine::TypeBuilder<BridgePostAction>& t) {
    using S = BridgePostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("deactivations", &S::deactivations);
    t.Field("lever", &S::lever);
    t.Field("leftSide", &S::leftSide);
    t.Field("rightSide", &S::rightSide);
    t.Field("leftSidePos", &S::leftSidePos);
    t.Field("rightSidePos", &S::rightSidePos);
    t.Field("cinematicCam", &S::cinematicCam);
    t.Field("bridgeLights", &S::bridgeLights);
    t.Field("main", &S::main);
    t.Field("anim", &S::anim);
    t.Method("BridgeAnimationFinished", &S::BridgeAnimationFinished);
}

}  // namespace game
