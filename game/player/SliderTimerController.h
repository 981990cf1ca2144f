#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/task/RoutineHandle.h"
#include "game/player/JumpProperties.h"

namespace engine {
class Image;
class Routine;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class InteractionController;
class PostInteractionEventBase;

// The timing-bar quick-time event of jumps and grabs: a cursor sweeps back
// and forth over a bar, a red window marks the target, and a tap anywhere
// on the screen is judged a short moment later. Inside the window wins; a
// miss narrows the window and costs an attempt; after the allowed misses
// the event fails and the bar hides itself. The linked script runs on the
// win and on the final failure; users may poll hasWon and
// maxFailedAttemptReached instead. Showing the bar's object starts an
// event, hiding it ends it. The bar, the window and the cursor are screen
// elements under one parent: positions are local x values, the bar centred at 0.
class SliderTimerController : public engine::Component {
public:
    // ---- Fields, in the authored order ----

    // The bar; its width is the sweep range.
    engine::Ref<engine::Image> Main;
    // The red window; its local x and width are judged.
    engine::Ref<engine::Image> RedArea;
    // The moving cursor.
    engine::Ref<engine::Image> Cursor;
    // The bar's width, read when shown, local units.
    float MainWidth = 0;
    // The red window's width, read when shown and at each judgement.
    float RedWidth = 0;
    // Cursor speed, local units per second.
    float speed = 50;
    // Seconds between the tap and its judgement.
    float delay = 0.5f;
    // Seconds the cursor stays stopped after a miss.
    float failedAttempPenaltyDelay = 0.5f;
    // Fraction by which each miss narrows the red window, 0..1.
    float widthReduction = 0;
    // The last judgement hit (users poll it).
    bool hasWon = false;
    // The cursor (and a moving red window) move.
    bool CanPatrol = true;
    // The story script run on the win and on the final failure.
    engine::Ref<PostInteractionEventBase> postAction;
    // The cursor's local start position.
    engine::Vector2 cursorDefaultPos;
    // The red window's width when shown (replaced by jump tuning).
    float RedWidthDefault = 0;
    // Misses so far.
    int numberOfAttempts = 0;
    // Misses that end the event.
    int maxFailedAttempts = 0;
    // The event has failed (users poll it).
    bool maxFailedAttemptReached = false;
    // The red window sweeps too.
    bool doesRedAreaMove = false;
    // The red window's speed, local units per second.
    float redAreaSpeed = 0;
    // The jump whose tuning the bar takes when shown (optional).
    engine::Ref<InteractionController> jumpInteraction;
    // Taps are taken only while set.
    bool start = true;

    // speed := its speed, RedWidthDefault := its red area size, and the red
    // window takes that width at once; useThisProperties is not consulted.
    void SetProperties(const JumpProperties& properties);
    // The red window's current width, and a new one (the tuning panel
    // and the judgement work on the window itself, not on RedWidth).
    float RedAreaWidth() const;
    void SetRedWidth(float width);

    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<SliderTimerController>& t);

private:
    engine::Routine Sweep();
    engine::Routine Judgement();
    engine::Routine Penalty();
    void PutCursorAtStart();
    void RunPostAction();
    void HideBar();

    engine::RoutineHandle sweep_;
    // A tap's judgement is pending; no second one starts meanwhile.
    bool judging_ = false;
    // Won or finally failed: no tap is judged until the bar is shown again.
    bool over_ = false;
};

}  // namespace game
