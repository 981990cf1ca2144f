/*
 * Answers questions about time and screen size from the current world, which must exist. During
 * fixed steps deltaTime() and time() read the fixed clock, so the same game code works in both
 * kinds of step. Times are kept as doubles and narrowed only on return.
 */
#include "engine/core/Time.h"

#include "engine/core/Screen.h"
#include "engine/core/World.h"

namespace engine {
namespace {
TimeState& T() { return World::Current()->time(); }
}  // namespace

float Time::deltaTime() { return T().inFixedStep ? T().fixedDeltaTime : T().deltaTime; }
float Time::unscaledDeltaTime() { return T().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return T().fixedDeltaTime; }
float Time::time() { return static_cast<float>(T().inFixedStep ? T().fixedTime : T().time); }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
double Time::timeAsDouble() { return T().time; }
double Time::unscaledTimeAsDouble() { return T().unscaledTime; }
float Time::timeScale() { return T().timeScale; }
// A negative scale is stored as 0, which pauses game time.
void Time::SetTimeScale(float scale) { T().timeScale = scale < 0 ? 0 : scale; }
long Time::frameCount() { return T().frameCount; }

int Screen::Width() { return World::Current()->screenWidth(); }
int Screen::Height() { return World::Current()->screenHeight(); }

}  // namespace engine
