#pragma once

#include "engine/physics/Collision.h"

namespace engine {

class Collider;
class Component;
class GameObject;
class Scene;
class World;

// Sends contact and pointer-over hooks to components. A collider's contacts
// are heard by every component on its object and, when its body sits on
// another object, on the body's object too — enabled or not, so that a
// switched-off component may switch itself back on in response. Inactive
// objects hear nothing, nor do objects of a scene that is being unloaded.
// An error thrown by a hook is logged and reported, and the others still run.
class ContactDispatch {
public:
    enum class Trigger { Enter, Stay, Exit };
    enum class PointerOver { Enter, Exit, Pressed, Released };

    explicit ContactDispatch(World& world) : world_(world) {}

    void SendTrigger(Collider& self, Collider& other, Trigger kind);
    void SendCollision(Collider& self, Collision& collision, bool enter);
    void SendPointerOver(GameObject& target, PointerOver kind);

    // Objects of this scene hear nothing until it is cleared (scene unloading).
    void Mute(const Scene* scene) { muted_ = scene; }

private:
    template <class F> void SendTo(GameObject& object, const char* hook, F&& call);
    template <class F> void SendToReceivers(Collider& self, const char* hook, F&& call);

    World& world_;
    const Scene* muted_ = nullptr;
};

}  // namespace engine
