#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/core/ActionExtensions.h"

namespace engine {
class Collider;
class GameObject;
class Image;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class PlayerController;
class PostInteractionEventBase;

// The rotating-marker game: the marker circles a pivot; a tap while it lies
// over a target square lights the next unlock circle, a target named "Gold"
// wins at once, a tap over no target is a miss that clears the circles.
// Story moments (kicks, punches, getting up, the generator, the axe) listen
// to OnClickHappened and poll done, hitGold, circleIndex, unlockCircles,
// incorrectHit and badHits. The component sits on the marker, which carries
// a trigger collider (and a kinematic body) that meets the targets'.
class UnlockingMechanicController : public engine::Component {
public:
    // Centre of the marker's circle.
    engine::Ref<engine::Transform> pivot;
    // Degrees per second; positive turns clockwise on screen.
    float speed = 0;
    // The marker overlaps a target now, its object's name and the object (run time).
    bool inTrigger = false;
    std::string placeName;
    engine::Ref<engine::GameObject> placeObject;
    // The progress circles, lit green in order.
    std::vector<engine::Ref<engine::Image>> unlockCircles;
    // Circles lit so far (run time).
    int circleIndex = 0;
    // Won; also true for the instant of a miss (run time).
    bool done = false;
    // The win came from the "Gold" target (run time).
    bool hitGold = false;
    // True for 2 s after a miss: the marker stands and taps are not taken (run time).
    bool incorrectHit = false;
    // True for 2 s after a lit circle and after a win: the same (run time).
    bool Pause = false;
    // The target squares: a hit hides its square, a restart shows them all.
    std::vector<engine::Ref<engine::GameObject>> squares;
    // The story script run on a win.
    engine::Ref<PostInteractionEventBase> postAction;
    // Misses so far; never reset (run time).
    int badHits = 0;
    // Raised on every tap that counts (not after a win), before it is judged;
    // each listener is called on its own and a failing one is skipped.
    Action<> OnClickHappened;
    // Put the hero at one of the two spots when the game is created.
    bool hasChangePos = false;
    engine::Ref<engine::Transform> playerTransformL;
    engine::Ref<engine::Transform> playerTransformR;
    engine::Ref<PlayerController> player;

    // Clears the game for another try: no circle lit, every square shown,
    // not done, no gold; badHits stays.
    void Restart();
    // The tap handling on a primary button press or the first touch's
    // beginning (the frame loop does the same by itself).
    void CheckForClick();
    void CheckForTouch();

    void OnCreated() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<UnlockingMechanicController>& t);

private:
    void PlacePlayer();
    void OnClick();
    void Win();
    void SetCircle(int index, bool lit);
    engine::Routine PauseFor(float seconds);
    engine::Routine HideParentAfter(float seconds);
    engine::Routine ClearIncorrectHitAfter(float seconds);
};

}  // namespace game
