/*
 * Moves the door down a little each frame in a single routine, CloseDoor, which also switches the
 * way through on or off and sets the finished flag. StartTimedDoor and OnCreated both start it
 * from the door's present height.
 */
#include "game/world/TimedDoorController.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/task/Routine.h"
#include "game/player/InteractionController.h"

namespace game {

void TimedDoorController::OnCreated() {
    if (startFromBegining) closing_ = StartRoutine(CloseDoor());
}

void TimedDoorController::StartTimedDoor() {
    // Two routines running together would each move the door and double its speed.
    StopRoutine(closing_);
    // Cleared before the new close begins, so a caller polling the flag doesn't take the previous
    // close for this one.
    isDoorClosdCompletely = false;
    if (auto* source = gameObject().GetComponent<engine::AudioSource>()) source->Play();
    closing_ = StartRoutine(CloseDoor());
}

engine::Routine TimedDoorController::CloseDoor() {
    engine::Transform& door = transform();
    const float total = ground.y - doorEdge.y;
    // A close of no length or no time ends at once: no infinite speed.
    if (time > 0 && total != 0) {
        // Speed comes from the full travel, not the distance left. With edge 4, ground 0 and time
        // 2 it is -2 per second, so a door starting at 1 needs half a second.
        const float speed = total / time;
        while (door.localPosition().y > ground.y) {
            if (InteractionController* way = doorInteraction.get()) {
                // With the same heights and a percentage of 0.5, the way shows while the door is
                // above 2.
                const bool show = std::fabs(door.localPosition().y - doorEdge.y) / std::fabs(total) < doorPercentage;
                if (way->gameObject().activeSelf() != show) way->gameObject().SetActive(show);
            }
            engine::Vector3 p = door.localPosition();
            p.y += speed * engine::Time::deltaTime();
            door.SetLocalPosition(p);
            co_await engine::NextFrame();
        }
    }
    engine::Vector3 p = door.localPosition();
    // The last step can pass the ground by part of a frame's travel, so the height is set exactly.
    p.y = ground.y;
    door.SetLocalPosition(p);
    isDoorClosdCompletely = true;
    if (auto* source = gameObject().GetComponent<engine::AudioSource>()) source->Stop();
}

void TimedDoorController::Describe(engine::TypeBuilder<TimedDoorController>& t) {
    using C = TimedDoorController;
    t.Base<engine::Component>();
    t.Field("time", &C::time);
    t.Field("doorPercentage", &C::doorPercentage);
    t.Field("doorInteraction", &C::doorInteraction);
    t.Field("startFromBegining", &C::startFromBegining);
    t.Field("ground", &C::ground);
    t.Field("doorEdge", &C::doorEdge);
    t.Field("isDoorClosdCompletely", &C::isDoorClosdCompletely);
    t.Method("StartTimedDoor", &C::StartTimedDoor);
}

}  // namespace game
