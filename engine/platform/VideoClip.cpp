#include "engine/platform/VideoClip.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void VideoClip::Describe(TypeBuilder<VideoClip>& t) {
    t.Base<Object>();
    t.Field("length", &VideoClip::length);
    t.Field("frameRate", &VideoClip::frameRate);
    t.Field("frames", &VideoClip::frames);
}

}  // namespace engine
