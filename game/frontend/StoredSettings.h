#pragma once

#include <optional>

namespace engine {
class AudioMixer;
class VolumeProfile;
class World;
}  // namespace engine

namespace game {

// The three stored settings behind the settings panel, read with the rules
// for a missing or a bad value, and what each does to a mixer or a
// post-processing profile. The panel and the start of a run share them.
class StoredSettings {
public:
    // Keys in the key-value store: the volumes as whole thousandths
    // (0..1000), the brightness as a float.
    static constexpr const char* kMusicVolumeKey = "mvolume";
    static constexpr const char* kSoundVolumeKey = "svolume";
    static constexpr const char* kBrightnessKey = "bright";
    // The exposed parameter of each volume mixer, in decibels.
    static constexpr const char* kMixerVolume = "volume";
    // A stored volume of full loudness, and what a missing one reads as.
    static constexpr int kFullVolume = 1000;
    // The brightness a missing setting reads as (gamma left as it is).
    static constexpr float kDefaultBrightness = 1;
    // The resource that every brightness volume shares.
    static constexpr const char* kBrightnessProfile = "Brightness";

    // The stored volume under `key` in thousandths. Missing reads as full
    // volume; a value of the other kind or outside 0..1000 reads as missing
    // too, with a log line.
    static int ReadVolume(const char* key);
    // Stores a volume 0..1 as thousandths, truncated toward zero.
    static void StoreVolume(const char* key, float volume);
    // Thousandths of a volume 0..1, truncated toward zero. A volume that
    // stands for a whole number of thousandths gives that number, so reading
    // a setting back and storing it again never lowers it.
    static int ToThousandths(float volume);
    // 20 × ln(volume) dB: 1 gives 0 dB, 0.5 about -13.86 dB, 0 minus infinity
    // (which the mixer takes as its -80 dB silence).
    static float ToDecibels(float volume);
    // Sets a mixer's volume parameter for a volume 0..1; false when the
    // mixer exposes no "volume".
    static bool ApplyVolume(engine::AudioMixer& mixer, float volume);

    // The stored brightness; nothing when missing, or of the other kind
    // (logged).
    static std::optional<float> ReadBrightness();
    // Sets the profile's gamma to (1, 1, 1, brightness - 1): 1 leaves the image as it is.
    static void ApplyBrightness(engine::VolumeProfile& profile, float brightness);

    // Applies what is stored to the music and sound mixers of the audio
    // catalogue and to the shared brightness profile, so a run starts with
    // the player's settings before any panel opens. Writes nothing; the
    // brightness is kept within the game state's slider range. Content
    // without those resources is left alone.
    static void ApplyAtStartUp(engine::World& world);
};

}  // namespace game
