/*
 * Makes sound data for the audio tests, either as files or directly as clips. For the file route,
 * Tone computes samples, WavBytes encodes them as a WAV image, and TempContent writes that image
 * into a folder that lives as long as the object. AdoptClip skips files and hands samples straight
 * to the world's assets.
 */
#pragma once

#include <atomic>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"

namespace audio_test {

// A WAV file of the given samples: 16-bit PCM, or 32-bit float when `bits` is 32.
inline std::vector<std::byte> WavBytes(const std::vector<float>& samples, int channels, int rate, int bits = 16) {
    const bool isFloat = bits == 32;
    const int bytesPerSample = bits / 8;
    const std::uint32_t dataSize = static_cast<std::uint32_t>(samples.size() * bytesPerSample);
    std::vector<std::byte> out;
    // Writes the low n bytes of v, lowest first, as WAV wants its numbers: 8000 in four bytes
    // comes out as 40 1F 00 00.
    auto put = [&](std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i) out.push_back(static_cast<std::byte>((v >> (8 * i)) & 0xFF));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::byte>(t[i]));
    };
    tag("RIFF");
    // The RIFF size leaves out its own eight-byte header: 4 for "WAVE", 24 for the format chunk
    // and 8 for the data header make 36.
    put(36 + dataSize, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    // Format code 3 is IEEE float, 1 is integer PCM.
    put(isFloat ? 3 : 1, 2);
    put(static_cast<std::uint32_t>(channels), 2);
    put(static_cast<std::uint32_t>(rate), 4);
    // Bytes per second, 16000 for mono 16-bit at 8000; the next field is the bytes of one frame
    // over all channels.
    put(static_cast<std::uint32_t>(rate * channels * bytesPerSample), 4);
    put(static_cast<std::uint32_t>(channels * bytesPerSample), 2);
    put(static_cast<std::uint32_t>(bits), 2);
    tag("data");
    put(dataSize, 4);
    for (float s : samples) {
        if (isFloat) {
            std::uint32_t raw;
            std::memcpy(&raw, &s, 4);
            put(raw, 4);
        } else {
            // Samples must lie within -1 to 1 to fit 16 bits. The mask drops the sign extension:
            // -0.5 becomes -16383 and is stored as 0xC001.
            put(static_cast<std::uint32_t>(static_cast<std::int16_t>(s * 32767.0f)) & 0xFFFF, 2);
        }
    }
    return out;
}

// A sine tone of `seconds` at `rate`, mono.
inline std::vector<float> Tone(double seconds, int rate = 8000, double hz = 440, float amplitude = 0.5f) {
    std::vector<float> s(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = amplitude * static_cast<float>(std::sin(2 * 3.14159265358979 * hz * static_cast<double>(i) / rate));
    return s;
}

// A content folder of its own for a test, removed afterwards.
class TempContent {
public:
    TempContent() {
        static std::atomic<int> counter{0};
        // The process id keeps parallel test runs apart, the counter keeps several folders of one
        // process apart.
        root_ = std::filesystem::temp_directory_path() /
                ("zedid-audio-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // A process id can come round again, so whatever an earlier run left under this name goes
        // first.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    ~TempContent() {
        // With an error code the removal reports failure instead of throwing, which a destructor
        // must not do.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    const std::filesystem::path& root() const { return root_; }
    void Write(const std::string& rel, const std::string& text) const {
        Write(rel, std::vector<std::byte>(reinterpret_cast<const std::byte*>(text.data()),
                                          reinterpret_cast<const std::byte*>(text.data()) + text.size()));
    }
    void Write(const std::string& rel, const std::vector<std::byte>& bytes) const {
        std::filesystem::path file = root_ / rel;
        // Lets a test write "audio/door.wav" without making the folder first.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

private:
    std::filesystem::path root_;
};

// A clip made in code and put in the world's assets under `path`.
inline engine::AudioClip* AdoptClip(engine::World& world, const std::string& path, std::vector<float> samples,
                                    int channels = 1, int rate = 48000) {
    return static_cast<engine::AudioClip*>(
        world.assets().Adopt(path, engine::AudioClip::FromSamples(std::move(samples), channels, rate)));
}

}  // namespace audio_test
