/*
 * Brings positions, zoom and volume to a target through one coroutine template, Approach, to which
 * each public function supplies a read and a write for its object. The value is read from the
 * object anew each frame, so changes made elsewhere are taken up, and two routines on the same
 * value would pull against each other.
 */
#include "game/story/common/MoveTowards.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace game {
namespace {

// Two overloads, so that Approach can call Step for either value type. Neither overshoots: from 1
// towards 3 by 0.5 gives 1.5, and from 2.8 it gives 3.
float Step(float current, float target, float maxDelta) { return engine::Mathf::MoveTowards(current, target, maxDelta); }
engine::Vector3 Step(const engine::Vector3& current, const engine::Vector3& target, float maxDelta) {
    return engine::Vector3::MoveTowards(current, target, maxDelta);
}

float& AxisOf(engine::Vector3& v, Axis axis) { return axis == Axis::X ? v.x : axis == Axis::Y ? v.y : v.z; }

// The one loop behind every routine here: `read` and `write` reach the
// value on the object, with `part` saying which part of it (an axis).
template <class T, class V, class Part>
engine::Routine Approach(engine::Ref<T> object, V target, float speed, Part part, V (*read)(T&, Part),
                         void (*write)(T&, V, Part), const char* what) {
    if (speed <= 0) {
        // Silent when the object is gone or already on the target, since then no movement has been
        // missed.
        if (T* o = object.get(); o && !(read(*o, part) == target))
            engine::Log::Warning(o->gameObject().name, ": ", what, " at speed ", speed, " would never arrive");
        co_return;
    }
    while (T* o = object.get()) {
        // At speed 2 and a frame of 0.02 s the step is at most 0.04. A frame with a delta time of
        // 0 moves nothing and the routine keeps waiting.
        const V next = Step(read(*o, part), target, speed * engine::Time::deltaTime());
        write(*o, next, part);
        // Tests the value just computed, not one read back, so rounding when the object stores it
        // cannot keep the loop going.
        if (next == target) co_return;
        co_await engine::NextFrame();
    }
}

// The empty Part for values used whole, which lets them share the signatures the axis move needs.
struct Whole {};

}  // namespace

engine::Routine MoveTowards(engine::Ref<engine::Transform> what, engine::Vector3 target, float speed) {
    // The template arguments are spelled out because lambdas convert to the function pointer
    // parameters only once the types are fixed. That conversion also forbids captures, which is
    // why the axis travels as an argument.
    return Approach<engine::Transform, engine::Vector3, Whole>(
        what, target, speed, {}, [](engine::Transform& t, Whole) { return t.position(); },
        [](engine::Transform& t, engine::Vector3 p, Whole) { t.SetPosition(p); }, "a move");
}

engine::Routine MoveAxisTowards(engine::Ref<engine::Transform> what, Axis axis, float target, float speed) {
    return Approach<engine::Transform, float, Axis>(
        what, target, speed, axis,
        [](engine::Transform& t, Axis a) {
            engine::Vector3 p = t.position();
            return AxisOf(p, a);
        },
        [](engine::Transform& t, float v, Axis a) {
            engine::Vector3 p = t.position();
            AxisOf(p, a) = v;
            t.SetPosition(p);
        },
        "a move along an axis");
}

engine::Routine ZoomTowards(engine::Ref<engine::Camera> camera, float size, float speed) {
    return Approach<engine::Camera, float, Whole>(
        camera, size, speed, {}, [](engine::Camera& c, Whole) { return c.orthographicSize; },
        [](engine::Camera& c, float v, Whole) { c.orthographicSize = v; }, "a zoom");
}

engine::Routine VolumeTowards(engine::Ref<engine::AudioSource> source, float volume, float speed) {
    return Approach<engine::AudioSource, float, Whole>(
        source, volume, speed, {}, [](engine::AudioSource& s, Whole) { return s.volume; },
        [](engine::AudioSource& s, float v, Whole) { s.volume = v; }, "a volume ramp");
}

}  // namespace game
