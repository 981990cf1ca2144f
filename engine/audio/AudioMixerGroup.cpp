#include "engine/audio/AudioMixerGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/Registry.h"

namespace engine {

namespace {
// Below this a group is silent; above it a group may boost (as mixers allow).
constexpr float kSilenceDb = -80.0f;
constexpr float kMaxDb = 20.0f;
}  // namespace

AudioMixerGroup::AudioMixerGroup(AudioMixer& mixer, std::string groupName, AudioMixerGroup* parent, float volumeDb)
    : mixer_(&mixer), groupName_(std::move(groupName)), parent_(parent) {
    SetVolumeDb(volumeDb);
    authoredDb_ = volumeDb_;
}

void AudioMixerGroup::SetVolumeDb(float db) {
    // 20·ln(0) from a volume slider at zero is minus infinity; NaN is kept
    // out so that GetFloat reads back a number.
    volumeDb_ = std::isnan(db) ? kSilenceDb : std::clamp(db, kSilenceDb, kMaxDb);
}

float AudioMixerGroup::DbToGain(float db) {
    if (!(db > kSilenceDb)) return 0.0f;
    return std::pow(10.0f, std::min(db, kMaxDb) / 20.0f);
}

float AudioMixerGroup::linearGain() const {
    float gain = 1.0f;
    for (const AudioMixerGroup* g = this; g; g = g->parent_) gain *= DbToGain(g->volumeDb_);
    return gain;
}

void AudioMixerGroup::Describe(TypeBuilder<AudioMixerGroup>& t) { t.Base<Asset>(); }

}  // namespace engine
