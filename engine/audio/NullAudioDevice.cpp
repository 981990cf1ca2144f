/*
 * Appends events to a log, dropping the oldest 2048 when it reaches 8192.
 */
#include "engine/audio/NullAudioDevice.h"

namespace engine {

void NullAudioDevice::Note(const AudioEvent& event) {
    if (log_.size() >= kLogLimit) log_.erase(log_.begin(), log_.begin() + kLogLimit / 4);
    log_.push_back(event);
}

}  // namespace engine
