/*
 * Makes new object trees while the world runs, from a live object or from a prefab's JSON, and
 * starts them. Both ways build the whole tree unactivated, settle its links, rename and place the
 * root, tell the world about the new order and only then activate, so that code run by the copy
 * meets a finished tree. A live copy takes two passes: the first makes the objects and notes old
 * and new ids, the second moves links by those notes. A prefab goes through SceneBuilder instead.
 * Both ways need a current world.
 */
#include "engine/assets/Instantiate.h"

#include <unordered_map>

#include "engine/assets/Prefab.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/reflect/Registry.h"

namespace engine {

// Deep copy of a live object tree through the registry's field copies.
class Cloner {
public:
    explicit Cloner(World& world) : world_(world) {}

    GameObject* Copy(const GameObject& source, Transform* parent) {
        Scene* scene = parent ? nullptr : &world_.activeScene();
        GameObject* root = CopyTree(source, scene, parent);
        Remap(*root);
        return root;
    }

private:
    // Packs an id into one map key with the slot in the high half: slot 3 with generation 2 gives
    // 0x300000002.
    static std::uint64_t Key(ObjectId id) { return (std::uint64_t{id.slot} << 32) | id.generation; }

    static void CopyFields(const TypeInfo& type, Object& dst, const Object& src) {
        type.ForEachField([&](const TypeInfo& owner, const FieldInfo& f) {
            f.copy(owner.Self(dst), owner.Self(const_cast<Object&>(src)));
        });
    }

    // A scene is given only for a root without a parent. Children come with a null scene and are
    // linked by hand to the transform just copied.
    GameObject* CopyTree(const GameObject& src, Scene* scene, Transform* parent) {
        const TypeInfo* transformType = src.transform().type();
        // A plain Transform needs just the three local values copied below. A subtype keeps its
        // type, has its described fields copied and gets its links remapped.
        if (transformType && transformType->name == "Transform") transformType = nullptr;
        GameObject* dst = world_.CreateUnactivated(src.name, scene, transformType);
        if (parent) {
            dst->transform_->parent_ = parent;
            parent->children_.push_back(dst->transform_);
        }
        dst->tag = src.tag;
        dst->layer = src.layer;
        dst->activeSelf_ = src.activeSelf_;
        Transform& t = *dst->transform_;
        t.localPosition_ = src.transform_->localPosition_;
        t.localRotation_ = src.transform_->localRotation_;
        t.localScale_ = src.transform_->localScale_;
        if (transformType) CopyFields(*transformType, t, *src.transform_);
        ids_[Key(src.objectId())] = dst->objectId();
        ids_[Key(src.transform_->objectId())] = t.objectId();
        for (Component* c : src.components_) {
            // The transform was made with the object. A component being destroyed gets no entry in
            // ids_, so a link to it is left as it was.
            if (c == src.transform_ || c->destroying_) continue;
            const TypeInfo* type = c->type();
            if (!type || !type->create) {
                Log::Warning("Instantiate: ", c->typeName(), " on ", src.name, " cannot be copied");
                continue;
            }
            std::unique_ptr<Object> made = type->create();
            // Remap uses the type() of each copy without a null check, so the type is set before
            // the copy is listed.
            world_.registry().AssignType(*made, *type);
            CopyFields(*type, *made, *c);
            auto* raw = static_cast<Component*>(made.release());
            raw->gameObject_ = dst;
            raw->enabled_ = c->enabled_;
            // The world's object store takes ownership here; components_ and copies_ hold plain
            // pointers.
            Component* added = static_cast<Component*>(world_.objects().Add(std::unique_ptr<Component>(raw)));
            dst->components_.push_back(added);
            ids_[Key(c->objectId())] = added->objectId();
            copies_.push_back(added);
        }
        if (transformType) copies_.push_back(&t);
        for (Transform* child : src.transform_->children_) CopyTree(child->gameObject(), nullptr, &t);
        return dst;
    }

    // Runs after the whole tree is copied, because a field may link to an object copied later. If
    // A links to its child B and to C outside the tree, the copy of A links to the copy of B and
    // still to C.
    void Remap(GameObject&) {
        IdVisitor visit = [this](ObjectId& id) {
            auto it = ids_.find(Key(id));
            if (it != ids_.end()) id = it->second;
        };
        for (Component* c : copies_) {
            c->type()->ForEachField([&](const TypeInfo& owner, const FieldInfo& f) {
                if (f.visitIds) f.visitIds(owner.Self(*c), visit);
            });
        }
    }

    World& world_;
    std::unordered_map<std::uint64_t, ObjectId> ids_;
    std::vector<Component*> copies_;
};

namespace {

GameObject* Finish(GameObject* copy, const Vector3* position, const Quaternion* rotation) {
    copy->name += "(Clone)";
    if (position) copy->transform().SetPosition(*position);
    if (rotation) copy->transform().SetRotation(*rotation);
    World::Current()->OrderChangedWithin(*copy);
    // A copy that is inactive, or stands under an inactive parent, is not activated here.
    if (copy->activeSelf() && Lifecycle::ParentActive(*copy)) Lifecycle::Activate(*copy);
    return copy;
}

GameObject* CopyLive(const GameObject& original, const Vector3* position, const Quaternion* rotation,
                     Transform* parent) {
    World& world = *World::Current();
    Cloner cloner(world);
    GameObject* copy = cloner.Copy(original, parent);
    // The copied local values were relative to the original's parent, which this copy lacks. An
    // original at local x 2 under an unrotated, unscaled parent at x 10 is placed at x 12, not 2.
    // Scale keeps its local value.
    if (!parent && !position) {
        copy->transform().SetPosition(original.transform().position());
        copy->transform().SetRotation(original.transform().rotation());
    }
    return Finish(copy, position, rotation);
}

GameObject* BuildFromPrefab(const Prefab& prefab, const Vector3* position, const Quaternion* rotation,
                            Transform* parent) {
    World& world = *World::Current();
    SceneBuilder builder(world);
    GameObject* root;
    try {
        root = builder.BuildPrefab(prefab, parent ? nullptr : &world.activeScene(), parent);
        builder.Resolve();
    } catch (...) {
        // A fault in either step leaves a partly built tree in the world, so it is freed before
        // the error goes on.
        builder.Abort();
        throw;
    }
    root->name += "(Clone)";
    // Placed after Resolve, so that authored values cannot overwrite it, and before Activate, so
    // that the lifecycle starts at the final place.
    if (position) root->transform().SetPosition(*position);
    if (rotation) root->transform().SetRotation(*rotation);
    world.OrderChangedWithin(*root);
    builder.Activate();
    return root;
}

}  // namespace

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    return CopyLive(original, nullptr, nullptr, parent);
}

GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    return CopyLive(original, &position, &rotation, parent);
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    return BuildFromPrefab(prefab, nullptr, nullptr, parent);
}

GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    return BuildFromPrefab(prefab, &position, &rotation, parent);
}

}  // namespace engine
