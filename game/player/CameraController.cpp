/*
 * Keeps the camera on the hero, or on the played companion when isForNPC is set. OnCreated finds
 * the target and places the camera on it without damping; after that OnAfterFrame eases towards
 * the target position each frame unless Disable is set. Both ways get their goal from
 * TargetPositionFor, which applies the facing offset and keeps the view between the ends held by
 * CameraBoundaries. For the hero, Zoom then eases the view size according to his walking or
 * running status.
 */
#include "game/player/CameraController.h"

#include "engine/assets/SceneSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/core/GameData.h"
#include "game/player/CameraBoundaries.h"
#include "game/player/IPlayableCompanion.h"
#include "game/player/PlayerController.h"
#include "game/services/CameraShake.h"

namespace game {

void CameraController::OnCreated() {
    // The shake component is added only when missing, so an authored one is kept.
    if (!gameObject().GetComponent<CameraShake>()) gameObject().AddComponent<CameraShake>();
    cam = gameObject().GetComponent<engine::Camera>();
    // The size the camera has at creation becomes the base of every zoom size, replacing whatever
    // DeafultSize held.
    if (engine::Camera* c = cam.get()) DeafultSize = c->orthographicSize;
    // An authored target is kept; the search runs only when target is empty.
    if (!target) {
        if (!isForNPC) target = engine::FindFirst<PlayerController>();
        else if (auto* found = dynamic_cast<engine::Component*>(engine::FindFirst<IPlayableCompanion>())) NPCTarget = found;
    }
    // With followY set, the z of -10 puts the camera 10 units from its target along z. Only
    // offset.x changes later, with the facing.
    offset = engine::Vector3{offsetFromTarget.x, offsetFromTarget.y, -10};
    engine::Vector3 at;
    bool right = true;
    if (isForNPC ? CompanionTarget(at, right) : HeroTarget(at, right)) {
        transform().SetPosition(TargetPositionFor(at, right));
        if (isForNPC) CameraFollowUnDampedNPC();
        else CameraFollowUnDamped();
    }
    // This has to follow the placement above, which would otherwise overwrite the height. With
    // followY clear the raised y then stays, because TargetPositionFor reuses the camera's own y.
    if (engine::SceneManager::GetActiveScene().name == kRaisedStartScene && GameData::GetInstance()->RespawnPoint > 0) {
        engine::Vector3 p = transform().position();
        p.y = kRaisedStartY;
        transform().SetPosition(p);
    }
}

bool CameraController::HeroTarget(engine::Vector3& at, bool& facingRight) const {
    const PlayerController* hero = target.get();
    if (!hero) return false;
    at = hero->transform().position();
    facingRight = hero->IsRightFace;
    return true;
}

// NPCTarget is held as a plain component, so the cast checks that it really is a companion. On
// false the caller's position and facing are left unchanged.
bool CameraController::CompanionTarget(engine::Vector3& at, bool& facingRight) const {
    engine::Component* npc = NPCTarget.get();
    auto* companion = dynamic_cast<IPlayableCompanion*>(npc);
    if (!companion) return false;
    at = npc->transform().position();
    facingRight = !companion->FacesLeft();
    return true;
}

// The lookup repeats until a boundaries component is found, so one added after the camera is still
// picked up.
CameraBoundaries* CameraController::Boundaries() {
    if (!boundaries_) boundaries_ = gameObject().GetComponent<CameraBoundaries>();
    return boundaries_.get();
}

// Half the width of the view in world units: a size of 5 at an aspect of 1.6 gives 8. It is
// measured on the main camera, and is 0 when there is none.
float CameraController::GetCameraMinMaxWidth() const {
    const engine::Camera* main = engine::Camera::Main();
    return main ? main->orthographicSize * main->aspect() : 0.0f;
}

// Besides returning the goal this stores it in targetPos and updates offset. With
// offsetFromTarget.x at 2, a target at x 10 gives 12 facing right and 8 facing left. If the right
// end is at 15 and the half width is 8, then 12 + 8 = 20 passes it and the goal becomes 15 - 8 =
// 7, which puts the view's right edge exactly on the end.
engine::Vector3 CameraController::TargetPositionFor(const engine::Vector3& at, bool facingRight) {
    offset.x = facingRight ? offsetFromTarget.x : -offsetFromTarget.x;
    const engine::Vector3 own = transform().position();
    // Without followY only x follows; y and z stay as the camera has them.
    targetPos = followY ? at + offset : engine::Vector3{at.x + offset.x, own.y, own.z};
    if (CameraBoundaries* ends = Boundaries()) {
        const float w = GetCameraMinMaxWidth();
        engine::GameObject* right = ends->RightEnd.get();
        engine::GameObject* left = ends->LeftEnd.get();
        // The right end first: in a level narrower than the view it wins.
        if (right && targetPos.x + w > right->transform().position().x)
            targetPos.x = right->transform().position().x - w;
        else if (left && targetPos.x - w < left->transform().position().x)
            targetPos.x = left->transform().position().x + w;
    }
    return targetPos;
}

void CameraController::CameraFollowUnDamped() {
    engine::Vector3 at;
    bool right = true;
    if (HeroTarget(at, right)) transform().SetPosition(TargetPositionFor(at, right));
}

void CameraController::CameraFollowUnDampedNPC() {
    engine::Vector3 at;
    bool right = true;
    if (CompanionTarget(at, right)) transform().SetPosition(TargetPositionFor(at, right));
}

void CameraController::OnAfterFrame() {
    // Disable stops the zoom as well as the movement, and targetPos keeps its last value.
    if (Disable) return;
    engine::Vector3 at;
    bool right = true;
    if (!(isForNPC ? CompanionTarget(at, right) : HeroTarget(at, right))) return;
    const float dt = engine::Time::deltaTime();
    // The result is read from targetPos below, so this call must come before the damping.
    TargetPositionFor(at, right);
    // SmoothDamp keeps its current speed in velocity from frame to frame, so that field must
    // persist between calls. The infinite limit leaves the speed uncapped.
    transform().SetPosition(
        engine::Vector3::SmoothDamp(transform().position(), targetPos, velocity, smoothTime, engine::Mathf::Infinity, dt));
    if (!isForNPC && !DisableZoom) Zoom(dt);
}

void CameraController::Zoom(float dt) {
    engine::Camera* c = cam.get();
    const PlayerController* hero = target.get();
    if (!c || !hero) return;
    // The toggle mirrors the intensities around 1. With a base size of 5 and an intensity of 1.2,
    // the size is 5 * 1.2 = 6 with the toggle clear and (2 - 1.2) * 5 = 4 with it set.
    if (CameraZoomToggle) {
        MaxSizeWalking = (2 - ZoomOutIntensityInWalking) * DeafultSize;
        MaxSizeRunning = (2 - ZoomOutIntensityInRunning) * DeafultSize;
    } else {
        MaxSizeWalking = DeafultSize * ZoomOutIntensityInWalking;
        MaxSizeRunning = DeafultSize * ZoomOutIntensityInRunning;
    }
    // Any status other than walk or run goes back to the base size at ZoomInSpeed.
    float aim = DeafultSize;
    float speed = ZoomInSpeed;
    if (hero->_PlayerStatus == PlayerStatus::walk) {
        aim = MaxSizeWalking;
        speed = ZoomOutSpeed;
    } else if (hero->_PlayerStatus == PlayerStatus::run) {
        aim = MaxSizeRunning;
        speed = ZoomOutSpeed;
    }
    // Each frame closes a share of the remaining gap: from 5 towards 6 with speed 2 and dt 0.1 the
    // share is 0.2 and the size becomes 5.2. The clamp limits the share to 1, so a long frame
    // lands on the aim and does not overshoot it.
    c->orthographicSize += (aim - c->orthographicSize) * engine::Mathf::Clamp01(speed * dt);
}

void CameraController::Describe(engine::TypeBuilder<CameraController>& t) {
    t.Base<engine::Component>();
    using C = CameraController;
    t.Field("cam", &C::cam);
    t.Field("ZoomOutIntensityInWalking", &C::ZoomOutIntensityInWalking);
    t.Field("ZoomOutIntensityInRunning", &C::ZoomOutIntensityInRunning);
    t.Field("ZoomOutSpeed", &C::ZoomOutSpeed);
    t.Field("ZoomInSpeed", &C::ZoomInSpeed);
    t.Field("DeafultSize", &C::DeafultSize);
    t.Field("MaxSizeWalking", &C::MaxSizeWalking);
    t.Field("MaxSizeRunning", &C::MaxSizeRunning);
    t.Field("CameraZoomToggle", &C::CameraZoomToggle);
    t.Field("target", &C::target);
    t.Field("NPCTarget", &C::NPCTarget);
    t.Field("smoothTime", &C::smoothTime);
    t.Field("offsetFromTarget", &C::offsetFromTarget);
    t.Field("offset", &C::offset);
    t.Field("velocity", &C::velocity);
    t.Field("targetPos", &C::targetPos);
    t.Field("Disable", &C::Disable);
    t.Field("DisableZoom", &C::DisableZoom);
    t.Field("followY", &C::followY);
    t.Field("isForNPC", &C::isForNPC);
    // Registering the two undamped follow methods lets them be invoked by name, to put the camera
    // on its target at once.
    t.Method("CameraFollowUnDamped", &C::CameraFollowUnDamped);
    t.Method("CameraFollowUnDampedNPC", &C::CameraFollowUnDampedNPC);
}

}  // namespace game
