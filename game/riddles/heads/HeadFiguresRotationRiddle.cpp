/*
 * Steps the chosen head through its turns and tests the whole set after each animated one. A
 * button calls Turn, which saves the new status at once and then starts TurnRoutine; when that
 * ends, Check asks HeadPatterns about all heads. Figure1 is the head that is animated, and OnFrame
 * copies its rotation to Figure2 in the scene. id, Figure2 and RotationStatus describe the current
 * head and must be changed together.
 */
#include "game/riddles/heads/HeadFiguresRotationRiddle.h"

#include <cmath>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/task/Routine.h"
#include "engine/task/TimeWaits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/GameEventManager.h"
#include "game/riddles/frame/RiddleChecks.h"
#include "game/riddles/heads/ChurchBellSFXController.h"
#include "game/riddles/heads/HeadPatterns.h"

namespace game {

void HeadFiguresRotationRiddle::OnCreated() {
    const float saved = HeadPatterns::Status(id);
    // Without a saved turn, Figure1 and RotationStatus keep their authored values.
    if (saved != HeadPatterns::kNotSet && Figure1) {
        HeadPatterns::Show(*Figure1, saved);
        RotationStatus = saved;
    }
    if (Figure1 && Figure2) Figure2->SetRotation(Figure1->rotation());
}

void HeadFiguresRotationRiddle::OnFrame() {
    // Locking both buttons during a turn keeps a second routine from animating Figure1 at the same
    // time, each from its own start angle.
    if (rotR) rotR->SetInteractable(!isRotating);
    if (rotL) rotL->SetInteractable(!isRotating);
    if (Figure1 && Figure2) Figure2->SetRotation(Figure1->rotation());
}

void HeadFiguresRotationRiddle::RotateRight(int instant) { Turn(-1.0f, instant); }
void HeadFiguresRotationRiddle::RotateLeft(int instant) { Turn(1.0f, instant); }

void HeadFiguresRotationRiddle::Turn(float direction, int instant) {
    // Rotate is the divisor of the period below, so zero, infinity and NaN are refused before any
    // status is changed or stored.
    if (Rotate == 0 || !std::isfinite(Rotate)) {
        RiddleChecks::WarnOnce(*this, "Rotate is 0: the head cannot turn");
        return;
    }
    // Statuses count half steps of a quarter turn, so a head comes back to
    // its start after 180 / Rotate of them.
    const float period = 180.0f / Rotate;
    float s = RotationStatus;
    if (direction < 0) {
        // With Rotate at 90 the period is 2, so right turns run 0, 0.5, 1, 1.5 and back to 0, four
        // presses for a full circle.
        s = std::fmod(s + 0.5f, period);
    } else {
        // Zero and the period are the same pose, so a left turn from 0 starts at the period: with
        // Rotate at 90, 2 less 0.5 gives 1.5.
        if (s == 0) s = period;
        s -= 0.5f;
        // A status off the half-step grid, such as 0.3, would fall to -0.2; whatever is not above
        // 0, NaN included, becomes 0.
        if (!(s > 0)) s = 0;
    }
    RotationStatus = s;
    // Stored before the animation starts, so the saved turn does not depend on the routine
    // reaching its end.
    HeadPatterns::Store(id, s, *this);
    if (instant != 0) {
        if (Figure2) Figure2->Rotate(Rotate * direction);
        // The instant path ends here, with no animation and no Check.
        return;
    }
    StartRoutine(TurnRoutine(direction));
}

engine::Routine HeadFiguresRotationRiddle::TurnRoutine(float direction) {
    isRotating = true;
    if (Figure1) {
        const engine::Quaternion from = Figure1->localRotation();
        // The target is fixed once from the starting angle, so frame timing cannot change how far
        // the head turns.
        const engine::Quaternion to = engine::Quaternion::EulerZ(from.eulerZ() + Rotate * direction);
        auto* sound = GetComponent<engine::AudioSource>();
        // A rotationSpeed of 0 or less skips the loop, and the head goes straight to its target.
        for (float t = 0; t < rotationSpeed; t += engine::Time::deltaTime()) {
            // The link may empty while the routine is suspended, so it is tested again after each
            // wait.
            if (!Figure1) break;
            Figure1->SetLocalRotation(engine::Quaternion::Slerp(from, to, t / rotationSpeed));
            // Restarts the sound whenever it has run out, so it lasts as long as the turn.
            if (sound && !sound->isPlaying()) sound->Play();
            co_await engine::NextFrame();
        }
        // The loop stops before t reaches rotationSpeed, so its last pose falls short of the
        // target; this sets the exact angle and keeps errors from adding up over turns.
        if (Figure1) Figure1->SetLocalRotation(to);
    }
    // The buttons unlock before the pause, so another turn can begin before this one's Check has
    // run.
    isRotating = false;
    co_await engine::WaitSeconds(0.3f);
    Check();
}

void HeadFiguresRotationRiddle::Check() {
    // One unplaced head ends the check before the solved flag is touched. An empty list passes.
    for (int flag : stepIndexesForHeadPlacement)
        if (!RiddleChecks::Step(flag)) return;
    const bool solved = HeadPatterns::AllCorrect();
    // Writes false as well as true, so turning a head away from its solution clears the flag
    // again.
    RiddleChecks::SetStep(stepIndexCorrect, solved);
    if (!solved || churchBellStarted) return;
    // Set before the bell is created, so a later check cannot start a second one.
    churchBellStarted = true;
    if (RiddleChecks::Linked(static_cast<bool>(churchBellSFXController), *this, "churchBellSFXController")) {
        engine::GameObject* bell = engine::Instantiate(*churchBellSFXController);
        auto* controller = bell ? bell->GetComponent<ChurchBellSFXController>() : nullptr;
        if (RiddleChecks::Linked(controller != nullptr, *this, "ChurchBellSFXController on the bell")) controller->PlaySound();
    }
    // Only hides the screen; the bell's HandBack ends the modal state and shows the HUD two
    // seconds later.
    if (engine::Transform* parent = transform().parent()) parent->gameObject().SetActive(false);
}

// Unlike the solved path, closing by hand ends the modal state right here, as no bell follows.
void HeadFiguresRotationRiddle::CloseCanvas() {
    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
    if (engine::Transform* parent = transform().parent()) parent->gameObject().SetActive(false);
}

// Clears the field alone; the status stored through HeadPatterns stays.
void HeadFiguresRotationRiddle::SetRotationStatus() { RotationStatus = 0; }
void HeadFiguresRotationRiddle::SetCorrectRotation(float correct) { CorrectRotation = correct; }
// Exact comparison works for half steps, since values such as 0.5 and 1.5 have exact float forms.
// Check does not use this; it goes by HeadPatterns.
bool HeadFiguresRotationRiddle::CheckForCorrectRotation() const { return CorrectRotation == RotationStatus; }

void HeadFiguresRotationRiddle::Describe(engine::TypeBuilder<HeadFiguresRotationRiddle>& t) {
    t.Base<engine::Component>();
    t.Field("headImage", &HeadFiguresRotationRiddle::headImage);
    t.Field("rotR", &HeadFiguresRotationRiddle::rotR);
    t.Field("rotL", &HeadFiguresRotationRiddle::rotL);
    t.Field("sprite", &HeadFiguresRotationRiddle::sprite);
    t.Field("Figure1", &HeadFiguresRotationRiddle::Figure1);
    t.Field("Figure2", &HeadFiguresRotationRiddle::Figure2);
    t.Field("Rotate", &HeadFiguresRotationRiddle::Rotate);
    t.Field("RotationStatus", &HeadFiguresRotationRiddle::RotationStatus);
    t.Field("CorrectRotation", &HeadFiguresRotationRiddle::CorrectRotation);
    t.Field("rotationSpeed", &HeadFiguresRotationRiddle::rotationSpeed);
    t.Field("churchBellSFXController", &HeadFiguresRotationRiddle::churchBellSFXController);
    t.Field("id", &HeadFiguresRotationRiddle::id);
    t.Field("stepIndexesForHeadPlacement", &HeadFiguresRotationRiddle::stepIndexesForHeadPlacement);
    t.Field("stepIndexCorrect", &HeadFiguresRotationRiddle::stepIndexCorrect);
    t.Field("isRotating", &HeadFiguresRotationRiddle::isRotating);
    t.Field("churchBellStarted", &HeadFiguresRotationRiddle::churchBellStarted);
    t.Method("RotateRight", &HeadFiguresRotationRiddle::RotateRight);
    t.Method("RotateLeft", &HeadFiguresRotationRiddle::RotateLeft);
    t.Method("CloseCanvas", &HeadFiguresRotationRiddle::CloseCanvas);
    t.Method("SetRotationStatus", &HeadFiguresRotationRiddle::SetRotationStatus);
    t.Method("SetCorrectRotation", &HeadFiguresRotationRiddle::SetCorrectRotation);
}

}  // namespace game
