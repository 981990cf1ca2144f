/*
 * Moves an object along one axis towards a target inside a step routine, copying its coordinate to
 * an optional camera. Run measures the speed, waits out the delay, then advances once per frame
 * until it is close enough or out of time, and snaps to the target. Links are resolved again after
 * each wait because objects may vanish meanwhile. The StepRun at the top covers a routine stopped
 * midway.
 */
#include "game/narrative/MovementEvent.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

namespace {
// Within this distance of the target the motion stops and snaps.
constexpr double kArrived = 0.1;

float Axis(const engine::Vector3& v, bool useY) { return useY ? v.y : v.x; }
void SetAxis(engine::Vector3& v, bool useY, float value) { (useY ? v.y : v.x) = value; }
}  // namespace

void MovementEvent::Execute() {
    if (CanStart()) StartRoutine(Run());
}

engine::Routine MovementEvent::Run() {
    StepRun run(*this);
    if (!movable || !to) {
        FinishForMissing(!movable ? "movable" : "to");
        co_return;
    }
    // The x speed is taken before the start delay, the y speed after it.
    auto speedNow = [this] {
        // A distance of 6 with a duration of 3 gives a speed of 2. A zero duration gives 0 instead
        // of dividing, and the loop then snaps on its first pass.
        const float distance = std::abs(Axis(movable->position(), useY) - Axis(to->position(), useY));
        return duration > 0 ? distance / duration : 0.0f;
    };
    float speed = speedNow();
    float elapsed = 0;
    // Finishing before the delay lets the following steps overlap the delay as well as the motion.
    // StepRun then stays silent if the routine is stopped.
    if (!isBlocking) MarkFinished();
    if (delayedStart > 0) co_await engine::WaitSeconds(delayedStart);
    if (useY && movable && to) speed = speedNow();

    for (;;) {
        engine::Transform* object = movable.get();
        engine::Transform* target = to.get();
        if (!object || !target) break;
        const double remaining =
            static_cast<double>(Axis(target->position(), useY)) - static_cast<double>(Axis(object->position(), useY));
        // Either closeness or elapsed time ends the motion, so a target that keeps moving away
        // cannot prolong it.
        if (!(std::abs(remaining) > kArrived && elapsed < duration)) {
            engine::Vector3 at = object->position();
            SetAxis(at, useY, Axis(target->position(), useY));
            object->SetPosition(at);
            break;
        }
        const float dt = engine::Time::deltaTime();
        // The sign is taken afresh each frame, so passing the target turns the object back. Speed
        // 2, a frame of 0.1 s and a remaining distance of -3 give a step of -0.2.
        const float step = speed * dt * (remaining >= 0 ? 1.0f : -1.0f);
        object->Translate(useY ? engine::Vector3{0, step, 0} : engine::Vector3{step, 0, 0});
        if (engine::Transform* camera = _camera.get()) {
            engine::Vector3 c = camera->position();
            SetAxis(c, useY, Axis(object->position(), useY));
            camera->SetPosition(c);
        }
        elapsed += dt;
        co_await engine::NextFrame();
    }
    // The snap leaves the loop before the camera copy, so the camera is aligned once more here.
    if (engine::Transform* camera = _camera.get(); camera && movable) {
        engine::Vector3 c = camera->position();
        SetAxis(c, useY, Axis(movable->position(), useY));
        camera->SetPosition(c);
    }
    MarkFinished();
}

void MovementEvent::Describe(engine::TypeBuilder<MovementEvent>& t) {
    t.Base<SequentialEvent>();
    t.Field("movable", &MovementEvent::movable);
    t.Field("to", &MovementEvent::to);
    t.Field("_camera", &MovementEvent::_camera);
    t.Field("duration", &MovementEvent::duration);
    t.Field("delayedStart", &MovementEvent::delayedStart);
    t.Field("isBlocking", &MovementEvent::isBlocking);
    t.Field("useY", &MovementEvent::useY);
}

}  // namespace game
