#pragma once

namespace engine {
class Component;
class Transform;
}  // namespace engine

namespace game {

// The head figures' saved statuses, GameData.rotateHeadsCurrentPattern and
// rotateHeadsCorrectPattern, as the heads read and write them. A status s
// shows the head turned by -90 * s degrees about z; -1 means "not set" and
// leaves the head as authored.
struct HeadPatterns {
    static constexpr float kNotSet = -1.0f;

    // The saved status of head `id`: kNotSet for an id outside the saved
    // statuses, 0 for a saved value that is not a finite number.
    static float Status(int id);
    // Stores `status` for head `id`; an id outside the saved statuses is
    // logged once for `owner` and nothing is stored.
    static void Store(int id, float status, const engine::Component& owner);
    // The z angle, in degrees, that shows `status`.
    static float ShownAngle(float status) { return -90.0f * status; }
    // Turns `head` (local z) to show `status`; nothing for kNotSet.
    static void Show(engine::Transform& head, float status);
    // Every head stands in its solved status (exact comparison, as saved).
    static bool AllCorrect();
};

}  // namespace game
