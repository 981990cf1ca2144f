#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/task/RoutineHandle.h"
#include "game/combat/BossFightGrabScript.h"
#include "game/core/OnceWarnings.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class GameObject;
class Routine;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class FatalityPostAction;
class PlayAsNPCController;
class PlayerController;
class RovadControllerBossFight;
class SliderTimerController;

// The grab of the boss fight: Rovad holds the hero (or the companion) and
// the player must win the stage's timing bar before the countdown runs out.
// A win breaks the grab and, three seconds later, puts the hero back on his
// feet where he was grabbed; a loss or a timeout runs the fatality.
class GrabPostAction : public PostInteractionEventBase, public BossFightGrabScript {
public:
    // Run on a loss.
    engine::Ref<FatalityPostAction> fatalityPostAction;
    // Seconds the player has to win the bar.
    float countDownTimer = 5;
    float timer = 0;
    // The bar's object; Rovad's grab sets it to the stage's bar.
    engine::Ref<engine::GameObject> sliderTimer;
    // The event runs.
    bool start = false;
    // Found when created when not linked.
    engine::Ref<RovadControllerBossFight> rovad;
    engine::Ref<PlayerController> player;
    engine::Ref<PlayAsNPCController> npc;
    // The bar's component, taken at the start of each grab.
    engine::Ref<SliderTimerController> sliderTimerController;
    // Where the hero is put back after a win; Rovad's grab writes it.
    engine::Vector3 zedidGroundPosition;
    // The hero was exhausted when grabbed.
    bool hasNoEnergy = false;

    void DoAction() override;
    // The countdown has time left and the bar is won.
    bool hasWon() const;
    void SetTargetGroundPosition(engine::Vector3 position) { zedidGroundPosition = position; }
    // Sets the global time scale back to 1 after 2 s; nothing calls it.
    void SetTimeScaleBack();

    void SetGrab(engine::Vector3 groundPosition, engine::GameObject* bar) override;

    void OnCreated() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<GrabPostAction>& t);

private:
    void Win();
    void Lose();
    void HideBar();
    engine::Routine RestoreRoutine();
    engine::Routine TimeScaleRoutine();

    // The countdown kept in double precision: summed in float, the frame
    // times of 2 s at 20 frames a second leave it just above 0, a frame late.
    // `timer` shows it; a value written into `timer` is taken over.
    double remaining_ = 0;
    // The restore left from the last won grab; a new grab cancels it.
    engine::RoutineHandle restore_;
    OnceWarnings warnings_;
};

}  // namespace game
