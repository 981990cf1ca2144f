#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Asset.h"

namespace engine {

class LoadContext;
template <class T> class TypeBuilder;

// The kinds of timeline track.
enum class TimelineTrackKind {
    Activation,  // its object is active during the intervals, inactive between them
    Audio,       // starts a clip on its sound source at each cue
    Animation,   // plays a state on its animator at each cue
    Signal,      // calls a method on its receiver's components at each cue
};

// Something that happens once at a moment of a track.
struct TimelineCue {
    float time = 0;     // seconds from the timeline's start
    std::string name;   // Audio: the clip link "@path"; Animation: the state; Signal: the method
    bool hasValue = false;  // Signal: whether `value` is passed
    float value = 0;        // Signal: the optional float argument
};

// One track: bound by its name to a scene object through the player's bindings.
struct TimelineTrack {
    // Unique within the timeline; the player's bindings name it.
    std::string name;
    TimelineTrackKind kind = TimelineTrackKind::Signal;
    // Activation: [start, end) intervals in seconds, ascending.
    std::vector<std::pair<float, float>> intervals;
    // Audio, animation and signal cues, by time.
    std::vector<TimelineCue> cues;
};

// A timeline (`*.timeline.json`): a duration and tracks.
class TimelineAsset : public Asset {
public:
    // Seconds; the player stops when it gets there.
    float duration = 0;
    std::vector<TimelineTrack> tracks;  // names unique

    // Every cue of every track by time (ties in track order), as (track, cue) indices.
    std::vector<std::pair<int, int>> cueOrder;

    // Index of the track with exactly that name; -1 when none.
    int FindTrack(std::string_view name) const;
    // The cue at a (track, cue) pair of cueOrder.
    const TimelineCue& Cue(const std::pair<int, int>& at) const {
        return tracks[static_cast<std::size_t>(at.first)].cues[static_cast<std::size_t>(at.second)];
    }

    // Reads a timeline document strictly; faults name ctx.file and the JSON path.
    static std::unique_ptr<TimelineAsset> Read(const nlohmann::json& doc, LoadContext& ctx);

    static void Describe(TypeBuilder<TimelineAsset>& t);
};

}  // namespace engine
