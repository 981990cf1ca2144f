#pragma once

#include <algorithm>
#include <string_view>

#include "engine/anim/IkSolver2D.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace game {

// A bullet count a gun takes from the saved game state. A damaged or
// hand-edited save may hold a negative count; the gun reads it as empty and
// says so, rather than shooting or reloading with negative bullets.
inline int TakeSavedCount(int saved, std::string_view field, std::string_view gun) {
    if (saved >= 0) return saved;
    engine::Log::Warning(gun, ": the saved ", field, " is ", saved, "; read as 0");
    return 0;
}

// Seconds between shots at `fireRate` shots per second. A rate of 0 or less
// would wait forever: it is logged (once, through `warned`) and the gun waits
// a single frame instead (0 s resumes in the next frame).
inline double SecondsBetweenShots(float fireRate, bool& warned, std::string_view gun) {
    if (fireRate > 0) return 1.0 / static_cast<double>(fireRate);
    if (!warned) engine::Log::Warning(gun, ": fireRate ", fireRate, " is not positive; shots wait one frame");
    warned = true;
    return 0;
}

// Sets the arm solver's weight; a gun without one says so once (through
// `warned`) and aims without turning the arm.
inline void SetArmWeight(const engine::Ref<engine::IkSolver2D>& solver, float weight, bool& warned, std::string_view gun) {
    if (engine::IkSolver2D* s = solver.get()) {
        s->weight = weight;
        return;
    }
    if (!warned) engine::Log::Warning(gun, ": the gun has no arm solver (aimIK)");
    warned = true;
}

// One drag step of an aiming arm: the first call takes the pointer y; then,
// while `canShoot` is set and the primary pointer is held and has moved, the
// target goes one fixed step (1/distanceScaler) along its local x, toward
// minAim when the pointer went up and maxAim when it went down, however far
// the pointer went: the aim speed is set by the frame rate and
// distanceScaler, not by the finger. A scaler of 0 or less is logged once
// (through `warned`) and nothing moves.
inline void DragAimTarget(engine::Transform* target, bool canShoot, float& lastY, bool& mouseSet, float distanceScaler,
                          float minAim, float maxAim, bool& warned, std::string_view gun) {
    const float y = engine::Input::PointerPosition().y;
    if (!mouseSet) {
        lastY = y;
        mouseSet = true;
    }
    if (!canShoot || !engine::Input::ButtonHeld(0) || y == lastY || !target) return;
    if (distanceScaler <= 0) {
        if (!warned) engine::Log::Warning(gun, ": distanceScaler ", distanceScaler, " is not positive; no drag");
        warned = true;
        return;
    }
    const float step = 1 / distanceScaler;
    target->Translate({y > lastY ? -step : step, 0, 0});
    engine::Vector3 local = target->localPosition();
    local.x = std::clamp(local.x, minAim, std::max(minAim, maxAim));
    target->SetLocalPosition(local);
    lastY = y;
}

}  // namespace game
