#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"
#include "engine/reflect/Variant.h"

namespace engine {

template <class T> class TypeBuilder;
class LoadContext;

// What a clip curve drives on its target object.
enum class CurveProperty {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    Rotation,      // local Euler z in degrees
    Active,        // the object's own active switch (step keys)
    FloatField,    // a registered float field of a component
    ColorField,    // a registered Color field of a component, all channels
    ColorChannel,  // one channel (r, g, b or a) of a Color field
    AssetField,    // an asset-link field of a component, e.g. a sprite (step keys)
};

// One keyframe. Floats and bools use `value.r` (bools as 0 or 1); colours
// use all four channels; asset keys hold an index into ClipCurve::assets in `value.r`.
struct CurveKey {
    float time = 0;  // seconds of clip time
    Color value;
};

// Keyframes on one property of the animator's object or of a descendant.
struct ClipCurve {
    // Descendant path from the animator's object ("Arm/Hand"); empty: the object itself.
    std::string path;
    // Registered component type for field curves; empty for transform and active curves.
    std::string component;
    // Field name for field curves.
    std::string field;
    // What the keys drive.
    CurveProperty property = CurveProperty::LocalPositionX;
    // ColorChannel: 0 red, 1 green, 2 blue, 3 alpha.
    int channel = 0;
    // Step keys hold each value until the next key; otherwise values are linear between keys.
    bool step = false;
    // At least one key, times ascending within [0, clip length].
    std::vector<CurveKey> keys;
    // AssetField: the asset links ("@path") the keys name, loaded with the clip.
    std::vector<std::string> assets;

    // The value at a clip time; `keyIndex`, when given, gets the index of
    // the last key at or before that time (0 before the first).
    Color Sample(float time, int* keyIndex = nullptr) const;
    // A short text naming the target, for messages ("Arm: localPosition.x").
    std::string Describe() const;
};

// A method called by name on the animator's object's components when the
// clip time passes `time`.
struct ClipEvent {
    float time = 0;      // seconds of clip time, within [0, length]
    std::string method;  // registered method name
    Variant argument;    // nothing, or a bool, int, float, string or asset
};

// An animation clip: a length, events and curves. Loaded from a
// `*.clip.json` file or written inline in a controller's state.
class AnimationClip : public Asset {
public:
    // Seconds at speed 1; more than 0.
    float length = 1;
    // Ordered by time; events at the same time keep their authored order.
    std::vector<ClipEvent> events;
    // What the clip drives; a vector curve ("localPosition") is one curve per axis.
    std::vector<ClipCurve> curves;

    // Reads a clip from its JSON object, strictly; faults name ctx.file and
    // the JSON path below `path`.
    static std::unique_ptr<AnimationClip> Read(const nlohmann::json& j, LoadContext& ctx, const std::string& path);

    static void Describe(TypeBuilder<AnimationClip>& t);
};

}  // namespace engine
