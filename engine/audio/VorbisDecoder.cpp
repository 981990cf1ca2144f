/*
 * Decodes a whole Ogg Vorbis file held in memory into interleaved float samples, using stb_vorbis.
 * The decoder handle is opened, checked for a supported channel count, drained block by block and
 * closed on each path that opened it. Failures return nullopt with the reason in the error string.
 */
#include "engine/audio/VorbisDecoder.h"

#include <climits>
#include <cstdlib>

// The decoder's implementation is compiled here, once for the engine. It is
// third-party C written for C compilers; its warnings are not ours to fix.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-value"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#include <stb_vorbis.h>
#pragma GCC diagnostic pop

namespace engine {

std::optional<DecodedAudio> DecodeVorbis(std::span<const std::byte> bytes, std::string& error) {
    // The decoder takes the length as an int, so a larger size could not be passed on intact.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        error = "file too large";
        return std::nullopt;
    }
    int code = 0;
    stb_vorbis* v = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                           static_cast<int>(bytes.size()), &code, nullptr);
    if (!v) {
        error = "not an Ogg Vorbis stream (decoder error " + std::to_string(code) + ")";
        return std::nullopt;
    }
    stb_vorbis_info info = stb_vorbis_get_info(v);
    if (info.channels != 1 && info.channels != 2) {
        stb_vorbis_close(v);
        // The info struct is a copy, so it stays readable after the close.
        error = "unsupported channel count " + std::to_string(info.channels) + " (only mono and stereo)";
        return std::nullopt;
    }
    DecodedAudio out;
    out.channels = info.channels;
    out.frequency = static_cast<int>(info.sample_rate);
    // Decode block by block rather than trusting the stream's stated length.
    float block[4096];
    for (;;) {
        // The 4096 counts floats, while the result counts frames per channel: a stereo call yields
        // at most 2048 frames, which is 4096 values to append.
        int frames = stb_vorbis_get_samples_float_interleaved(v, info.channels, block, 4096);
        if (frames <= 0) break;
        out.samples.insert(out.samples.end(), block, block + frames * info.channels);
    }
    // Read before the close, which frees the decoder. The code is reported only if no samples came
    // out; otherwise what was decoded is returned.
    const int failure = stb_vorbis_get_error(v);
    stb_vorbis_close(v);
    if (out.samples.empty()) {
        error = "the stream holds no decodable audio (decoder error " + std::to_string(failure) + ")";
        return std::nullopt;
    }
    return out;
}

}  // namespace engine
