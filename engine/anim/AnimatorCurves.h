#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"

namespace engine {

class AnimatorController;
class GameObject;
class TypeInfo;
class World;
struct FieldInfo;

// The curves of one animator's states bound to the objects, components
// and fields they drive under the animator's object, and the writing of a
// pose (one state, or two blended during a transition).
class AnimatorCurves {
public:
    // Resolves every curve of every state under `root`. A curve whose object,
    // component or field is missing is skipped; `warn` gets one message for it.
    void Bind(const AnimatorController& controller, GameObject& root, const std::function<void(const std::string&)>& warn);
    void Clear();

    // Writes the pose of state `a` at clip time `timeA` (seconds), blended
    // toward state `b` at `timeB` by `weight` in [0, 1]; `b` < 0 writes `a` alone.
    // Properties only one of the two drives take that one's value; step keys,
    // active switches and assets switch to `b` at half weight.
    void Apply(World& world, int a, float timeA, int b, float timeB, float weight);

private:
    struct Binding {
        const ClipCurve* curve = nullptr;
        ObjectId target;  // the transform, object or component driven; none when unresolved
        const FieldInfo* field = nullptr;
        const TypeInfo* owner = nullptr;
        int slot = -1;  // one per driven property, shared by the states that drive it
    };
    struct SlotKey {
        ObjectId target;
        CurveProperty property;
        int channel;
        const FieldInfo* field;
    };

    int SlotFor(const SlotKey& key);
    void Write(World& world, const Binding& b, const Color& value);

    std::vector<std::vector<Binding>> states_;
    std::vector<SlotKey> slotKeys_;
    std::vector<Color> slotValue_;           // the first state's value during a blend
    std::vector<unsigned char> slotPending_;  // the first state wrote slotValue_, not yet written out
    std::vector<const std::string*> slotAsset_;  // asset link last set per slot, so unchanged sprites are not reset
    std::vector<std::pair<ObjectId, bool>> activeWrites_;  // done last: they run lifecycle hooks
};

}  // namespace engine
