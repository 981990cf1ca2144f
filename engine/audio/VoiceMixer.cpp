#include "engine/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine {

namespace {

// Output frames to fill, starting at `cursor`, while both neighbours used
// for interpolation lie inside the clip (no bounds checks needed there).
int SafeRun(double cursor, double step, int lastFrame, int frames) {
    if (cursor >= lastFrame) return 0;
    if (step <= 0) return frames;
    // One frame short of the exact count, so that rounding in the running
    // sum can never step onto the last frame inside the unchecked loop.
    const double room = (static_cast<double>(lastFrame) - cursor) / step;
    return static_cast<int>(std::clamp<double>(std::ceil(room) - 1, 0, frames));
}

template <int Channels>
void MixRun(const float* data, double& cursor, double step, float gl, float gr, float* out, int count) {
    for (int i = 0; i < count; ++i) {
        const int at = static_cast<int>(cursor);
        const float t = static_cast<float>(cursor - at);
        const float* a = data + at * Channels;
        if constexpr (Channels == 1) {
            const float s = a[0] + (a[1] - a[0]) * t;
            out[2 * i] += s * gl;
            out[2 * i + 1] += s * gr;
        } else {
            out[2 * i] += (a[0] + (a[2] - a[0]) * t) * gl;
            out[2 * i + 1] += (a[1] + (a[3] - a[1]) * t) * gr;
        }
        cursor += step;
    }
}

// One output frame where the next clip frame is past the end: it is the
// first frame again for a loop and the last frame held otherwise.
void MixEdge(const AudioClip& clip, double cursor, bool loop, float gl, float gr, float* out) {
    const int ch = clip.channels();
    const int n = clip.samples();
    const int at = std::min(static_cast<int>(cursor), n - 1);
    const int next = at + 1 < n ? at + 1 : (loop ? 0 : at);
    const float t = static_cast<float>(cursor - at);
    const float* d = clip.data().data();
    const float l0 = d[at * ch], l1 = d[next * ch];
    const float r0 = d[at * ch + ch - 1], r1 = d[next * ch + ch - 1];
    out[0] += (l0 + (l1 - l0) * t) * gl;
    out[1] += (r0 + (r1 - r0) * t) * gr;
}

}  // namespace

int MixVoice(const AudioClip& clip, double& cursor, const VoiceParams& params, float* out, int frames) {
    const int n = clip.samples();
    if (n <= 0 || frames <= 0) return 0;
    const double step = std::max(0.0, params.step);
    cursor = std::max(0.0, cursor);
    if (!params.loop && cursor >= n) return 0;
    if (params.loop && cursor >= n) cursor = std::fmod(cursor, static_cast<double>(n));

    if (!out) {
        // Only the play head: the same count the sample loop below makes.
        const double end = cursor + step * frames;
        if (params.loop) {
            cursor = std::fmod(end, static_cast<double>(n));
            return frames;
        }
        if (end < n) {
            cursor = end;
            return frames;
        }
        const int filled = std::min(frames, static_cast<int>(std::ceil((n - cursor) / step)));
        cursor = n;
        return filled;
    }

    const float* data = clip.data().data();
    int filled = 0;
    while (filled < frames) {
        if (cursor >= n) {
            if (!params.loop) return filled;
            cursor = std::fmod(cursor, static_cast<double>(n));
        }
        const int run = SafeRun(cursor, step, n - 1, frames - filled);
        if (run > 0) {
            float* o = out + 2 * filled;
            if (clip.channels() == 1) MixRun<1>(data, cursor, step, params.gainLeft, params.gainRight, o, run);
            else MixRun<2>(data, cursor, step, params.gainLeft, params.gainRight, o, run);
            filled += run;
            continue;
        }
        MixEdge(clip, cursor, params.loop, params.gainLeft, params.gainRight, out + 2 * filled);
        cursor += step;
        ++filled;
        if (step <= 0) {
            // A frozen head on the last frame holds it for the rest of the block.
            for (; filled < frames; ++filled)
                MixEdge(clip, cursor, params.loop, params.gainLeft, params.gainRight, out + 2 * filled);
        }
    }
    return filled;
}

}  // namespace engine
