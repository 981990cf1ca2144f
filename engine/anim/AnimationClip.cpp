/*
 * Evaluates keyframe curves at a clip time and names their targets for messages. Sampling holds
 * the first and last values outside the key range; between keys it either holds the earlier value
 * or blends all four channels linearly.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void AnimationClip::Describe(TypeBuilder<AnimationClip>& t) { t.Base<Asset>(); }

Color ClipCurve::Sample(float time, int* keyIndex) const {
    // Reads the first key unchecked, so `keys` must not be empty. Together with the end check
    // below, this guarantees that both `i` and `i + 1` exist.
    if (keys.size() == 1 || time <= keys.front().time) {
        if (keyIndex) *keyIndex = 0;
        return keys.front().value;
    }
    if (time >= keys.back().time) {
        if (keyIndex) *keyIndex = static_cast<int>(keys.size()) - 1;
        return keys.back().value;
    }
    // Finds the first key strictly later, so of several keys at one time the last wins.
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const CurveKey& k) { return t < k.time; });
    const std::size_t i = static_cast<std::size_t>(after - keys.begin()) - 1;
    if (keyIndex) *keyIndex = static_cast<int>(i);
    const CurveKey& a = keys[i];
    if (step) return a.value;
    const CurveKey& b = keys[i + 1];
    const float span = b.time - a.time;
    // Keys at 1 and 3 seconds sampled at 1.5 give 0.25.
    const float f = span > 0 ? (time - a.time) / span : 1.0f;
    return {a.value.r + (b.value.r - a.value.r) * f, a.value.g + (b.value.g - a.value.g) * f,
            a.value.b + (b.value.b - a.value.b) * f, a.value.a + (b.value.a - a.value.a) * f};
}

std::string ClipCurve::Describe() const {
    static const char* const names[] = {"localPosition.x", "localPosition.y", "localPosition.z", "localScale.x",
                                        "localScale.y",    "localScale.z",    "rotation",        "active"};
    std::string target = path.empty() ? std::string("(self)") : path;
    // `names` covers only the transform and active properties, so a field curve must have
    // `component` set.
    if (component.empty()) return target + ": " + names[static_cast<int>(property)];
    std::string text = target + ": " + component + "." + field;
    if (property == CurveProperty::ColorChannel) text += std::string(".") + "rgba"[channel];
    return text;
}

}  // namespace engine
