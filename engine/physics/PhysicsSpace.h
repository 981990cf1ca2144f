#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/physics/KinematicProximity.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/ShapePiece.h"

class b2World;
class b2Fixture;
struct b2FixtureDef;
class b2Shape;

namespace engine {

class ContactDispatch;
class World;

// One Box2D world and what lives in it: the world's colliders, or those
// under canvases in pixel space. Contacts are tracked per pair of colliders
// whenever at least one of them has a body of any type (Box2D alone reports
// none between a kinematic body and static or kinematic ones, so those pairs
// are found here by overlap), and turned into enter, stay and exit calls.
class PhysicsSpace {
public:
    struct ContactEvent {
        enum class Kind { TriggerExit, CollisionExit, TriggerEnter, CollisionEnter, TriggerStay };
        Kind kind;
        std::uint64_t key;
        Ref<Collider> a, b;
    };

    PhysicsSpace(World& world, ContactDispatch& dispatch, Vector2 gravity);
    ~PhysicsSpace();
    PhysicsSpace(const PhysicsSpace&) = delete;
    PhysicsSpace& operator=(const PhysicsSpace&) = delete;

    void SetGravity(Vector2 gravity);

    // ---- Membership ----
    void AddBody(Body2D& body);
    // The body's colliders must have left first.
    void RemoveBody(Body2D& body);
    // Onto a body (null: static, on a fixed body of its own).
    void Attach(Collider& collider, Body2D* body);
    // Onto another body, keeping its contacts.
    void Reattach(Collider& collider, Body2D* body);
    // Leaves; the exits of its current contacts are appended.
    void Detach(Collider& collider, std::vector<ContactEvent>& exits);

    // ---- Stepping ----
    // Transforms to bodies, the Box2D step, bodies to transforms, then the
    // contact callbacks.
    void Step(float seconds);
    // Sends contact events, skipping those whose pair ended meanwhile.
    void Dispatch(const std::vector<ContactEvent>& events);

    // ---- Queries (layer mask on the collider's object layer) ----
    std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance, LayerMask mask);
    std::vector<Collider*> OverlapPointAll(Vector2 point, LayerMask mask);
    std::vector<Collider*> OverlapCircleAll(Vector2 center, float radius, LayerMask mask);


private:
    struct Pair {
        std::uint64_t key;
        ColliderRecord* a;  // lower serial
        ColliderRecord* b;
        bool trigger;
        bool entered;
    };
    class Listener;

    static std::uint64_t KeyOf(const ColliderRecord* x, const ColliderRecord* y);
    BodyRecord* NewBodyRecord(Transform& transform, Body2D* owner);
    void DestroyBodyRecord(BodyRecord* record);
    void SyncIn(BodyRecord& b, float seconds);
    void SyncOut(BodyRecord& b);
    void RefreshShape(ColliderRecord& c, bool force);
    void BuildFixtures(ColliderRecord& c);
    void AddFixture(ColliderRecord& c, const b2FixtureDef& def);
    void DestroyFixtures(ColliderRecord& c);
    void FindPairs();
    void AddCandidate(ColliderRecord* x, ColliderRecord* y);
    Pair* FindPair(std::uint64_t key);
    void SendCollision(ColliderRecord& a, ColliderRecord& b, bool enter, std::uint64_t key);
    void SendCollisionExit(Collider& a, Collider& b);
    void OrderHits(std::vector<RaycastHit2D>& hits);
    std::vector<b2Fixture*> FixturesNear(Vector2 min, Vector2 max);

    World& world_;
    ContactDispatch& dispatch_;
    std::unique_ptr<b2World> b2_;
    std::unique_ptr<Listener> listener_;
    std::vector<std::unique_ptr<BodyRecord>> bodies_;
    std::vector<std::unique_ptr<ColliderRecord>> colliders_;
    std::uint32_t nextSerial_ = 0;
    KinematicProximity proximity_;
    std::vector<std::pair<b2Fixture*, b2Fixture*>> overlaps_;
    std::vector<Pair> pairs_;      // sorted by key
    std::vector<Pair> candidates_;  // this step's, sorted by key
    std::vector<ContactEvent> events_;
    // Relative velocities (b minus a) of pairs whose Box2D contact began this step.
    std::vector<std::pair<std::uint64_t, Vector2>> begun_;
    std::vector<float> scratchNumbers_;
    std::vector<ShapePiece> scratchPieces_;
};

}  // namespace engine
