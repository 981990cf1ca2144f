#pragma once

#include <string>

#include "engine/assets/Asset.h"

namespace engine {

class AudioMixer;

// One group of a mixer: sources that output to it are scaled by its volume
// and by the volumes of the groups above it. Linked from authored data as
// "@<mixer path>/<group name>" ("@audio/GameMixer/Music").
class AudioMixerGroup : public Asset {
public:
    AudioMixerGroup(AudioMixer& mixer, std::string groupName, AudioMixerGroup* parent, float volumeDb);

    // The group's own name within its mixer ("Music").
    const std::string& groupName() const { return groupName_; }
    AudioMixer& audioMixer() const { return *mixer_; }
    // The group this one feeds; null for the mixer's master group.
    AudioMixerGroup* parent() const { return parent_; }

    // The group's volume in decibels (the authored value until an exposed
    // parameter sets it). -80 dB and below is silence.
    float volumeDb() const { return volumeDb_; }
    void SetVolumeDb(float db);
    // The authored volume in decibels, restored by AudioMixer::ClearFloat.
    float authoredVolumeDb() const { return authoredDb_; }
    // The linear factor of this group and every group above it (0..10).
    float linearGain() const;

    // Decibels to a linear factor: 0 at or below -80 dB (and for NaN).
    static float DbToGain(float db);

    static void Describe(TypeBuilder<AudioMixerGroup>& t);

private:
    AudioMixer* mixer_;
    std::string groupName_;
    AudioMixerGroup* parent_;
    float volumeDb_;
    float authoredDb_;
};

}  // namespace engine
