/*
 * Turns the bytes of a WAV file into float samples in two stages. DecodeWav first walks the chunk
 * list, noting the format fields and where the sample bytes lie, and checks them together only
 * after the walk, so the two chunks may come in either order. SampleAt then converts one sample at
 * a time and relies on those checks for a known bit depth and enough bytes at its pointer.
 */
#include "engine/audio/WavDecoder.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace engine {
namespace {

// Built byte by byte as little-endian, the order RIFF uses, so neither the host's byte order nor
// the alignment of `p` matters.
std::uint32_t U32(const std::byte* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t U16(const std::byte* p) {
    return static_cast<std::uint16_t>(static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8);
}
bool Tag(const std::byte* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;

// Integer samples are divided by half their range: at 16 bits -32768 gives -1 and 16384 gives 0.5.
// Finite float samples pass through unscaled and unclamped.
float SampleAt(const std::byte* p, int bits, bool isFloat) {
    if (isFloat) {
        std::uint32_t raw = U32(p);
        float f;
        std::memcpy(&f, &raw, sizeof f);
        return std::isfinite(f) ? f : 0.0f;  // a NaN would poison the whole mix
    }
    switch (bits) {
        // Eight-bit samples are unsigned with silence at 128: 0 gives -1 and 128 gives 0.
        case 8: return (static_cast<float>(static_cast<std::uint8_t>(p[0])) - 128.0f) / 128.0f;
        case 16: return static_cast<float>(static_cast<std::int16_t>(U16(p))) / 32768.0f;
        case 24: {
            // The three bytes fill the top of the word so that the sample's sign bit becomes the
            // word's. Bytes FF FF FF give -256 here, and the division by 256 leaves -1.
            std::int32_t v = static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) << 8 |
                                                       static_cast<std::uint32_t>(p[1]) << 16 |
                                                       static_cast<std::uint32_t>(p[2]) << 24);
            return static_cast<float>(v / 256) / 8388608.0f;
        }
        default: return static_cast<float>(static_cast<std::int32_t>(U32(p))) / 2147483648.0f;
    }
}

}  // namespace

std::optional<DecodedAudio> DecodeWav(std::span<const std::byte> bytes, std::string& error) {
    const std::size_t size = bytes.size();
    const std::byte* data = bytes.data();
    if (size < 12 || !Tag(data, "RIFF") || !Tag(data + 8, "WAVE")) {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    bool haveFormat = false;
    std::uint16_t format = 0, channels = 0, bits = 0, blockAlign = 0;
    std::uint32_t rate = 0;
    const std::byte* pcm = nullptr;
    std::size_t pcmSize = 0;
    std::size_t at = 12;
    while (at + 8 <= size) {
        const std::byte* chunk = data + at;
        const std::size_t length = U32(chunk + 4);
        // The loop condition keeps `at + 8` within `size`, so this subtraction cannot wrap.
        if (length > size - at - 8) {
            error = "a chunk runs past the end of the file";
            return std::nullopt;
        }
        const std::byte* body = chunk + 8;
        if (Tag(chunk, "fmt ")) {
            if (length < 16) {
                error = "format chunk too short";
                return std::nullopt;
            }
            format = U16(body);
            channels = U16(body + 2);
            rate = U32(body + 4);
            blockAlign = U16(body + 12);
            bits = U16(body + 14);
            if (format == kExtensible) {
                if (length < 40) {
                    error = "extensible format chunk too short";
                    return std::nullopt;
                }
                format = U16(body + 24);  // first two bytes of the sub-format GUID
            }
            haveFormat = true;
        } else if (Tag(chunk, "data")) {
            pcm = body;
            pcmSize = length;
        }
        // A body of 5 bytes advances `at` by 8 + 5 + 1 = 14. When the last pad byte is absent,
        // `at` passes `size` and the loop simply ends.
        at += 8 + length + (length & 1);  // chunks are padded to even sizes
    }
    if (!haveFormat) {
        error = "no format chunk";
        return std::nullopt;
    }
    if (!pcm) {
        error = "no data chunk";
        return std::nullopt;
    }
    const bool isFloat = format == kFloat;
    if (format != kPcm && !isFloat) {
        error = "unsupported sample format " + std::to_string(format) + " (only PCM and float)";
        return std::nullopt;
    }
    if ((isFloat && bits != 32) || (!isFloat && bits != 8 && bits != 16 && bits != 24 && bits != 32)) {
        error = "unsupported sample size of " + std::to_string(bits) + " bits";
        return std::nullopt;
    }
    if (channels != 1 && channels != 2) {
        error = "unsupported channel count " + std::to_string(channels) + " (only mono and stereo)";
        return std::nullopt;
    }
    if (rate < 1000 || rate > 384000) {
        error = "implausible sample rate " + std::to_string(rate);
        return std::nullopt;
    }
    const int bytesPerSample = bits / 8;
    // This also protects the division below: both factors are nonzero by now, so a `blockAlign` of
    // 0 is refused here.
    if (blockAlign != bytesPerSample * channels) {
        error = "block size does not match the channels and sample size";
        return std::nullopt;
    }
    // Only whole frames count: 10 bytes at 4 per frame give 2 frames, and the last 2 bytes are
    // dropped.
    const std::size_t frames = pcmSize / blockAlign;
    DecodedAudio out;
    out.channels = channels;
    out.frequency = static_cast<int>(rate);
    out.samples.resize(frames * channels);
    for (std::size_t i = 0; i < out.samples.size(); ++i)
        out.samples[i] = SampleAt(pcm + i * bytesPerSample, bits, isFloat);
    return out;
}

}  // namespace engine
