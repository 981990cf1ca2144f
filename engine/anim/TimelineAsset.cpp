/*
 * Reads a timeline document into tracks and a merged cue order, checking it strictly on the way.
 * Read takes the duration first, then hands each track's list to ReadIntervals or ReadCues
 * according to the track's kind, and both bound their times by that duration through TimeWithin.
 * Once the tracks are complete it builds cueOrder, whose index pairs stay valid only while the
 * tracks and their cues are neither reordered nor removed.
 */
#include "engine/anim/TimelineAsset.h"

#include <algorithm>

#include "engine/anim/AuthoredJson.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

using J = AuthoredJson;

float TimeWithin(const nlohmann::json& j, float duration, LoadContext& ctx, const std::string& path) {
    const float t = J::Number(j, ctx, path);
    // Both ends are allowed: with a duration of 5, a cue at exactly 5 is accepted.
    if (t < 0 || t > duration) ctx.Fail(path, "a time lies within the timeline, 0 to " + std::to_string(duration) + " s");
    return t;
}

void ReadIntervals(const nlohmann::json& j, float duration, TimelineTrack& track, LoadContext& ctx,
                   const std::string& path) {
    J::Array(j, ctx, path);
    for (std::size_t i = 0; i < j.size(); ++i) {
        const std::string at = path + "/" + std::to_string(i);
        if (!j[i].is_array() || j[i].size() != 2) ctx.Fail(at, "an interval is [start, end] in seconds");
        const float start = TimeWithin(j[i][0], duration, ctx, at + "/0");
        const float end = TimeWithin(j[i][1], duration, ctx, at + "/1");
        // Equal ends pass, giving an empty interval that covers no moment under the [start, end)
        // rule.
        if (end < start) ctx.Fail(at, "an interval ends after it starts");
        // Comparing with the last interval is enough because the earlier ones are already
        // ascending. After [0, 2], an interval [2, 3] passes since it merely touches, while [1.5,
        // 3] fails.
        if (!track.intervals.empty() && start < track.intervals.back().second)
            ctx.Fail(at, "intervals come in order without overlapping");
        track.intervals.emplace_back(start, end);
    }
}

void ReadCues(const nlohmann::json& j, float duration, TimelineTrack& track, LoadContext& ctx,
              const std::string& path) {
    J::Array(j, ctx, path);
    for (std::size_t i = 0; i < j.size(); ++i) {
        const std::string at = path + "/" + std::to_string(i);
        TimelineCue cue;
        switch (track.kind) {
            case TimelineTrackKind::Audio:
                J::Keys(j[i], ctx, at, {"time", "clip"}, "an audio cue");
                // The link is loaded here so that a bad one is reported while reading; the
                // returned asset is dropped, and the cue keeps the whole text, "@" included.
                J::AssetLink(J::Required(j[i], "clip", ctx, at), ctx, at + "/clip");
                cue.name = j[i]["clip"].get<std::string>();
                break;
            case TimelineTrackKind::Animation:
                J::Keys(j[i], ctx, at, {"time", "state"}, "an animation cue");
                cue.name = J::Text(J::Required(j[i], "state", ctx, at), ctx, at + "/state");
                break;
            // Signal tracks land here; Read sends activation tracks to ReadIntervals instead.
            default:
                J::Keys(j[i], ctx, at, {"time", "method", "float"}, "a signal");
                cue.name = J::Text(J::Required(j[i], "method", ctx, at), ctx, at + "/method");
                if (j[i].contains("float")) {
                    // The flag keeps an authored 0 apart from no argument at all, as `value` is 0
                    // in both cases.
                    cue.hasValue = true;
                    cue.value = J::Number(j[i]["float"], ctx, at + "/float");
                }
                break;
        }
        if (cue.name.empty()) ctx.Fail(at, "a cue names its clip, state or method");
        cue.time = TimeWithin(J::Required(j[i], "time", ctx, at), duration, ctx, at + "/time");
        track.cues.push_back(std::move(cue));
    }
    // Cues may be authored in any order. The stable sort keeps the authored order among equal
    // times, so cues at 2, 1, 1 become the second, the third, then the first.
    std::stable_sort(track.cues.begin(), track.cues.end(),
                     [](const TimelineCue& a, const TimelineCue& b) { return a.time < b.time; });
}

}  // namespace

void TimelineAsset::Describe(TypeBuilder<TimelineAsset>& t) { t.Base<Asset>(); }

int TimelineAsset::FindTrack(std::string_view name) const {
    for (std::size_t i = 0; i < tracks.size(); ++i)
        if (tracks[i].name == name) return static_cast<int>(i);
    // Since -1 marks a miss, callers compare with 0 instead of testing the result as a bool.
    return -1;
}

std::unique_ptr<TimelineAsset> TimelineAsset::Read(const nlohmann::json& doc, LoadContext& ctx) {
    J::Keys(doc, ctx, "", {"duration", "tracks"}, "a timeline");
    auto timeline = std::make_unique<TimelineAsset>();
    // Must be read before the tracks, because their times are checked against it.
    timeline->duration = J::NumberAtLeast(J::Required(doc, "duration", ctx, ""), 0, ctx, "/duration");
    const nlohmann::json& tracks = J::Array(J::Required(doc, "tracks", ctx, ""), ctx, "/tracks");
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const std::string at = "/tracks/" + std::to_string(i);
        const nlohmann::json& j = tracks[i];
        J::Keys(j, ctx, at, {"name", "type", "intervals", "clips", "signals"}, "a track");
        TimelineTrack track;
        track.name = J::Text(J::Required(j, "name", ctx, at), ctx, at + "/name");
        if (track.name.empty()) ctx.Fail(at + "/name", "a track has a name");
        // The current track is appended at the end of the loop body, so this search sees just the
        // earlier ones and cannot match itself.
        if (timeline->FindTrack(track.name) >= 0) ctx.Fail(at + "/name", "track \"" + track.name + "\" named twice");
        const std::string kind = J::Text(J::Required(j, "type", ctx, at), ctx, at + "/type");
        const char* list = nullptr;
        if (kind == "activation") track.kind = TimelineTrackKind::Activation, list = "intervals";
        else if (kind == "audio") track.kind = TimelineTrackKind::Audio, list = "clips";
        else if (kind == "animation") track.kind = TimelineTrackKind::Animation, list = "clips";
        else if (kind == "signal") track.kind = TimelineTrackKind::Signal, list = "signals";
        else ctx.Fail(at + "/type", "unknown track type \"" + kind + "\" (activation, audio, animation, signal)");
        // Keys had to admit all three list names because the kind was not known yet; this rejects
        // the two that do not belong to it. Wrapping `key` in a string_view compares the text, not
        // the pointers.
        for (const char* key : {"intervals", "clips", "signals"})
            if (j.contains(key) && std::string_view(key) != list)
                ctx.Fail(at + "/" + key, "a " + kind + " track has \"" + list + "\", not \"" + key + "\"");
        // The list is optional: a track without one is kept with no intervals or cues.
        if (j.contains(list)) {
            if (track.kind == TimelineTrackKind::Activation)
                ReadIntervals(j[list], timeline->duration, track, ctx, at + "/" + list);
            else
                ReadCues(j[list], timeline->duration, track, ctx, at + "/" + list);
        }
        timeline->tracks.push_back(std::move(track));
    }
    // Pairs are gathered track by track, which gives the stable sort its tie order. With track 0
    // cues at 1 and 3 and a track 1 cue at 1, the result is (0,0), (1,0), (0,1).
    for (std::size_t t = 0; t < timeline->tracks.size(); ++t)
        for (std::size_t c = 0; c < timeline->tracks[t].cues.size(); ++c)
            timeline->cueOrder.emplace_back(static_cast<int>(t), static_cast<int>(c));
    std::stable_sort(timeline->cueOrder.begin(), timeline->cueOrder.end(),
                     [&](const auto& a, const auto& b) { return timeline->Cue(a).time < timeline->Cue(b).time; });
    return timeline;
}

}  // namespace engine
