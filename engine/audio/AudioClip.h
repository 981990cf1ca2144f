#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/audio/DecodedAudio.h"

namespace engine {

class AssetDatabase;

// A sound decoded whole at load (from .ogg or .wav), so its length is known
// before it plays: scripts wait on it.
class AudioClip : public Asset {
public:
    explicit AudioClip(DecodedAudio decoded);

    // A clip made in code (tests, generated placeholders): interleaved
    // samples in [-1, 1], 1 or 2 channels, frames per second.
    static std::unique_ptr<AudioClip> FromSamples(std::vector<float> samples, int channels, int frequency);

    // Duration in seconds at pitch 1.
    float length() const { return frequency_ > 0 ? static_cast<float>(frames_) / static_cast<float>(frequency_) : 0; }
    // Frames (samples per channel).
    int samples() const { return frames_; }
    // 1 (mono) or 2 (stereo).
    int channels() const { return channels_; }
    // Frames per second.
    int frequency() const { return frequency_; }
    // Interleaved samples in [-1, 1].
    const std::vector<float>& data() const { return data_; }

    // The loader for `.ogg` and `.wav` files: decodes the file, or throws
    // AuthoredDataError naming it when it does not decode.
    static std::unique_ptr<Asset> LoadFile(const std::filesystem::path& file, AssetDatabase& db);

    static void Describe(TypeBuilder<AudioClip>& t);

private:
    std::vector<float> data_;
    int channels_ = 1;
    int frequency_ = 48000;
    int frames_ = 0;
};

}  // namespace engine
