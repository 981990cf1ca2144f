/*
 * Turns stored settings into mixer volumes and a gamma value. Volumes travel as whole thousandths
 * in the store, as 0..1 floats in between and as decibels at the mixer; brightness stays a float.
 * ApplyAtStartUp chains the read and apply helpers, and it reads the store without writing
 * corrected values back.
 */
#include "game/frontend/StoredSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/PostProcessVolume.h"
#include "game/core/GameData.h"
#include "game/services/AudioData.h"

namespace game {

using engine::SettingsStore;

int StoredSettings::ReadVolume(const char* key) {
    // A missing key returns before any logging, so a warning appears just for a key that exists
    // but holds a bad value.
    if (!SettingsStore::HasKey(key)) return kFullVolume;
    const std::optional<int> stored = SettingsStore::TryGetInt(key);
    if (!stored) {
        engine::Log::Warning("settings: \"", key, "\" holds no whole number; read as full volume");
        return kFullVolume;
    }
    // Both ends are valid: 0 stays silent and 1000 is full. A bad value is not moved to the
    // nearest end, so -5 reads as 1000, not as 0.
    if (*stored < 0 || *stored > kFullVolume) {
        engine::Log::Warning("settings: \"", key, "\" holds ", *stored, ", outside 0..", kFullVolume,
                             "; read as full volume");
        return kFullVolume;
    }
    return *stored;
}

// Example: 0.29f is about 0.28999999, which gives 289.99999 thousandths. Truncated as it is that
// would be 289; with the lift it becomes 290.
int StoredSettings::ToThousandths(float volume) {
    // A volume read back from n thousandths is the float nearest n / 1000,
    // which may lie just below it; the small lift keeps n, and is far below
    // what a slider can tell apart.
    const double thousandths = std::trunc(static_cast<double>(volume) * kFullVolume + (volume >= 0 ? 1e-4 : -1e-4));
    // Only reachable by a call that passes a volume no slider can hold.
    if (!(std::abs(thousandths) <= 1e9)) return 0;
    // The magnitude is at most 1e9 here, so the value fits an int. NaN fails the negated
    // comparison above and has already returned 0.
    return static_cast<int>(thousandths);
}

void StoredSettings::StoreVolume(const char* key, float volume) { SettingsStore::SetInt(key, ToThousandths(volume)); }

float StoredSettings::ToDecibels(float volume) { return 20.0f * std::log(volume); }

bool StoredSettings::ApplyVolume(engine::AudioMixer& mixer, float volume) {
    return mixer.SetFloat(kMixerVolume, ToDecibels(volume));
}

std::optional<float> StoredSettings::ReadBrightness() {
    if (!SettingsStore::HasKey(kBrightnessKey)) return std::nullopt;
    const std::optional<float> stored = SettingsStore::TryGetFloat(kBrightnessKey);
    if (!stored) engine::Log::Warning("settings: \"", kBrightnessKey, "\" holds no float; read as missing");
    return stored;
}

void StoredSettings::ApplyBrightness(engine::VolumeProfile& profile, float brightness) {
    // Just the fourth component varies: brightness 1 gives 0 and 1.25 gives 0.25. A profile
    // without this effect is left unchanged.
    if (engine::LiftGammaGain* grading = profile.TryGetLiftGammaGain()) grading->gamma = {1, 1, 1, brightness - 1};
}

void StoredSettings::ApplyAtStartUp(engine::World& world) {
    engine::AssetDatabase& assets = world.assets();
    if (auto* audio = dynamic_cast<AudioData*>(assets.TryLoad("resources/AudioData"))) {
        // The cast comes before the division to keep the fraction: 500 gives 0.5, where
        // whole-number division would give 0.
        const float music = static_cast<float>(ReadVolume(kMusicVolumeKey)) / kFullVolume;
        const float sound = static_cast<float>(ReadVolume(kSoundVolumeKey)) / kFullVolume;
        if (engine::AudioMixerGroup* group = audio->bgmMixer.get()) ApplyVolume(group->audioMixer(), music);
        if (engine::AudioMixerGroup* group = audio->sfxMixer.get()) ApplyVolume(group->audioMixer(), sound);
    }
    auto* profile = dynamic_cast<engine::VolumeProfile*>(assets.TryLoad(std::string("resources/") + kBrightnessProfile));
    // Reached with null both when nothing was loaded and when the resource is of another type; the
    // volumes above are already applied by then.
    if (!profile) return;
    float brightness = ReadBrightness().value_or(kDefaultBrightness);
    // std::clamp needs its lower bound first, so the two limits are sorted in case they are
    // authored the other way round. With limits 1.5 and 0.5, a stored 2 becomes 1.5.
    if (auto* data = dynamic_cast<GameData*>(assets.TryLoad("resources/GameData")))
        brightness = std::clamp(brightness, std::min(data->lightingMinValue, data->lightingMaxValue),
                                std::max(data->lightingMinValue, data->lightingMaxValue));
    ApplyBrightness(*profile, brightness);
}

}  // namespace game
