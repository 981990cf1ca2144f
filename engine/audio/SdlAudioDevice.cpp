/*
 * Sends the mixed sound to the default output through SDL's queue. Open starts the audio
 * subsystem, opens the device and queues a short silence before playback begins; Submit then adds
 * one block per call. The device object owns both the SDL device and one subsystem reference, and
 * gives them back in that order.
 */
#include "engine/audio/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {
constexpr int kChannels = 2;
// Silence queued at start so the first frames have room to arrive, and the
// most sound kept waiting in the queue (seconds).
constexpr double kLeadSeconds = 0.05;
constexpr double kMaxQueuedSeconds = 0.2;
}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string& whyNot) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        whyNot = SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = kChannels;
    want.samples = 1024;
    want.callback = nullptr;  // queued from the frame loop
    SDL_AudioSpec have{};
    // Only the rate may differ from the request, so the code reads back have.freq and relies on
    // float stereo elsewhere.
    SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (id == 0) {
        whyNot = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice(id, have.freq));
    std::vector<float> lead(static_cast<std::size_t>(kLeadSeconds * have.freq) * kChannels, 0.0f);
    SDL_QueueAudio(id, lead.data(), static_cast<Uint32>(lead.size() * sizeof(float)));
    // SDL opens devices paused; this starts playback, with the silence already queued.
    SDL_PauseAudioDevice(id, 0);
    return device;
}

SdlAudioDevice::SdlAudioDevice(std::uint32_t device, int rate) : device_(device), rate_(rate) {}

SdlAudioDevice::~SdlAudioDevice() {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Submit(const float* stereo, int frames) {
    if (frames <= 0) return;
    const Uint32 queued = SDL_GetQueuedAudioSize(device_);
    // At 48000 Hz a second takes 384000 bytes, so the 0.2 s bound is reached at 76800 bytes.
    const double queuedSeconds = static_cast<double>(queued) / (sizeof(float) * kChannels * rate_);
    if (queuedSeconds > kMaxQueuedSeconds) return;
    clipped_.resize(static_cast<std::size_t>(frames) * kChannels);
    for (std::size_t i = 0; i < clipped_.size(); ++i) clipped_[i] = std::clamp(stereo[i], -1.0f, 1.0f);
    SDL_QueueAudio(device_, clipped_.data(), static_cast<Uint32>(clipped_.size() * sizeof(float)));
}

}  // namespace engine
