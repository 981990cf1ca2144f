#pragma once

namespace engine {
class Routine;
}

namespace game {

class InteractionController;

// A LoadLevel object as a door to another scene: the tap that opens it,
// the fade before the load, the hand-over of the next scene's placement
// (with the linked script, a save and the load), and the check by which
// the door leading back plays its closing sound when its scene starts.
class InteractionDoor {
public:
    // Seconds between the tap and the hand-over, the fade-out's length.
    static constexpr float kFadeSeconds = 1;

    // The tap: HUD hidden, modal state raised, the door's sound and its
    // passage recorded, then the fade and the hand-over.
    static void Open(InteractionController& door);
    // The hand-over; nothing when it already ran for this use of the door,
    // so the fade's end and the timed load never hand over twice.
    static void HandOver(InteractionController& door);
    // At the creation of every LoadLevel object: when the scene was entered
    // through a door and this door leads back to the scene left, it plays
    // the closing sound (a door with loadLevelDoor) and clears the record.
    static void ReturnCheck(InteractionController& door);

private:
    static engine::Routine FadeAndHandOver(InteractionController& door);
};

}  // namespace game
