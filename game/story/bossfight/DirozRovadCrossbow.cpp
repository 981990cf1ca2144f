/*
 * Plays two timed cutscenes in which Diroz shoots Rovad while the fight stands frozen. Both entry
 * points go through Start, which refuses a second cutscene while running_ is set, and both
 * routines open with Freeze and close with Finish. Between these they move the camera, place the
 * hero and Rovad, and play graph states, with waits setting the pace. Shooting puts Rovad back on
 * the floor and gives him the hero as target again, while LastMoment switches his controller and
 * the decisions off. The routines share camera_, found in Freeze, and rovadPosition, taken in
 * OnCreated.
 */
#include "game/story/bossfight/DirozRovadCrossbow.h"

#include "engine/anim/Animator.h"
#include "engine/core/Device.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/combat/RovadBossFightDecision.h"
#include "game/combat/RovadControllerBossFight.h"
#include "game/core/GameEventManager.h"
#include "game/player/CameraController.h"
#include "game/player/PlayerController.h"
#include "game/services/FadingSystemSimple.h"

namespace game {

// The spot is taken once, at creation, so Rovad's later movement in the fight does not shift it.
// With Rovad at (4, 1, 0) and the hit camera at x 2 it becomes (2, 1, 0); without a hit camera his
// own x stays.
void DirozRovadCrossbow::OnCreated() {
    if (rovadController) rovadPosition = rovadController->transform().position();
    else warnings_.Warn("rovad", "DirozRovadCrossbow on ", gameObject().name, ": no rovadController to shoot");
    if (rovadHitCamera) rovadPosition.x = rovadHitCamera->position().x;
}

// Gives the length of the wait that follows her shot: a speed of 2 gives 7 / 2 = 3.5 s. The check
// keeps zero out of the division and keeps a negative speed from giving a negative wait.
float DirozRovadCrossbow::ShotSeconds() {
    if (dirozShootingSpeed > 0) return kShotSeconds / dirozShootingSpeed;
    warnings_.Warn("speed", "DirozRovadCrossbow on ", gameObject().name, ": dirozShootingSpeed ", dirozShootingSpeed,
                   " is not above 0; her shot plays at 1");
    return kShotSeconds;
}

void DirozRovadCrossbow::OnFrame() {
    // A developer's shortcut into the cutscene; a player never has it.
    if (engine::Device::IsDeveloper() && engine::Input::KeyPressed(engine::Key::R)) CrossbowShooting();
}

// Lowers the mark that Finish would otherwise lower, so a cutscene cut short by disabling does not
// make Start refuse later ones.
void DirozRovadCrossbow::OnDisable() { running_ = false; }

void DirozRovadCrossbow::CrossbowShooting() { Start(false); }

void DirozRovadCrossbow::CrossbowLastMoment() { Start(true); }

void DirozRovadCrossbow::Start(bool last) {
    if (running_) {
        warnings_.Warn("running", "DirozRovadCrossbow on ", gameObject().name,
                       ": a crossbow cutscene runs already; another is not started over it");
        return;
    }
    StartRoutine(last ? LastMoment() : Shooting());
}

void DirozRovadCrossbow::Freeze(bool last) {
    running_ = true;
    // Cleared at the start because scripts wait on it; a true left from the first cutscene would
    // let them pass before the second has ended.
    isDone = false;
    RovadBossFightDecision* decision = rovadDecision.get();
    if (!decision)
        warnings_.Warn("decision", "DirozRovadCrossbow on ", gameObject().name, ": no rovadDecision to freeze");
    if (decision) {
        engine::GameObject* dirora = decision->dirora.get();
        // Only a Dirora active in the hierarchy is sent away, and only then is further spawning
        // turned off. The hold on the decisions is raised for the last cutscene alone.
        if (dirora && dirora->activeInHierarchy()) {
            if (last) decision->hold = true;
            decision->RemoveDirora();
            decision->canSpawnDirora = false;
        }
    }
    GameEventManager::OnIsOnCanvas();
    camera_ = engine::FindFirst<CameraController>();
    // The follow script has to be off before CameraTo moves the same object, or it could pull the
    // camera back to its own target.
    if (CameraController* c = camera_.get()) c->Disable = true;
    else warnings_.Warn("camera", "DirozRovadCrossbow on ", gameObject().name, ": no follow camera to take");
    if (decision) decision->next = false;
    // The old isOnEvent must be read before it is overwritten. If something else already held
    // Rovad, heldRovad_ becomes false and Shooting leaves that hold in place at its end.
    if (RovadControllerBossFight* r = rovadController.get()) {
        // The fight's watchdog leaves a held Rovad alone.
        heldRovad_ = !r->isOnEvent;
        r->isOnEvent = true;
        r->StopMove();
        r->Stop();
    }
    if (decision) decision->FreezeDecisions();
    if (PlayerController* hero = playerController.get()) {
        hero->PlayerStopFull();
        hero->FullStop();
    } else {
        warnings_.Warn("hero", "DirozRovadCrossbow on ", gameObject().name, ": no playerController to stop");
    }
    // Both routines wait 1 s after this, half of kFadeSeconds, before they move anyone or cut the
    // camera.
    Fade();
}

void DirozRovadCrossbow::Fade() {
    if (FadingSystemSimple* fader = engine::FindFirst<FadingSystemSimple>()) fader->FadeOutFadeIn(kFadeSeconds);
    else warnings_.Warn("fader", "DirozRovadCrossbow on ", gameObject().name, ": no scene fader");
}

void DirozRovadCrossbow::CameraTo(const engine::Ref<engine::Transform>& where, float size, const char* which) {
    // If either the camera or the mark is missing, position and zoom both stay, so the view never
    // gets the zoom of a place it did not reach.
    CameraController* c = camera_.get();
    if (!c || !where) {
        warnings_.Warn(which, "DirozRovadCrossbow on ", gameObject().name, ": no camera or no ", which,
                       "; the camera stays where it is");
        return;
    }
    c->transform().SetPosition(where->position());
    if (engine::Camera* view = c->gameObject().GetComponent<engine::Camera>()) view->orthographicSize = size;
}

void DirozRovadCrossbow::PutRovad(const engine::Vector3& at) {
    if (RovadControllerBossFight* r = rovadController.get()) r->transform().SetPosition(at);
}

void DirozRovadCrossbow::TargetRovadAt(engine::Transform* target) {
    if (RovadControllerBossFight* r = rovadController.get()) r->target = target;
}

void DirozRovadCrossbow::Play(const engine::Ref<engine::Animator>& graph, const std::string& state,
                              const char* whose) {
    if (engine::Animator* a = graph.get()) a->Play(state);
    else warnings_.Warn(whose, "DirozRovadCrossbow on ", gameObject().name, ": no ", whose, " to play ", state);
}

void DirozRovadCrossbow::RovadToBeShot() {
    // A missing dummy leaves the old target in place rather than setting a null one. Rovad is
    // moved to his spot in both cases.
    if (!dummyTarget)
        warnings_.Warn("dummy", "DirozRovadCrossbow on ", gameObject().name, ": no dummyTarget; Rovad keeps his target");
    else TargetRovadAt(dummyTarget.get());
    PutRovad(rovadPosition);
}

// isDone is set and the camera freed before the modal state is lowered, so whoever reacts to that
// finds the cutscene already closed.
void DirozRovadCrossbow::Finish() {
    FreeCamera();
    isDone = true;
    running_ = false;
    GameEventManager::OnIsOffCanvas();
}

void DirozRovadCrossbow::HeroToCentre() {
    if (PlayerController* hero = playerController.get()) {
        // Only x and z are zeroed; his height is kept. From (6, -2, 1) he goes to (0, -2, 0).
        engine::Vector3 p = hero->transform().position();
        p.x = 0;
        p.z = 0;
        hero->transform().SetPosition(p);
    }
}

void DirozRovadCrossbow::ShowElement(const std::vector<engine::Ref<engine::GameObject>>& list, std::size_t index,
                                     bool shown, const char* listName) {
    // The index is checked first, so a short or empty list ends in a warning instead of a read
    // past its end. The warning's key joins name and index, as in headSprites2, which keeps
    // missing elements apart.
    if (index < list.size() && list[index]) {
        list[index]->SetActive(shown);
        return;
    }
    warnings_.Warn(std::string(listName) + std::to_string(index), "DirozRovadCrossbow on ", gameObject().name,
                   ": the decision's ", listName, " has no element ", index);
}

void DirozRovadCrossbow::FreeCamera() {
    if (CameraController* c = camera_.get()) c->Disable = false;
}

engine::Routine DirozRovadCrossbow::Shooting() {
    Freeze(false);
    co_await engine::WaitSeconds(1);

    HeroToCentre();
    if (dirozAnim) dirozAnim->gameObject().SetActive(true);
    CameraTo(dirozShootingCamera, cameraZoomDirozShoot, "dirozShootingCamera");
    // Rovad's look changes while the camera stands at Diroz's mark. Head element 1 gives way to
    // element 2, so both lists need at least three elements.
    if (RovadBossFightDecision* d = rovadDecision.get()) {
        ShowElement(d->headSprites, 1, false, "headSprites");
        ShowElement(d->headSprites, 2, true, "headSprites");
        ShowElement(d->bodyBloodSprite, 2, true, "bodyBloodSprite");
    }
    co_await engine::WaitSeconds(1);

    RovadToBeShot();
    Play(dirozAnim, dirozCrossbowShoot, "dirozAnim");
    co_await engine::WaitSeconds(ShotSeconds());

    CameraTo(rovadHitCamera, cameraZoomRovadHit, "rovadHitCamera");
    Play(rovadAnim, rovadCrossbowHit, "rovadAnim");
    co_await engine::WaitSeconds(kHitSeconds);

    Fade();
    co_await engine::WaitSeconds(1);

    // Rovad keeps his x, drops to the height of downLevel and gets z 0: from (2, 3, 1) with
    // downLevel at y -1 he lands at (2, -1, 0). Without a downLevel he keeps his height.
    if (RovadControllerBossFight* r = rovadController.get()) {
        const float floorY = rovadDecision && rovadDecision->downLevel ? rovadDecision->downLevel->position().y
                                                                       : r->transform().position().y;
        PutRovad({r->transform().position().x, floorY, 0});
        if (heldRovad_) r->isOnEvent = false;
    }
    Play(rovadAnim, "Idle", "rovadAnim");
    // Undoes the dummy target set by RovadToBeShot; with no hero the target becomes null.
    TargetRovadAt(playerController ? &playerController->transform() : nullptr);
    Finish();
}

// At a speed of 1 this takes 11 s and one frame: 1 + 1 + 7 + 1 + 1. Unlike Shooting, it leaves the
// sprites alone and does not put Rovad back on the floor.
engine::Routine DirozRovadCrossbow::LastMoment() {
    Freeze(true);
    co_await engine::WaitSeconds(1);

    if (dirozAnim) dirozAnim->gameObject().SetActive(true);
    CameraTo(dirozShootingCamera, cameraZoomDirozShoot, "dirozShootingCamera");
    co_await engine::WaitSeconds(1);

    RovadToBeShot();
    HeroToCentre();
    Play(dirozAnim, dirozCrossbowShootiFinal, "dirozAnim");
    co_await engine::WaitSeconds(ShotSeconds());

    CameraTo(rovadHitCamera, cameraZoomRovadHit, "rovadHitCamera");
    Play(rovadAnim, rovadCrossbowHitFinal, "rovadAnim");
    co_await engine::WaitSeconds(kFinalHitSeconds);

    Fade();
    co_await engine::WaitSeconds(1);

    FreeCamera();
    TargetRovadAt(playerController ? &playerController->transform() : nullptr);
    // The fight is over: its decisions and Rovad's body stay off for good.
    if (RovadBossFightDecision* d = rovadDecision.get()) d->SetEnabled(false);
    co_await engine::NextFrame();

    // isOnEvent is left raised here, whatever heldRovad_ says, since Rovad does not return to the
    // fight.
    if (RovadControllerBossFight* r = rovadController.get()) r->SetEnabled(false);
    // The idle state is played through the animator, so it still starts although his controller
    // has just been disabled.
    Play(rovadAnim, "Rovad_Last moment_Idle", "rovadAnim");
    Finish();
}

void DirozRovadCrossbow::Describe(engine::TypeBuilder<DirozRovadCrossbow>& t) {
    using C = DirozRovadCrossbow;
    t.Base<engine::Component>();
    t.Field("rovadCrossbowHit", &C::rovadCrossbowHit);
    t.Field("rovadCrossbowHitFinal", &C::rovadCrossbowHitFinal);
    t.Field("dirozCrossbowShoot", &C::dirozCrossbowShoot);
    t.Field("dirozCrossbowShootiFinal", &C::dirozCrossbowShootiFinal);
    t.Field("rovadAnim", &C::rovadAnim);
    t.Field("dirozAnim", &C::dirozAnim);
    t.Field("playerController", &C::playerController);
    t.Field("rovadController", &C::rovadController);
    t.Field("rovadDecision", &C::rovadDecision);
    t.Field("dirozShootingCamera", &C::dirozShootingCamera);
    t.Field("rovadHitCamera", &C::rovadHitCamera);
    t.Field("cameraZoomDirozShoot", &C::cameraZoomDirozShoot);
    t.Field("cameraZoomRovadHit", &C::cameraZoomRovadHit);
    t.Field("dirozShootingSpeed", &C::dirozShootingSpeed);
    t.Field("rovadScale", &C::rovadScale);
    t.Field("dummyTarget", &C::dummyTarget);
    t.Field("isDone", &C::isDone);
    t.Method("CrossbowShooting", &C::CrossbowShooting);
    t.Method("CrossbowLastMoment", &C::CrossbowLastMoment);
}

}  // namespace game
