/*
 * Bakes lift, gamma and gain into one 256-entry table per colour channel, so grading a pixel takes
 * only lookups. An inactive override returns before the tables are written.
 */
#include "engine/render/ColorGrading.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The control's per-channel value around 1: its grey part removed, its w added.
float ChannelOf(const Vector4& v, int channel) {
    // The weights sum to 1, so equal x, y and z cancel out and leave just w.
    float luminance = 0.2126f * v.x + 0.7152f * v.y + 0.0722f * v.z;
    float c = channel == 0 ? v.x : channel == 1 ? v.y : v.z;
    return c - luminance + v.w;
}

}  // namespace

bool BuildGradingTables(const LiftGammaGain& grading, float weight, GradingTables& tables) {
    if (!grading.active) return false;
    weight = std::clamp(weight, 0.0f, 1.0f);
    bool changes = false;
    for (int c = 0; c < 3; ++c) {
        const float lift = ChannelOf(grading.lift, c) * weight;
        const float gain = 1 + ChannelOf(grading.gain, c) * weight;
        const float gamma = 1 + ChannelOf(grading.gamma, c) * weight;
        const float exponent = 1 / std::max(gamma, 1e-3f);
        for (int i = 0; i < 256; ++i) {
            float v = i / 255.0f;
            // Lift acts fully at black and fades to nothing at white: lift 0.2 with neutral gain
            // and gamma turns 0 into 51 and keeps 255.
            v = v * gain + lift * (1 - v);
            v = std::pow(std::clamp(v, 0.0f, 1.0f), exponent);
            auto out = static_cast<std::uint8_t>(std::lround(v * 255));
            tables[static_cast<std::size_t>(c)][static_cast<std::size_t>(i)] = out;
            changes = changes || out != i;
        }
    }
    return changes;
}

}  // namespace engine
