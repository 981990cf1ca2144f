/*
 * Turns four gears from one drive speed while the component is enabled. OnEnable works out the
 * driven speeds and starts Turn, which rotates the gears frame by frame until OnDisable stops it.
 * The ratios are read only on enabling, so a changed ratio takes effect at the next enable.
 */
#include "game/riddles/board/GearsMoveController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/riddles/frame/RiddleChecks.h"

namespace game {

// A driveRPM of 60 with a ratio of 2 gives 30. A ratio of 0 gives 0 instead of a division by zero.
float GearsMoveController::Driven(float ratio, const char* name) {
    if (ratio == 0) {
        RiddleChecks::WarnOnce(*this, std::string(name) + " is 0; its gears stand still");
        return 0;
    }
    return driveRPM / ratio;
}

void GearsMoveController::OnEnable() {
    drivenRPMRight = Driven(rightSideRatio, "rightSideRatio");
    drivenRPMLeft = Driven(leftSideRatio, "leftSideRatio");
    // The middle gear has no ratio of its own and shares the left side's speed.
    drivenRPMMid = drivenRPMLeft;
    turning_ = StartRoutine(Turn());
}

void GearsMoveController::OnDisable() { StopRoutine(turning_); }

engine::Routine GearsMoveController::Turn() {
    if (auto* sound = GetComponent<engine::AudioSource>()) sound->Play();
    // Ends only when disabled or deactivated, which stops it.
    while (true) {
        // Scaling by the frame time keeps the turning speed the same at any frame rate.
        const float dt = engine::Time::deltaTime();
        if (engine::Transform* gear = right.get()) gear->Rotate(driveRPM * dt);
        // The minus sign turns this gear, like left, against right and rightR when the speeds
        // share a sign.
        if (engine::Transform* gear = rightM.get()) gear->Rotate(-drivenRPMMid * dt);
        if (engine::Transform* gear = rightR.get()) gear->Rotate(drivenRPMRight * dt);
        if (engine::Transform* gear = left.get()) gear->Rotate(-drivenRPMLeft * dt);
        co_await engine::NextFrame();
    }
}

void GearsMoveController::Describe(engine::TypeBuilder<GearsMoveController>& t) {
    using G = GearsMoveController;
    t.Base<engine::Component>();
    t.Field("rightSideRatio", &G::rightSideRatio);
    t.Field("leftSideRatio", &G::leftSideRatio);
    t.Field("driveRPM", &G::driveRPM);
    t.Field("drivenRPMRight", &G::drivenRPMRight);
    t.Field("drivenRPMLeft", &G::drivenRPMLeft);
    t.Field("drivenRPMMid", &G::drivenRPMMid);
    t.Field("right", &G::right);
    t.Field("rightM", &G::rightM);
    t.Field("rightR", &G::rightR);
    t.Field("left", &G::left);
}

}  // namespace game
