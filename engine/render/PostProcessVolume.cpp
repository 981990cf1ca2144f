/*
 * Describes the grading override, the profile asset and the volume component to a type builder,
 * pairing each listed member with a string name; the profile and the volume name their base class
 * before their own fields.
 */
#include "engine/render/PostProcessVolume.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void LiftGammaGain::Describe(TypeBuilder<LiftGammaGain>& t) {
    t.Field("active", &LiftGammaGain::active);
    t.Field("lift", &LiftGammaGain::lift);
    t.Field("gamma", &LiftGammaGain::gamma);
    t.Field("gain", &LiftGammaGain::gain);
}

void VolumeProfile::Describe(TypeBuilder<VolumeProfile>& t) {
    t.Base<Asset>();
    t.Field("liftGammaGain", &VolumeProfile::liftGammaGain);
}

void PostProcessVolume::Describe(TypeBuilder<PostProcessVolume>& t) {
    t.Base<Component>();
    t.Field("profile", &PostProcessVolume::profile);
    t.Field("weight", &PostProcessVolume::weight);
    t.Field("priority", &PostProcessVolume::priority);
}

}  // namespace engine
