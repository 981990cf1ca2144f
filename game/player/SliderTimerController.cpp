/*
 * Runs a timing bar: a cursor sweeps back and forth, and a press is judged by whether the cursor
 * lies in the red window. Enabling resets the attempt state, sets speed and window width, and
 * starts the sweep routine. A press starts the judgement, which either wins or goes on to a
 * penalty that narrows the window and, at the last attempt, ends the bar. CanPatrol freezes the
 * sweep around a verdict, while judging_ and over_ decide whether a press counts.
 */
#include "game/player/SliderTimerController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/task/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameData.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/player/InteractionController.h"

namespace game {
namespace {

// A draw at or above this sends the red window off toward the left first.
constexpr float kRedAreaStartsLeft = 0.6f;

// A missing image or rect gives 0, so callers need no null check of their own.
float WidthOf(const engine::Image* image) {
    const engine::RectTransform* rect = image ? image->rectTransform() : nullptr;
    return rect ? rect->rect().width : 0;
}

// Moves `image` toward `target` by at most `step`; then, once it has reached
// or passed the target on the target's side, the target is mirrored.
void Patrol(engine::Image* image, engine::Vector3& target, float step) {
    if (!image) return;
    engine::Transform& t = image->transform();
    const engine::Vector3 at = engine::Vector3::MoveTowards(t.localPosition(), target, step);
    t.SetLocalPosition(at);
    // The target's sign tells the direction: heading for 200, the image turns at 200 and heads for
    // -200. The comparison also turns an image that began beyond its target.
    const bool reached = target.x >= 0 ? at.x >= target.x : at.x <= target.x;
    if (reached) target.x = -target.x;
}

}  // namespace

void SliderTimerController::OnCreated() {
    MainWidth = WidthOf(Main.get());
    RedWidth = WidthOf(RedArea.get());
    PutCursorAtStart();
}

void SliderTimerController::OnEnable() {
    maxFailedAttemptReached = false;
    numberOfAttempts = 0;
    hasWon = false;
    CanPatrol = true;
    judging_ = false;
    over_ = false;
    PutCursorAtStart();
    MainWidth = WidthOf(Main.get());
    RedWidth = WidthOf(RedArea.get());
    // The jump's own settings replace the authored ones, and must do so before the window is sized
    // below.
    if (const InteractionController* jump = jumpInteraction.get(); jump && jump->jumpProperties.useThisProperties) {
        speed = jump->JumpBarSpeed();
        RedWidthDefault = jump->jumpProperties.redAreaSize;
    }
    // Also undoes the narrowing that penalties left from an earlier opening.
    SetRedWidth(RedWidthDefault);
    // Started after MainWidth is measured, because the sweep takes its turning points from it
    // once, at its start. The handle is kept for OnDisable.
    sweep_ = StartRoutine(Sweep());
}

void SliderTimerController::OnDisable() { StopRoutine(sweep_); }

void SliderTimerController::SetProperties(const JumpProperties& properties) {
    // The sweep reads speed each frame, so a change here takes effect without a restart.
    speed = properties.speed;
    RedWidthDefault = properties.redAreaSize;
    SetRedWidth(RedWidthDefault);
}

void SliderTimerController::PutCursorAtStart() {
    if (engine::Image* cursor = Cursor.get())
        cursor->transform().SetLocalPosition({cursorDefaultPos.x, cursorDefaultPos.y, 0});
}

void SliderTimerController::SetRedWidth(float width) {
    engine::Image* red = RedArea.get();
    if (engine::RectTransform* rect = red ? red->rectTransform() : nullptr)
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
}

float SliderTimerController::RedAreaWidth() const { return WidthOf(RedArea.get()); }

engine::Routine SliderTimerController::Sweep() {
    // Positions are local, with 0 as the middle: a MainWidth of 400 sweeps between 200 and -200.
    // Both targets have y 0, so an image placed off that line drifts onto it as it moves.
    engine::Vector3 cursorTarget{MainWidth / 2, 0, 0};
    engine::Vector3 redTarget{MainWidth / 2, 0, 0};
    if (engine::Random::value() >= kRedAreaStartsLeft) redTarget.x = -redTarget.x;
    // Ends with the bar: it is stopped when the component is disabled, and
    // ends when its object is hidden.
    while (true) {
        if (CanPatrol) {
            const float dt = engine::Time::deltaTime();
            // Scaling by the frame time makes speed a distance per second, whatever the frame
            // rate.
            Patrol(Cursor.get(), cursorTarget, speed * dt);
            if (doesRedAreaMove) Patrol(RedArea.get(), redTarget, redAreaSpeed * dt);
        }
        co_await engine::NextFrame();
    }
}

void SliderTimerController::OnFrame() {
    // Until start is set, presses and cancel requests are ignored, although the sweep already
    // runs.
    if (!start) return;
    GameData& data = *GameData::GetInstance();
    if (data.cancelUIMechanics) {
        // The request is used up here, so it does not also close the next bar that is opened.
        data.cancelUIMechanics = false;
        HideBar();
        return;
    }
    // A press while the delay runs must not start a second judgement, and a bar that is over takes
    // no more.
    if (!engine::Input::ButtonPressed(0) || judging_ || over_) return;
    judging_ = true;
    StartRoutine(Judgement());
}

engine::Routine SliderTimerController::Judgement() {
    // The sweep goes on during this wait, so the verdict uses the cursor's place after the delay,
    // not at the press.
    co_await engine::WaitSeconds(delay);
    judging_ = false;
    CanPatrol = false;
    // Measured afresh, since each penalty narrows the window.
    RedWidth = RedAreaWidth();
    const float red = RedArea ? RedArea->transform().localPosition().x : 0;
    const float cursor = Cursor ? Cursor->transform().localPosition().x : 0;
    // Both edges count as hits: a window at 50 with width 40 wins from 30 to 70.
    if (red - RedWidth / 2 <= cursor && cursor <= red + RedWidth / 2) {
        hasWon = true;
        CanPatrol = false;
        over_ = true;
        RunPostAction();
    } else {
        co_await Penalty();
    }
}

engine::Routine SliderTimerController::Penalty() {
    hasWon = false;
    CanPatrol = false;
    ++numberOfAttempts;
    // Each miss cuts the current width, not the default: a widthReduction of 0.2 takes 100 to 80,
    // then to 64.
    SetRedWidth(RedAreaWidth() * (1 - widthReduction));
    if (numberOfAttempts == maxFailedAttempts) {
        maxFailedAttemptReached = true;
        over_ = true;
        // The same script runs on a win and on the final miss; the flags are set beforehand so
        // that it can tell them apart by hasWon or maxFailedAttemptReached.
        RunPostAction();
        HideBar();
        co_return;
    }
    co_await engine::WaitSeconds(failedAttempPenaltyDelay);
    // The sweep resumes from where it froze, toward the same targets.
    CanPatrol = true;
}

void SliderTimerController::RunPostAction() {
    if (PostInteractionEventBase* script = postAction.get()) script->DoAction();
}

void SliderTimerController::HideBar() { gameObject().SetActive(false); }

void SliderTimerController::Describe(engine::TypeBuilder<SliderTimerController>& t) {
    t.Base<engine::Component>();
    t.Field("Main", &SliderTimerController::Main);
    t.Field("RedArea", &SliderTimerController::RedArea);
    t.Field("Cursor", &SliderTimerController::Cursor);
    t.Field("MainWidth", &SliderTimerController::MainWidth);
    t.Field("RedWidth", &SliderTimerController::RedWidth);
    t.Field("speed", &SliderTimerController::speed);
    t.Field("delay", &SliderTimerController::delay);
    t.Field("failedAttempPenaltyDelay", &SliderTimerController::failedAttempPenaltyDelay);
    t.Field("widthReduction", &SliderTimerController::widthReduction);
    t.Field("hasWon", &SliderTimerController::hasWon);
    t.Field("CanPatrol", &SliderTimerController::CanPatrol);
    t.Field("postAction", &SliderTimerController::postAction);
    t.Field("cursorDefaultPos", &SliderTimerController::cursorDefaultPos);
    t.Field("RedWidthDefault", &SliderTimerController::RedWidthDefault);
    t.Field("numberOfAttempts", &SliderTimerController::numberOfAttempts);
    t.Field("maxFailedAttempts", &SliderTimerController::maxFailedAttempts);
    t.Field("maxFailedAttemptReached", &SliderTimerController::maxFailedAttemptReached);
    t.Field("doesRedAreaMove", &SliderTimerController::doesRedAreaMove);
    t.Field("redAreaSpeed", &SliderTimerController::redAreaSpeed);
    t.Field("jumpInteraction", &SliderTimerController::jumpInteraction);
    // The private run state, judging_, over_ and sweep_, is not registered; OnEnable sets it
    // afresh for each opening.
    t.Field("start", &SliderTimerController::start);
}

}  // namespace game
