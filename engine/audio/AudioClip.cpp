/*
 * Turns a sound file, or samples made in code, into a clip held in memory as interleaved floats.
 * LoadFile reads the bytes, picks a decoder and hands the result to the constructor, which
 * FromSamples uses too, so the checks on channels and rate apply to both routes.
 */
#include "engine/audio/AudioClip.h"

#include <stdexcept>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/VorbisDecoder.h"
#include "engine/audio/WavDecoder.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/World.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/Registry.h"

namespace engine {

AudioClip::AudioClip(DecodedAudio decoded)
    : data_(std::move(decoded.samples)), channels_(decoded.channels), frequency_(decoded.frequency) {
    // Checked before the channel count is used as a divisor below.
    if (channels_ != 1 && channels_ != 2) throw std::invalid_argument("an audio clip has 1 or 2 channels");
    if (frequency_ <= 0) throw std::invalid_argument("an audio clip needs a positive sample rate");
    // Drops an incomplete last frame: 7 stereo samples become 6, which makes 3 frames.
    data_.resize(data_.size() - data_.size() % static_cast<std::size_t>(channels_));
    frames_ = static_cast<int>(data_.size() / static_cast<std::size_t>(channels_));
}

std::unique_ptr<AudioClip> AudioClip::FromSamples(std::vector<float> samples, int channels, int frequency) {
    DecodedAudio d;
    d.samples = std::move(samples);
    d.channels = channels;
    d.frequency = frequency;
    return std::make_unique<AudioClip>(std::move(d));
}

void AudioClip::Describe(TypeBuilder<AudioClip>& t) { t.Base<Asset>(); }

std::unique_ptr<Asset> AudioClip::LoadFile(const std::filesystem::path& file, AssetDatabase& db) {
    const std::string name = db.DisplayName(file);
    std::optional<std::vector<std::byte>> bytes = ReadWholeFile(file);
    if (!bytes) throw AuthoredDataError(name, "", "cannot be read");
    std::string error;
    // Only the exact extension ".ogg" selects Vorbis; everything else goes to the WAV decoder.
    const bool vorbis = file.extension() == ".ogg";
    std::optional<DecodedAudio> decoded = vorbis ? DecodeVorbis(*bytes, error) : DecodeWav(*bytes, error);
    if (!decoded) throw AuthoredDataError(name, "", std::string(vorbis ? "Ogg Vorbis" : "WAV") + " does not decode: " + error);
    auto clip = std::make_unique<AudioClip>(std::move(*decoded));
    // An unregistered type is no error; the clip is then returned without one.
    if (const TypeInfo* type = db.world().registry().Find(typeid(AudioClip))) db.world().registry().AssignType(*clip, *type);
    return clip;
}

}  // namespace engine
