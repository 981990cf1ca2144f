#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/task/Routine.h"

namespace engine {
class AudioSource;
class Camera;
class Transform;
}  // namespace engine

namespace game {

enum class Axis { X, Y, Z };

// Routines that bring a value to a target at a constant speed, by at most
// speed × the frame's scaled time each frame, and land exactly on it. Each
// takes its first step in the frame it starts, ends once the value is on
// the target, and ends early when the object is gone. A speed of 0 or less
// never arrives: it is refused with a warning and nothing moves. Start them
// (`StartRoutine(MoveTowards(door, open, 1.5f))`) or await them
// (`co_await MoveTowards(...)`).

// The world position, `speed` in world units per second.
engine::Routine MoveTowards(engine::Ref<engine::Transform> what, engine::Vector3 target, float speed);
// One axis of the world position; the other two are left as they are each frame.
engine::Routine MoveAxisTowards(engine::Ref<engine::Transform> what, Axis axis, float target, float speed);
// The orthographic size (half the view height), world units per second.
engine::Routine ZoomTowards(engine::Ref<engine::Camera> camera, float size, float speed);
// The source's volume (0..1), per second.
engine::Routine VolumeTowards(engine::Ref<engine::AudioSource> source, float volume, float speed);

}  // namespace game
