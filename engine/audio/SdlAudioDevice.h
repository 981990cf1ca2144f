#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

// The sound card through SDL2, fed from the frame loop with SDL's queue (no
// audio callback thread: the mix is made on the main thread with the rest
// of the frame, so sources need no locks). SDL only carries the samples;
// the engine's mixer does the arithmetic.
class SdlAudioDevice : public AudioDevice {
public:
    // Opens the default output as 48 kHz float stereo (or the rate the card
    // offers); null with `whyNot` filled when there is no usable device.
    static std::unique_ptr<SdlAudioDevice> Open(std::string& whyNot);
    ~SdlAudioDevice() override;

    int sampleRate() const override { return rate_; }
    bool wantsSamples() const override { return true; }
    // Clips to [-1, 1] and queues the frames. Past the latency bound (a frame
    // loop running ahead of the card) the block is dropped instead.
    void Submit(const float* stereo, int frames) override;
    std::string name() const override { return "sdl"; }

private:
    SdlAudioDevice(std::uint32_t device, int rate);

    std::uint32_t device_;
    int rate_;
    std::vector<float> clipped_;
};

}  // namespace engine
