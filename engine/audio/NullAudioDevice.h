#pragma once

#include <cstddef>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

// The device of headless runs, tests and machines without sound: it
// discards the mix (play heads still advance on the unscaled clock, so clip
// ends behave as with sound) and keeps a log of plays, stops and volumes.
class NullAudioDevice : public AudioDevice {
public:
    // Oldest records are dropped past this many, so a long headless run
    // does not grow without bound.
    static constexpr std::size_t kLogLimit = 8192;

    int sampleRate() const override { return 48000; }
    bool wantsSamples() const override { return false; }
    void Submit(const float*, int) override {}
    void Note(const AudioEvent& event) override;
    std::string name() const override { return "null"; }

    // Records in the order they happened.
    const std::vector<AudioEvent>& log() const { return log_; }
    void ClearLog() { log_.clear(); }

private:
    std::vector<AudioEvent> log_;
};

}  // namespace engine
