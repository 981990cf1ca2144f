/*
 * Splits the shot between a per-frame flight and a routine that sets the time scale, joined by the
 * `reached` flag. OnCreated checks both objects, fixes the direction, slows time and starts the
 * routine. OnFrame moves the object and raises the flag on arrival; the routine polls that flag
 * before it returns to normal speed, plays the hit and stops time.
 */
#include "game/combat/SlowMotionController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/task/Routine.h"

namespace game {
namespace {

// Within this distance the object is put on the target, world units.
constexpr float kArrival = 2;
constexpr float kSlowScale = 0.3f;
constexpr float kFastScale = 4;

}  // namespace

void SlowMotionController::OnCreated() {
    engine::GameObject* from = movingObject.get();
    engine::GameObject* to = target.get();
    if (!from || !to) {
        engine::Log::Warning(gameObject().name, ": slow motion needs movingObject and target; it does not run");
        // Makes OnFrame return at once; the routine is not started either, so the time scale stays
        // as it was.
        reached = true;
        return;
    }
    // Fixed once, while OnFrame reads the goal anew, so the straight flight presumes a target that
    // stays in place.
    dir = (to->transform().position() - from->transform().position()).normalized();
    engine::Time::SetTimeScale(kSlowScale);
    if (engine::Animator* a = anim.get()) a->SetBool("Walk_Guard", true);
    StartRoutine(Rescale());
}

engine::Routine SlowMotionController::Rescale() {
    // Counted in real time because the game runs at 0.3 here: one scaled second would last about
    // 3.3 real ones.
    co_await engine::WaitRealSeconds(timeToRescale);
    engine::Log::Debug("faster");
    engine::Time::SetTimeScale(kFastScale);
    while (!reached) co_await engine::NextFrame();
    engine::Time::SetTimeScale(1);
    if (engine::Animator* a = anim.get()) a->Play("Hit_Body_2");
    // The scale is back at 1, so the hit gets an ordinary second to show before time stops.
    co_await engine::WaitSeconds(1);
    engine::Time::SetTimeScale(0);
}

void SlowMotionController::OnFrame() {
    if (reached) return;
    engine::GameObject* from = movingObject.get();
    engine::GameObject* to = target.get();
    if (!from || !to) return;
    engine::Transform& moving = from->transform();
    const engine::Vector3 goal = to->transform().position();
    const float left = (goal - moving.position()).magnitude();
    const float step = speed * engine::Time::deltaTime();
    // A step that would carry it past the target lands it there instead:
    // flown past, it would go on forever at the fast time scale.
    if (left < kArrival || step >= left) {
        moving.SetPosition(goal);
        reached = true;
    } else {
        moving.SetPosition(moving.position() + dir * step);
        // Raised after the move, so the first step uses the authored speed.
        speed += acceleration * engine::Time::deltaTime();
    }
    if (engine::Camera* camera = engine::Camera::Main()) {
        const engine::Vector3 at = moving.position();
        // The camera keeps its own z, and so its depth, and takes x and y after the move, the
        // landing included.
        camera->transform().SetPosition({at.x, at.y, camera->transform().position().z});
    }
}

void SlowMotionController::Describe(engine::TypeBuilder<SlowMotionController>& t) {
    using S = SlowMotionController;
    t.Base<engine::Component>();
    t.Field("movingObject", &S::movingObject);
    t.Field("target", &S::target);
    t.Field("anim", &S::anim);
    t.Field("speed", &S::speed);
    t.Field("acceleration", &S::acceleration);
    t.Field("timeToRescale", &S::timeToRescale);
    t.Field("dir", &S::dir);
    t.Field("reached", &S::reached);
}

}  // namespace game
