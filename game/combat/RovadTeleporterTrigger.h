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

class PostInteractionEventBase;
class RovadController;

// A zone that, when the hero enters it with Rovad far enough behind, moves
// its marker beside the zone and teleports Rovad there, a limited number of
// times; it may also run a story script at each entry.
class RovadTeleporterTrigger : public engine::Component {
public:
    // The scene's chaser, found at each entry.
    engine::Ref<RovadController> rovad;
    // The marker moved to the chosen side and used as the teleport target.
    engine::Ref<engine::Transform> teleportRovad;
    // The marker's two places, taken when created.
    engine::Vector3 LeftSidePos;
    engine::Vector3 RightSidePos;
    // Rovad nearer the hero than this (world units) is not teleported.
    float teleportDistance = 5;
    // The hero came in from the left (run time).
    bool enterFromLeft = false;
    // Teleports allowed; with infiniteRespawns the story script still runs at every entry.
    int numberOfRespawns = 1;
    bool infiniteRespawns = false;
    // Teleports made.
    int respawnCounter = 0;
    bool hasPostAction = false;
    engine::Ref<PostInteractionEventBase> postAction;
    // Moves him at once instead of a dissolve.
    bool useFastTeleport = false;

    void OnCreated() override;
    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<RovadTeleporterTrigger>& t);

private:
    OnceWarnings warnings_;
};

}  // namespace game
