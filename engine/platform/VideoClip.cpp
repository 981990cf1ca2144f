/*
 * Checks the authored fields of a video clip and describes them for reflection. CheckFields()
 * reports a problem under the JSON path of the value at fault, and tries to load the frames'
 * pictures, so a missing one shows when the clip is checked and not during playback.
 */
#include "engine/platform/VideoClip.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void VideoClip::CheckFields(const LoadContext& ctx, const std::string& path) const {
    // Written as a negated comparison so that NaN, for which every ordering test is false, is
    // refused too.
    if (!(length >= 0)) ctx.Fail(path + "/length", "a video cannot last less than 0 seconds");
    if (!(frameRate > 0)) ctx.Fail(path + "/frameRate", "expected frames per second above 0");
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const std::string at = path + "/frames/" + std::to_string(i);
        const std::filesystem::path frame{frames[i]};
        bool inside = !frames[i].empty() && frame.is_relative();
        // Compares whole path parts: "a/../b" is refused although it stays inside, while "a..b"
        // passes.
        for (const auto& part : frame) inside = inside && part != "..";
        if (!inside) ctx.Fail(at, "\"" + frames[i] + "\" is not a path inside the content folder");
        // The renderer owns the picture type; it is named, not included, so video stays below it.
        Object* picture = ctx.assets ? ctx.assets->TryLoadLinked(frames[i]) : nullptr;
        if (!picture || !picture->type() || !picture->type()->IsA("Sprite"))
            ctx.Fail(at, "no picture \"" + frames[i] + "\" under the content folder");
    }
}

void VideoClip::Describe(TypeBuilder<VideoClip>& t) {
    t.Base<Asset>();
    t.Field("length", &VideoClip::length);
    t.Field("frameRate", &VideoClip::frameRate);
    t.Field("frames", &VideoClip::frames);
}

}  // namespace engine
