#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

// A video as the player needs it: how long it runs and, optionally, the
// pictures to show. Authored as a data asset:
//
//   {"type": "VideoClip", "length": 4.5, "frameRate": 12,
//    "frames": ["sprites/logo/0", "sprites/logo/1"]}
//
// Frames are content paths of pictures, shown in turn at `frameRate`, the
// last one held to the end; the renderer resolves them.
class VideoClip : public Asset {
public:
    // Duration in seconds.
    float length = 0;
    // Frames per second of `frames`.
    float frameRate = 25;
    // Content paths of the pictures, in order (may be empty).
    std::vector<std::string> frames;

    // A length below 0, a frame rate of 0 or less, and a frame that is not a
    // picture inside the content folder are load errors.
    void CheckFields(const LoadContext& ctx, const std::string& path) const override;
    static void Describe(TypeBuilder<VideoClip>& t);
};

}  // namespace engine
