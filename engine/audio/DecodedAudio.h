#pragma once

#include <vector>

namespace engine {

// Decoded sound data: interleaved float samples in [-1, 1].
struct DecodedAudio {
    // Interleaved samples: frame i, channel c at [i * channels + c].
    std::vector<float> samples;
    // 1 (mono) or 2 (stereo).
    int channels = 0;
    // Frames per second.
    int frequency = 0;
};

}  // namespace engine
