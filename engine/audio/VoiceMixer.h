#pragma once

namespace engine {

class AudioClip;

// How one voice is heard in a block: linear factors per output channel and
// how far its play head moves per output frame.
struct VoiceParams {
    // Factors applied to the left and right output (volume, groups, pan).
    float gainLeft = 1;
    float gainRight = 1;
    // Clip frames per output frame: clip rate / output rate × pitch (>= 0).
    double step = 1;
    // Wraps to the start at the end instead of ending.
    bool loop = false;
};

// The arithmetic of the engine's mixer, one voice at a time: the clip is
// resampled by linear interpolation at `step`, scaled per channel and
// added into `out` (interleaved stereo). A mono clip feeds both channels; a
// stereo clip keeps its sides. With `out` null only the play head advances
// (the null device). `cursor` is the play head in clip frames. Returns the
// output frames the voice filled: fewer than `frames` when it ended.
int MixVoice(const AudioClip& clip, double& cursor, const VoiceParams& params, float* out, int frames);

}  // namespace engine
