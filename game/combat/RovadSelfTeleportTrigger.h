#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/core/OnceWarnings.h"

namespace engine {
class Collider;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class RovadController;

// A zone that teleports Rovad himself when he crosses it far from his
// target: once on entry and once more on his first stay inside. Within 2 of
// his target he is let through until he is farther again.
class RovadSelfTeleportTrigger : public engine::Component {
public:
    // The marker moved to the chosen side and used as the teleport target.
    engine::Ref<engine::Transform> teleportRovad;
    // The marker's two places, taken when created (the right one mirrored about x = 0).
    engine::Vector3 LeftSidePos;
    engine::Vector3 RightSidePos;
    bool enterFromLeft = false;
    // He is far enough from his target to be teleported.
    bool canTeleport = true;
    // The stay's second choice has been made for this entry.
    bool doneTeleport = false;
    // The Rovad inside the zone.
    engine::Ref<RovadController> rovad;

    void OnCreated() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<RovadSelfTeleportTrigger>& t);

private:
    // The side choice, the dissolve and the teleport target.
    void SendAway(RovadController& chaser);
    // Whether he stands farther than 2 from his target (no target: far).
    static bool FarFromTarget(const RovadController& chaser);

    OnceWarnings warnings_;
};

}  // namespace game
