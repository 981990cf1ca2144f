#pragma once

#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class Animator;
class AudioSource;
class BoxCollider;
class CircleCollider;
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class BaseItem;
class InteractionController;
class PlayerController;
class PostActionStart;

// The pendulum stage: the hero crosses the room again and again, from one
// lion head to the other, while the swinging-blade traps are shown one at a
// time. Each crossing's end (a lion's authored action) calls NextTrap; the
// trap reached is saved, so a death inside the stage reloads at that trap
// with the hero at the matching end of the room. Once every trap is passed,
// the finale opens the way on.
class PendulumTrapController : public PostInteractionEventBase {
public:
    // The traps are authored for four crossings; the resume places the hero
    // for saved counters 0 to 3 only.
    static constexpr int kPlacedCrossings = 4;
    // Where the first crossing's camera pan ends, and how long it takes.
    static constexpr float kPanEndX = 27;
    static constexpr float kPanSeconds = 20;

    // Kept for authored data; nothing reads it.
    engine::AssetRef<BaseItem> mantisKey;
    // Shown one at a time, in order.
    std::vector<engine::Ref<engine::GameObject>> pendulumTraps;
    // The trap now shown; -1 before the first.
    int trapCounter = -1;
    // Run once every trap is passed.
    engine::Ref<PostActionStart> postAction;
    // The finale.
    std::vector<engine::Ref<engine::Animator>> frames;
    engine::Ref<engine::Animator> bars;
    engine::Ref<engine::Transform> leftSideTransform;
    engine::Ref<engine::Animator> leftSideBlock;
    // The room's doors, hidden while the stage runs.
    std::vector<engine::Ref<InteractionController>> loadLevels;
    engine::Ref<engine::GameObject> restricMovement;
    engine::Ref<engine::GameObject> callElevator;
    int trapFinishedStepIndex = 0;
    // The two lion heads that end a crossing, and their actions (each calls NextTrap).
    std::vector<engine::Ref<engine::CircleCollider>> lions;
    std::vector<engine::Ref<PostActionStart>> lionsActions;
    // Four rows of progress markers, one per trap; each carries a 2D light in its children.
    std::vector<engine::Ref<engine::SpriteRenderer>> SawSteps1;
    std::vector<engine::Ref<engine::SpriteRenderer>> SawSteps2;
    std::vector<engine::Ref<engine::SpriteRenderer>> SawSteps3;
    std::vector<engine::Ref<engine::SpriteRenderer>> SawSteps4;
    engine::Ref<engine::AudioSource> beepSFX;
    // Its child 2D lights are the room lights; they take one colour per trap index.
    engine::Ref<engine::Transform> envLightsParent;
    std::vector<engine::Color> envLightsColors;
    // The hero's second box collider: the first disabled one on him, found when created.
    engine::Ref<engine::BoxCollider> zedid2ndCollider;
    // The movement block was shown before the stage, so the stage leaves it shown.
    bool previouslyBlocked = false;
    engine::Ref<PlayerController> player;

    void OnCreated() override;
    void OnFrame() override;
    void OnDisable() override;

    // The end of a crossing: the next trap, or the finale after the last.
    // Does nothing while a crossing's routine runs or once every trap is passed.
    void NextTrap();
    // The resume of a stage that had started.
    void DoAction() override;
    // Room lights to colour `counter`, and one more marker green with a beep.
    void ChangeLights(int counter);
    // The markers of the traps already passed, green, silently.
    void ChangeLightsRetry(int counter);
    bool IsConditionSatisfied() const { return true; }

    // A routine of the stage is running: a crossing's change or the finale.
    bool busy() const { return busy_; }

    static void Describe(engine::TypeBuilder<PendulumTrapController>& t);

private:
    engine::Routine NextTrapRoutine(bool firstCall);
    engine::Routine Finale();
    engine::Routine PanCamera();
    engine::Routine ReplayCrossing(int lionIndex);
    // The stage's opening of the room: doors and elevator call away, the
    // movement block up, the hero's second collider on.
    void CloseRoom();
    int TrapCount() const { return static_cast<int>(pendulumTraps.size()); }
    void MarkRowsGreen(int from, int to);
    PlayerController* Hero();

    bool busy_ = false;
};

}  // namespace game
