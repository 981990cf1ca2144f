#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/render/Vector4.h"

namespace engine {

// The lift/gamma/gain colour grading of a volume profile. Each control's
// x, y, z tint red, green and blue (their grey part cancels out) and w
// shifts all three; (1, 1, 1, 0) leaves the image as it is. Per channel of
// a value v in 0..1: v' = v * gain + lift * (1 - v), then v'' = v' ^ (1 / gamma),
// so a gamma w of +0.5 brightens the mid tones and -0.5 darkens them.
struct LiftGammaGain {
    // Whether the grading applies; an inactive override leaves the image as it is.
    bool active = true;
    Vector4 lift{1, 1, 1, 0};
    Vector4 gamma{1, 1, 1, 0};
    Vector4 gain{1, 1, 1, 0};

    static void Describe(TypeBuilder<LiftGammaGain>& t);
};

// A set of post-processing overrides, shared by the volumes that use it
// (`*.asset.json` of type "VolumeProfile").
class VolumeProfile : public Asset {
public:
    // The colour grading of the profile.
    LiftGammaGain liftGammaGain;

    // The lift/gamma/gain override (every profile carries one; neutral unless authored).
    LiftGammaGain* TryGetLiftGammaGain() { return &liftGammaGain; }

    static void Describe(TypeBuilder<VolumeProfile>& t);
};

// Applies its profile to the whole camera image. Among enabled volumes on
// active objects the one with the highest priority wins (the first in frame
// order on a tie); its effect is blended in by weight.
class PostProcessVolume : public Component {
public:
    // The overrides it applies; a volume without one does nothing.
    AssetRef<VolumeProfile> profile;
    // 0 (no effect) to 1 (full effect).
    float weight = 1;
    // The highest wins.
    float priority = 0;

    static void Describe(TypeBuilder<PostProcessVolume>& t);
};

}  // namespace engine
