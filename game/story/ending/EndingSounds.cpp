/*
 * Stops the sources that exist at the call; one started afterwards plays normally.
 */
#include "game/story/ending/EndingSounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Lookup.h"

namespace game {

void StopEverySound() {
    for (engine::AudioSource* source : engine::FindAll<engine::AudioSource>()) source->Stop();
}

}  // namespace game
