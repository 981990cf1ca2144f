#pragma once

#include <new>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/BlockPool.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/task/RoutineHandle.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
class Collision;
class Routine;

// The base of every behaviour. The world calls the hooks at the moments of
// the frame order; a component overrides those it needs. Tuning values get
// their defaults from member initializers and authored data sets the rest.
class Component : public Object {
public:
    ~Component() override;

    // Components come from the block pool, so that those made one after
    // another lie together in memory for the frame's passes.
    static void* operator new(std::size_t bytes) { return BlockPool::Allocate(bytes); }
    static void operator delete(void* block, std::size_t bytes) noexcept { BlockPool::Free(block, bytes); }
    static void* operator new(std::size_t bytes, std::align_val_t align) { return ::operator new(bytes, align); }
    static void operator delete(void* block, std::size_t, std::align_val_t align) noexcept {
        ::operator delete(block, align);
    }

    // ---- Lifecycle hooks ----
    // Once, when the object first becomes active in the hierarchy (whether
    // this component is enabled or not). The whole loaded tree exists by then.
    virtual void OnCreated() {}
    // Each time the component becomes enabled on an active object.
    virtual void OnEnable() {}
    // Once, before the first OnFrame, in the start phase of a frame.
    virtual void OnStart() {}
    // Once per frame while enabled on an active object.
    virtual void OnFrame() {}
    // Once per fixed physics step while enabled on an active object.
    virtual void OnFixedStep() {}
    // Once per frame after animation, while enabled on an active object.
    virtual void OnAfterFrame() {}
    // Each time the component stops being enabled on an active object.
    virtual void OnDisable() {}
    // Once, when the component is destroyed, if OnCreated ran.
    virtual void OnDestroy() {}
    // Physics contacts (the physics module calls these).
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(Collision&) {}
    virtual void OnCollisionExit(Collision&) {}
    // The primary pointer over this object's 2D collider, from the main
    // camera's point query each frame, independent of UI.
    virtual void OnPointerOverEnter() {}
    virtual void OnPointerOverExit() {}
    // The primary pointer went down while over the collider.
    virtual void OnPointerPressedOver() {}
    // The primary pointer was released after a press over the collider.
    virtual void OnPointerReleasedOver() {}

    // ---- State ----
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    // Shorthands for the object's lookups.
    template <class T> T* GetComponent() const;
    bool CompareTag(std::string_view tag) const;

    // ---- Routines ----
    // Runs the routine at once, up to its first wait, and then from the frame
    // loop. Refused with a warning when the object is inactive.
    RoutineHandle StartRoutine(Routine routine, std::source_location where = std::source_location::current());
    // No-op when the routine has ended already.
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    // Calls a registered method of this component by name after `delay`
    // seconds of game time; goes on while the object is inactive.
    void CallLater(std::string method, float delay);
    // Cancels every pending delayed call of this component, or those of one method.
    void CancelCallLater();
    void CancelCallLater(std::string_view method);
    bool IsCallLaterPending(std::string_view method) const;

    // Lifecycle bookkeeping, read by the world.
    bool hasCreated() const { return created_; }
    bool hasStarted() const { return started_; }

private:
    friend class GameObject;
    friend class World;
    friend class Lifecycle;
    friend class RoutineScheduler;
    friend class SceneBuilder;
    friend class Cloner;
    friend class FrameSchedule;
    friend class Registry;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable given and not yet matched by OnDisable
    bool destroying_ = false;
    // Its object's activeInHierarchy, kept beside the other flags so that a
    // pass of the frame reads one place per component.
    bool objectActive_ = false;
    std::uint8_t frameHooks_ = kAllFrameHooks;  // its type's per-frame hooks, set with its type
    std::uint32_t scheduleIndex_ = 0;  // position in the frame order as the frame's passes last saw it
    std::uint32_t scheduleBuild_ = 0;  // which build of those lists the position belongs to
    // The first of the live routines this component owns, in start order;
    // the scheduler links the rest.
    std::uint64_t routines_ = 0;
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
}  // namespace engine
