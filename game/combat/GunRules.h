#pragma once

#include <string_view>

#include "engine/anim/IkSolver2D.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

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

}  // namespace game
