#pragma once

namespace game {

// Stops every sound source of the loaded scenes: the ending's fades fall
// silent before the next scene.
void StopEverySound();

}  // namespace game
