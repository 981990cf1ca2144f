/*
 * Connects the curves of a controller's clips to live objects and writes their sampled values.
 * Bind resolves each curve once to an object id, a field where needed, and a slot; curves of
 * different states that drive the same thing share a slot. Apply samples one state, or two during
 * a transition, and uses the slots to find which values to blend. Bindings point into the clips,
 * so the clips must outlive them or Bind must run again. Switching objects on and off waits until
 * the other values are written.
 */
#include "engine/anim/AnimatorCurves.h"

#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/reflect/ByName.h"
#include "engine/reflect/Registry.h"

namespace engine {
namespace {

// These values have no meaningful middle. Mixing asset indices 1 and 3 halfway would pick asset 2,
// which neither state asked for.
bool Switches(const ClipCurve& c) {
    return c.step || c.property == CurveProperty::Active || c.property == CurveProperty::AssetField;
}

// Apply passes the destination's curve, so that one decides between switching and mixing. Going
// from 2 to 6 at weight 0.25 gives 3; a switching curve stays at 2 until the weight reaches 0.5.
Color Blend(const ClipCurve& c, const Color& from, const Color& to, float w) {
    if (Switches(c)) return w < 0.5f ? from : to;
    return {from.r + (to.r - from.r) * w, from.g + (to.g - from.g) * w, from.b + (to.b - from.b) * w,
            from.a + (to.a - from.a) * w};
}

void SetAxis(Vector3& v, int axis, float value) {
    if (axis == 0) v.x = value;
    else if (axis == 1) v.y = value;
    else v.z = value;
}

}  // namespace

// Forgetting the last asset links matters too: it makes the first asset write after a new Bind go
// through.
void AnimatorCurves::Clear() {
    states_.clear();
    slotKeys_.clear();
    slotValue_.clear();
    slotPending_.clear();
    slotAsset_.clear();
    activeWrites_.clear();
}

// Finds or adds the slot for a target. The four slot arrays share one index and must grow
// together. The search is linear, but it runs while binding, not per frame.
int AnimatorCurves::SlotFor(const SlotKey& key) {
    for (std::size_t i = 0; i < slotKeys_.size(); ++i) {
        const SlotKey& k = slotKeys_[i];
        if (k.target == key.target && k.property == key.property && k.channel == key.channel && k.field == key.field)
            return static_cast<int>(i);
    }
    slotKeys_.push_back(key);
    slotValue_.emplace_back();
    slotPending_.push_back(0);
    slotAsset_.push_back(nullptr);
    return static_cast<int>(slotKeys_.size()) - 1;
}

void AnimatorCurves::Bind(const AnimatorController& controller, GameObject& root,
                          const std::function<void(const std::string&)>& warn) {
    Clear();
    // Indexed like controller.states; a state without a clip keeps an empty list.
    states_.resize(controller.states.size());
    for (std::size_t s = 0; s < controller.states.size(); ++s) {
        const AnimationClip* clip = controller.states[s].clip;
        if (!clip) continue;
        for (const ClipCurve& curve : clip->curves) {
            Binding b;
            b.curve = &curve;
            Transform* t = curve.path.empty() ? &root.transform() : root.transform().Find(curve.path);
            // A curve that cannot be bound is warned about and skipped, while the rest of the clip
            // still binds.
            if (!t) {
                warn("clip curve " + curve.Describe() + " finds no object at that path");
                continue;
            }
            // The kind of object behind the id must match the casts in Write: a GameObject for
            // Active, a component for fields, a Transform for the rest.
            switch (curve.property) {
                case CurveProperty::Active: b.target = t->gameObject().objectId(); break;
                case CurveProperty::FloatField:
                case CurveProperty::ColorField:
                case CurveProperty::ColorChannel:
                case CurveProperty::AssetField: {
                    Component* c = ByName::FindField(t->gameObject(), curve.component, curve.field, &b.field, &b.owner);
                    if (!c) {
                        warn("clip curve " + curve.Describe() + " finds no " + curve.component + " there");
                        continue;
                    }
                    b.target = c->objectId();
                    break;
                }
                default: b.target = t->objectId(); break;
            }
            b.slot = SlotFor({b.target, curve.property, curve.channel, b.field});
            states_[s].push_back(b);
        }
    }
}

// Scalar curves carry their value in the red component; only ColorField uses the whole colour.
void AnimatorCurves::Write(World& world, const Binding& b, const Color& v) {
    Object* o = world.objects().Resolve(b.target);
    if (!o) return;  // destroyed since binding
    const CurveProperty p = b.curve->property;
    switch (p) {
        case CurveProperty::LocalPositionX:
        case CurveProperty::LocalPositionY:
        case CurveProperty::LocalPositionZ: {
            auto* t = static_cast<Transform*>(o);
            Vector3 pos = t->localPosition();
            // The subtraction gives the axis, so the X, Y and Z enumerators must stay consecutive.
            // Changing one axis of the current position lets separate curves drive the others.
            SetAxis(pos, static_cast<int>(p) - static_cast<int>(CurveProperty::LocalPositionX), v.r);
            t->SetLocalPosition(pos);
            break;
        }
        case CurveProperty::LocalScaleX:
        case CurveProperty::LocalScaleY:
        case CurveProperty::LocalScaleZ: {
            auto* t = static_cast<Transform*>(o);
            Vector3 scale = t->localScale();
            SetAxis(scale, static_cast<int>(p) - static_cast<int>(CurveProperty::LocalScaleX), v.r);
            t->SetLocalScale(scale);
            break;
        }
        case CurveProperty::Rotation: static_cast<Transform*>(o)->SetLocalEulerZ(v.r); break;
        // Queued rather than done here, because SetActive can run hooks while Apply is still
        // walking the bindings.
        case CurveProperty::Active: activeWrites_.emplace_back(b.target, v.r >= 0.5f); break;
        case CurveProperty::FloatField: *b.field->Get<float>(b.owner->Self(*o)) = v.r; break;
        case CurveProperty::ColorField: *b.field->Get<Color>(b.owner->Self(*o)) = v; break;
        case CurveProperty::ColorChannel: {
            Color& c = *b.field->Get<Color>(b.owner->Self(*o));
            (b.curve->channel == 0 ? c.r : b.curve->channel == 1 ? c.g : b.curve->channel == 2 ? c.b : c.a) = v.r;
            break;
        }
        case CurveProperty::AssetField: {
            // Rounds to the nearest index: 1.6 becomes 2.
            const auto index = static_cast<std::size_t>(v.r + 0.5f);
            if (index >= b.curve->assets.size()) break;
            const std::string& link = b.curve->assets[index];
            const std::string*& last = slotAsset_[static_cast<std::size_t>(b.slot)];
            // Sets the field only when the link differs from the last one written through this
            // slot, not on every step.
            if (last && *last == link) break;
            last = &link;
            World::Current()->assets().SetAssetField(*static_cast<Component*>(o), *b.field, *b.owner, link);
            break;
        }
    }
}

// With a valid `b`, values blend by `weight` from a to b; otherwise `a` is written alone and the
// weight is ignored. An invalid `a` writes nothing.
void AnimatorCurves::Apply(World& world, int a, float timeA, int b, float timeB, float weight) {
    if (a < 0 || static_cast<std::size_t>(a) >= states_.size()) return;
    if (b >= 0 && static_cast<std::size_t>(b) < states_.size()) {
        for (const Binding& x : states_[static_cast<std::size_t>(a)]) {
            slotValue_[static_cast<std::size_t>(x.slot)] = x.curve->Sample(timeA);
            slotPending_[static_cast<std::size_t>(x.slot)] = 1;
        }
        for (const Binding& x : states_[static_cast<std::size_t>(b)]) {
            const auto slot = static_cast<std::size_t>(x.slot);
            Color v = x.curve->Sample(timeB);
            // Still pending means `a` drives this slot too, so the values blend. A slot only `b`
            // drives gets its full value.
            if (slotPending_[slot]) {
                v = Blend(*x.curve, slotValue_[slot], v, weight);
                slotPending_[slot] = 0;
            }
            Write(world, x, v);
        }
        // What is still pending is driven by `a` alone and is written unblended. This also leaves
        // every pending flag at 0 for the next call.
        for (const Binding& x : states_[static_cast<std::size_t>(a)]) {
            const auto slot = static_cast<std::size_t>(x.slot);
            if (!slotPending_[slot]) continue;
            slotPending_[slot] = 0;
            Write(world, x, slotValue_[slot]);
        }
    } else {
        for (const Binding& x : states_[static_cast<std::size_t>(a)]) Write(world, x, x.curve->Sample(timeA));
    }
    if (activeWrites_.empty()) return;
    // Switching objects on or off runs their hooks, which may change this
    // animator; take the list first.
    std::vector<std::pair<ObjectId, bool>> writes;
    writes.swap(activeWrites_);
    // Each id is resolved just before use, since an earlier object's hooks may have destroyed a
    // later one.
    for (const auto& [id, on] : writes)
        if (auto* object = static_cast<GameObject*>(world.objects().Resolve(id)))
            if (object->activeSelf() != on) object->SetActive(on);
    writes.clear();
    if (activeWrites_.empty()) activeWrites_.swap(writes);  // keep the capacity
}

}  // namespace engine
