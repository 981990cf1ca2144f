/*
 * Keeps one Box2D world in agreement with transforms and components, and turns overlaps into
 * enter, stay and exit events. A step copies changes into the bodies, runs Box2D, copies the
 * results back, and gathers touching pairs from Box2D's contacts and the kinematic search. Those
 * pairs, sorted by key, are merged with the previous step's to give the events, which go out once
 * the new pair list is in place, because hooks may change it. Box2D's user data holds raw record
 * pointers, so fixtures and bodies are destroyed before their records.
 */
#include "engine/physics/PhysicsSpace.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactDispatch.h"

namespace engine {
namespace {

constexpr float kRadToDeg = 57.29578f;
constexpr float kDegToRad = 0.017453292f;

// Where a transform is, without its angle (see WithAngle).
Pose ReadPlace(const Transform& t) {
    Vector3 p = t.position();
    Quaternion q = t.rotation();
    return {p.x, p.y, q.z, q.w, 0};
}

Pose WithAngle(Pose p) {
    // For a turn about z the quaternion holds the sine and cosine of half the angle. A quarter
    // turn has z = w = 0.7071, so atan2 gives 0.7854 and doubling gives 1.5708.
    p.angle = 2 * std::atan2(p.qz, p.qw);
    return p;
}

Pose ReadPose(const Transform& t) { return WithAngle(ReadPlace(t)); }

ColliderRecord* RecordOf(b2Fixture* f) { return reinterpret_cast<ColliderRecord*>(f->GetUserData().pointer); }

// True when any bit is shared, so a flag of several bits matches even if just one of them is set.
bool Has(BodyConstraints c, BodyConstraints flag) { return (static_cast<int>(c) & static_cast<int>(flag)) != 0; }

Vector2 VelocityOf(const Collider& c) {
    const Body2D* b = c.attachedBody();
    return b ? b->velocity : Vector2{};
}

// Contact manifold of two shapes, with its normal from a to b.
bool CollideShapes(const b2Shape* a, const b2Transform& xa, const b2Shape* b, const b2Transform& xb, b2WorldManifold& out,
                   int& count) {
    b2Manifold m;
    bool swapped = false;
    // Whatever is not a circle is cast to a polygon below; BuildFixtures makes no other shapes.
    const bool circleA = a->GetType() == b2Shape::e_circle, circleB = b->GetType() == b2Shape::e_circle;
    if (circleA && circleB) {
        b2CollideCircles(&m, static_cast<const b2CircleShape*>(a), xa, static_cast<const b2CircleShape*>(b), xb);
    } else if (!circleA && circleB) {
        b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(a), xa, static_cast<const b2CircleShape*>(b), xb);
    } else if (circleA && !circleB) {
        // Box2D has this test with the polygon first only, so the shapes trade places and the
        // normal is turned round afterwards.
        b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(b), xb, static_cast<const b2CircleShape*>(a), xa);
        swapped = true;
    } else {
        b2CollidePolygons(&m, static_cast<const b2PolygonShape*>(a), xa, static_cast<const b2PolygonShape*>(b), xb);
    }
    count = m.pointCount;
    if (count == 0) return false;
    if (swapped) {
        out.Initialize(&m, xb, b->m_radius, xa, a->m_radius);
        out.normal = -out.normal;
    } else {
        out.Initialize(&m, xa, a->m_radius, xb, b->m_radius);
    }
    return true;
}

// Contact points between two colliders, normals from a to b.
void ContactPointsBetween(const ColliderRecord& a, const ColliderRecord& b, std::vector<ContactPoint>& out) {
    for (b2Fixture* fa : a.fixtures)
        for (b2Fixture* fb : b.fixtures) {
            b2WorldManifold wm;
            int count = 0;
            bool found = false;
            // A contact Box2D already holds is preferred. It may list the two fixtures in either
            // order, and the flipped one needs its normal reversed.
            for (b2ContactEdge* e = fa->GetBody()->GetContactList(); e && !found; e = e->next) {
                b2Contact* c = e->contact;
                bool direct = c->GetFixtureA() == fa && c->GetFixtureB() == fb;
                bool flipped = c->GetFixtureA() == fb && c->GetFixtureB() == fa;
                if (!direct && !flipped) continue;
                found = true;
                // The contact is known but apart: `count` stays 0 and `found` keeps the shape test
                // below from running, so this fixture pair adds no points.
                if (!c->IsTouching()) break;
                c->GetWorldManifold(&wm);
                count = c->GetManifold()->pointCount;
                if (flipped) wm.normal = -wm.normal;
            }
            // Box2D keeps no contact between, say, a kinematic and a static body, so the points
            // are worked out from the shapes where they stand now.
            if (!found &&
                !CollideShapes(fa->GetShape(), fa->GetBody()->GetTransform(), fb->GetShape(), fb->GetBody()->GetTransform(), wm, count))
                continue;
            for (int i = 0; i < count; ++i)
                out.push_back({{wm.points[i].x, wm.points[i].y}, {wm.normal.x, wm.normal.y}, wm.separations[i]});
        }
}

// A rectangle with sides along the body's axes: on an unturned body its
// bounding box is its shape, so overlap needs no closer test.
bool IsAxisBox(const b2PolygonShape& s) {
    if (s.m_count != 4) return false;
    for (int i = 0; i < 4; ++i) {
        const b2Vec2& a = s.m_vertices[i];
        const b2Vec2& b = s.m_vertices[(i + 1) % 4];
        // The comparison is exact. A box turned by a quarter may miss it through rounding, which
        // costs just the closer overlap test and not a wrong answer.
        if (a.x != b.x && a.y != b.y) return false;
    }
    return true;
}

}  // namespace

// Notes the velocities of pairs whose Box2D contact begins, before the solver pushes them apart.
class PhysicsSpace::Listener : public b2ContactListener {
public:
    explicit Listener(PhysicsSpace& space) : space_(space) {}
    void BeginContact(b2Contact* c) override {
        ColliderRecord* x = RecordOf(c->GetFixtureA());
        ColliderRecord* y = RecordOf(c->GetFixtureB());
        b2Vec2 vx = c->GetFixtureA()->GetBody()->GetLinearVelocity(), vy = c->GetFixtureB()->GetBody()->GetLinearVelocity();
        // The relative velocity is that of the higher serial minus that of the lower, matching the
        // a and b order of AddCandidate. With serial 3 moving at 2 and serial 7 at -1 it is -3,
        // whichever of them Box2D calls fixture A.
        b2Vec2 rel = x->serial < y->serial ? vy - vx : vx - vy;
        space_.begun_.emplace_back(KeyOf(x, y), Vector2{rel.x, rel.y});
    }

private:
    PhysicsSpace& space_;
};

PhysicsSpace::PhysicsSpace(World& world, ContactDispatch& dispatch, Vector2 gravity)
    : world_(world), dispatch_(dispatch), b2_(std::make_unique<b2World>(b2Vec2(gravity.x, gravity.y))),
      listener_(std::make_unique<Listener>(*this)) {
    // Bodies never sleep: a resting body moved by its transform must wake
    // its contacts at once, and scenes are small.
    b2_->SetAllowSleeping(false);
    // Box2D keeps a plain pointer; `listener_` owns the object and must outlive the stepping.
    b2_->SetContactListener(listener_.get());
}

// Components leave before the modules go (the world destroys its scenes
// first), so nothing points at the records any more.
PhysicsSpace::~PhysicsSpace() = default;

void PhysicsSpace::SetGravity(Vector2 g) { b2_->SetGravity(b2Vec2(g.x, g.y)); }

std::uint64_t PhysicsSpace::KeyOf(const ColliderRecord* x, const ColliderRecord* y) {
    // The lower serial fills the high 32 bits, so the key is the same for either argument order
    // and sorts by the older collider first. Serials 3 and 7 give 3 * 2^32 + 7 = 12884901895.
    std::uint64_t lo = std::min(x->serial, y->serial), hi = std::max(x->serial, y->serial);
    return lo << 32 | hi;
}

// ---- Membership ----

BodyRecord* PhysicsSpace::NewBodyRecord(Transform& transform, Body2D* owner) {
    auto r = std::make_unique<BodyRecord>();
    r->owner = owner;
    r->space = this;
    r->transform = &transform;
    r->serial = ++nextSerial_;
    r->synced = ReadPose(transform);
    b2BodyDef def;
    def.position.Set(r->synced.x, r->synced.y);
    def.angle = r->synced.angle;
    if (owner) {
        def.type = owner->isKinematic ? b2_kinematicBody : b2_dynamicBody;
        def.linearVelocity.Set(owner->velocity.x, owner->velocity.y);
        def.angularVelocity = owner->angularVelocity * kDegToRad;
        def.gravityScale = owner->gravityScale;
        def.fixedRotation = Has(owner->constraints, BodyConstraints::FreezeRotation);
        // The record gets the same values as the body, so the next SyncIn sees a change only where
        // game code made one.
        r->velocity = owner->velocity;
        r->angularVelocity = owner->angularVelocity;
        r->gravityScale = owner->gravityScale;
        r->constraints = owner->constraints;
    } else {
        def.type = b2_staticBody;
    }
    // The address stays good while `bodies_` grows, as the vector moves the owning pointers and
    // not the records.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(r.get());
    r->body = b2_->CreateBody(&def);
    bodies_.push_back(std::move(r));
    return bodies_.back().get();
}

void PhysicsSpace::DestroyBodyRecord(BodyRecord* record) {
    // Callers take the colliders' fixtures off first: destroying the body would free them while
    // `proximity_` still pointed at them.
    b2_->DestroyBody(record->body);
    std::erase_if(bodies_, [record](const std::unique_ptr<BodyRecord>& b) { return b.get() == record; });
}

void PhysicsSpace::AddBody(Body2D& body) {
    if (!body.record_) body.record_ = NewBodyRecord(body.transform(), &body);
}

void PhysicsSpace::RemoveBody(Body2D& body) {
    BodyRecord* r = body.record_;
    if (!r) return;
    std::vector<ContactEvent> ignored;
    // Walks a copy, because Detach erases from `r->colliders`. The body still has its owner here,
    // so Detach leaves the record alive for the lines below. The exits are dropped.
    for (ColliderRecord* c : std::vector<ColliderRecord*>(r->colliders)) Detach(*c->collider, ignored);
    body.record_ = nullptr;
    DestroyBodyRecord(r);
}

void PhysicsSpace::Attach(Collider& collider, Body2D* body) {
    if (collider.record_) return;
    auto rec = std::make_unique<ColliderRecord>();
    rec->collider = &collider;
    rec->space = this;
    rec->serial = ++nextSerial_;
    // Set before Reattach, which reads it. The new record has no body yet, so Reattach skips the
    // part that leaves an old one.
    collider.record_ = rec.get();
    colliders_.push_back(std::move(rec));
    Reattach(collider, body);
}

void PhysicsSpace::Reattach(Collider& collider, Body2D* body) {
    ColliderRecord* rec = collider.record_;
    if (BodyRecord* old = rec->body) {
        // Fixtures are destroyed through the old body, so this must come before `rec->body`
        // changes. A static collider's body serves it alone and goes with it. `pairs_` is left
        // alone and the serial is kept, so a pair still touching after the next step carries on
        // without an exit and a new enter.
        DestroyFixtures(*rec);
        std::erase(old->colliders, rec);
        if (!old->owner) DestroyBodyRecord(old);
    }
    if (body) AddBody(*body);
    BodyRecord* target = body ? body->record_ : NewBodyRecord(collider.transform(), nullptr);
    rec->body = target;
    rec->onBodyObject = &target->transform->gameObject() == &collider.gameObject();
    target->colliders.push_back(rec);
    // Forced, because the new body has no fixtures even when the shape numbers have not changed.
    RefreshShape(*rec, true);
}

void PhysicsSpace::Detach(Collider& collider, std::vector<ContactEvent>& exits) {
    ColliderRecord* rec = collider.record_;
    if (!rec) return;
    // Pairs hold raw record pointers, so those naming this record must go before it is freed. An
    // exit is handed to the caller only where an enter was delivered; a pair nobody heard about
    // ends silently.
    std::erase_if(pairs_, [&](const Pair& p) {
        if (p.a != rec && p.b != rec) return false;
        if (p.entered)
            exits.push_back({p.trigger ? ContactEvent::Kind::TriggerExit : ContactEvent::Kind::CollisionExit, p.key,
                             p.a->collider, p.b->collider});
        return true;
    });
    BodyRecord* body = rec->body;
    DestroyFixtures(*rec);
    std::erase(body->colliders, rec);
    if (!body->owner) DestroyBodyRecord(body);
    collider.record_ = nullptr;
    std::erase_if(colliders_, [rec](const std::unique_ptr<ColliderRecord>& c) { return c.get() == rec; });
}

// ---- Shapes ----

void PhysicsSpace::RefreshShape(ColliderRecord& c, bool force) {
    std::vector<float>& n = scratchNumbers_;
    n.clear();
    c.collider->AppendShapeNumbers(n);
    // The trigger flag counts as a shape number because it decides whether the fixtures are
    // sensors, so switching it rebuilds them.
    n.push_back(c.collider->isTrigger ? 1.0f : 0.0f);
    Vector3 scale = c.collider->transform().lossyScale();
    n.push_back(scale.x);
    n.push_back(scale.y);
    if (!c.onBodyObject) {
        // Where the collider's object sits on its body's object.
        Pose cp = ReadPose(c.collider->transform()), bp = ReadPose(*c.body->transform);
        // Turns the world offset back by the body's angle. With the body at (1, 0) turned a
        // quarter and the collider at (1, 2), the offset (0, 2) becomes (2, 0) in the body's
        // frame.
        float s = std::sin(-bp.angle), k = std::cos(-bp.angle), dx = cp.x - bp.x, dy = cp.y - bp.y;
        // These three must stay last: BuildFixtures reads them from the end of the list, since the
        // count of numbers before them varies by collider type.
        n.insert(n.end(), {k * dx - s * dy, s * dx + k * dy, cp.angle - bp.angle});
    }
    if (!force && n == c.shapeNumbers) return;
    c.shapeNumbers = n;
    BuildFixtures(c);
}

void PhysicsSpace::AddFixture(ColliderRecord& c, const b2FixtureDef& def) {
    c.fixtures.push_back(c.body->body->CreateFixture(&def));
    // Fixtures are made and destroyed through this pair of methods, which keep `c.fixtures` and
    // `proximity_` in agreement.
    proximity_.Add(c.fixtures.back());
}

void PhysicsSpace::DestroyFixtures(ColliderRecord& c) {
    for (b2Fixture* f : c.fixtures) {
        // Forgotten first, while the pointer still names a live fixture.
        proximity_.Remove(f);
        c.body->body->DestroyFixture(f);
    }
    c.fixtures.clear();
}

void PhysicsSpace::BuildFixtures(ColliderRecord& c) {
    DestroyFixtures(c);
    c.trigger = c.collider->isTrigger;
    // Starts true and is cleared by the first circle or slanted polygon; FindPairs relies on it to
    // skip the exact test.
    c.axisBoxes = true;
    scratchPieces_.clear();
    Vector3 scale = c.collider->transform().lossyScale();
    c.collider->BuildPieces({scale.x, scale.y}, scratchPieces_);
    // Pieces are in the collider object's frame; the body may sit on a parent.
    float rx = 0, ry = 0, ra = 0;
    if (!c.onBodyObject) {
        const std::size_t n = c.shapeNumbers.size();
        rx = c.shapeNumbers[n - 3];
        ry = c.shapeNumbers[n - 2];
        ra = c.shapeNumbers[n - 1];
    }
    const float s = std::sin(ra), k = std::cos(ra);
    // Turn first, then shift: with a quarter turn and an offset of (2, 0), the point (1, 0)
    // becomes (2, 1).
    auto toBody = [&](Vector2 p) { return b2Vec2(k * p.x - s * p.y + rx, s * p.x + k * p.y + ry); };

    b2FixtureDef def;
    def.density = 1;
    def.friction = 0.4f;
    def.restitution = 0;
    def.isSensor = c.trigger;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
    for (const ShapePiece& piece : scratchPieces_) {
        if (piece.circle) {
            c.axisBoxes = false;
            b2CircleShape shape;
            shape.m_p = toBody(piece.center);
            shape.m_radius = piece.radius;
            def.shape = &shape;
            // CreateFixture clones the shape, so a local one that dies at the end of the loop pass
            // is enough.
            AddFixture(c, def);
            continue;
        }
        // Box2D merges points closer than half a slop and cannot take a piece
        // without area; such slivers are left out rather than replaced by its
        // fallback box.
        b2Vec2 pts[b2_maxPolygonVertices];
        int count = 0;
        for (int i = 0; i < piece.count && count < b2_maxPolygonVertices; ++i) {
            b2Vec2 p = toBody(piece.points[static_cast<std::size_t>(i)]);
            bool close = false;
            for (int j = 0; j < count && !close; ++j)
                close = b2DistanceSquared(p, pts[j]) < 0.25f * b2_linearSlop * b2_linearSlop;
            if (!close) pts[count++] = p;
        }
        float area = 0;
        // The cross products add up to twice the area, signed by winding, hence the abs and the
        // half below. A unit square with a corner at the origin gives 0 + 1 + 1 + 0 = 2, an area
        // of 1.
        for (int i = 0; i < count; ++i) area += b2Cross(pts[i], pts[(i + 1) % count]);
        if (count < 3 || std::abs(area) * 0.5f <= 4 * b2_epsilon) continue;
        b2PolygonShape shape;
        shape.Set(pts, count);
        def.shape = &shape;
        AddFixture(c, def);
        c.axisBoxes = c.axisBoxes && IsAxisBox(shape);
    }
    // Warns once per record; a collider that leaves and is attached again gets a new record and
    // may warn again.
    if (c.fixtures.empty() && !c.warnedNoShape) {
        c.warnedNoShape = true;
        Log::Warning("collider ", c.collider->gameObject().name, "/", c.collider->typeName(),
                     " has no shape (degenerate size or points); it touches nothing");
    }
}

// ---- Stepping ----

void PhysicsSpace::SyncIn(BodyRecord& b, float seconds) {
    b2Body* body = b.body;
    Body2D* o = b.owner;
    Vector2 v;
    float spin = 0;  // radians per second
    if (o) {
        b2BodyType type = o->isKinematic ? b2_kinematicBody : b2_dynamicBody;
        if (body->GetType() != type) body->SetType(type);
        if (o->gravityScale != b.gravityScale) body->SetGravityScale(b.gravityScale = o->gravityScale);
        if (o->constraints != b.constraints) {
            b.constraints = o->constraints;
            body->SetFixedRotation(Has(b.constraints, BodyConstraints::FreezeRotation));
        }
        // Kept because putting the body to sleep zeroed its Box2D velocities; when Box2D takes
        // over again they must be sent even if the component's values did not change.
        const bool wasMovedHere = b.movedHere;
        b.movedHere = false;
        if (type == b2_kinematicBody) {
            b.movedHere = true;
            // Box2D lists a contact once the enlarged boxes overlap, before the shapes touch, so
            // the body is normally handed back ahead of the first push.
            for (b2ContactEdge* e = body->GetContactList(); e && b.movedHere; e = e->next)
                if (e->other->GetType() == b2_dynamicBody) b.movedHere = false;
        }
        v = o->velocity;
        spin = o->angularVelocity * kDegToRad;
        // Frozen axes are cleared in the local copies; the component's own velocity is not touched
        // here.
        if (Has(b.constraints, BodyConstraints::FreezePositionX)) v.x = 0;
        if (Has(b.constraints, BodyConstraints::FreezePositionY)) v.y = 0;
        if (Has(b.constraints, BodyConstraints::FreezeRotation)) spin = 0;
        if (b.movedHere) {
            if (body->IsAwake()) body->SetAwake(false);  // also stops Box2D's own motion
        } else {
            if (!body->IsAwake()) body->SetAwake(true);
            // Gravity and contacts give a frozen axis velocity during a step, so its zero is sent
            // again each time. With y frozen, gravity -9.81 and a step of 0.02, y ends near
            // -0.196, SyncOut reports it, and it is cleared here.
            const bool changed = wasMovedHere || o->velocity.x != b.velocity.x || o->velocity.y != b.velocity.y ||
                                 Has(b.constraints, BodyConstraints::FreezePosition);
            if (changed) body->SetLinearVelocity(b2Vec2(v.x, v.y));
            if (wasMovedHere || o->angularVelocity != b.angularVelocity) body->SetAngularVelocity(spin);
        }
        b.velocity = o->velocity;
        b.angularVelocity = o->angularVelocity;
    }
    Pose p = ReadPlace(*b.transform);
    const bool moved = !(p == b.synced);
    // ReadPlace leaves the angle 0. It is worked out only after a move; otherwise the last agreed
    // angle is reused, which saves the trigonometry and keeps the value exact.
    p.angle = moved ? WithAngle(p).angle : b.synced.angle;
    b.synced = p;
    b.beforeStep = p;
    // From x = 3 at velocity 2, a step of 0.02 puts the body at 3.04. `synced` keeps the starting
    // place, so SyncOut sees the difference and moves the transform.
    if (b.movedHere && (v.x != 0 || v.y != 0 || spin != 0))
        body->SetTransform(b2Vec2(p.x + v.x * seconds, p.y + v.y * seconds), p.angle + spin * seconds);
    else if (moved)
        body->SetTransform(b2Vec2(p.x, p.y), p.angle);
    // Done after the body is placed, so that rebuilt fixtures get their boxes at the new position.
    for (ColliderRecord* c : b.colliders) RefreshShape(*c, false);
}

void PhysicsSpace::SyncOut(BodyRecord& b) {
    b2Body* body = b.body;
    Body2D* o = b.owner;
    b2Vec2 pos = body->GetPosition();
    float angle = body->GetAngle();
    // True if either axis is frozen. The coordinate is put back because the step may have moved
    // the body along it with velocity gained from gravity or contacts.
    if (Has(b.constraints, BodyConstraints::FreezePosition)) {
        if (Has(b.constraints, BodyConstraints::FreezePositionX)) pos.x = b.beforeStep.x;
        if (Has(b.constraints, BodyConstraints::FreezePositionY)) pos.y = b.beforeStep.y;
        body->SetTransform(pos, angle);
    }
    // Compared exactly, so a body at rest does not write to its transform.
    const bool movedPos = pos.x != b.synced.x || pos.y != b.synced.y, turned = angle != b.synced.angle;
    if (movedPos || turned) {
        Transform& t = *b.transform;
        if (movedPos) t.SetPosition({pos.x, pos.y, t.position().z});
        if (turned) t.SetRotation(Quaternion::EulerZ(angle * kRadToDeg));
        // The transform may round differently (a parent's scale, the angle
        // read back); the body takes the transform's value so both agree.
        Pose back = ReadPlace(t);
        back.angle = turned ? WithAngle(back).angle : b.synced.angle;
        if (back.x != pos.x || back.y != pos.y || back.angle != angle)
            body->SetTransform(b2Vec2(back.x, back.y), back.angle);
        b.synced = back;
    }
    if (b.movedHere) return;  // its velocity stays what it was given
    b2Vec2 v = body->GetLinearVelocity();
    // Component and record get the same value, so a difference at the next SyncIn means game code
    // changed it.
    o->velocity = b.velocity = {v.x, v.y};
    o->angularVelocity = b.angularVelocity = body->GetAngularVelocity() * kRadToDeg;
}

void PhysicsSpace::AddCandidate(ColliderRecord* x, ColliderRecord* y) {
    // The older collider becomes a; the direction of normals and relative velocities depends on
    // this order.
    if (x->serial > y->serial) std::swap(x, y);
    candidates_.push_back({KeyOf(x, y), x, y, x->trigger || y->trigger, false});
}

void PhysicsSpace::FindPairs() {
    candidates_.clear();
    for (b2Contact* c = b2_->GetContactList(); c; c = c->GetNext())
        if (c->IsTouching()) AddCandidate(RecordOf(c->GetFixtureA()), RecordOf(c->GetFixtureB()));
    // Box2D makes no contacts without a dynamic body; a kinematic body's
    // overlaps with static and kinematic colliders are found here.
    overlaps_.clear();
    proximity_.FindOverlaps(overlaps_);
    for (const auto& [f, g] : overlaps_) {
        ColliderRecord* fr = RecordOf(f);
        ColliderRecord* gr = RecordOf(g);
        const b2Body* fb = f->GetBody();
        const b2Body* gb = g->GetBody();
        // FindOverlaps has already compared the bounding boxes, which for two unturned axis boxes
        // is the full answer.
        const bool boxes = fr->axisBoxes && gr->axisBoxes && fb->GetAngle() == 0 && gb->GetAngle() == 0;
        if (boxes || b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, fb->GetTransform(), gb->GetTransform()))
            AddCandidate(fr, gr);
    }
    // Sorting brings equal keys together for unique, and the merge in Step needs ascending keys. A
    // capsule has several fixtures and may touch one floor with three of them; one candidate is
    // kept.
    std::sort(candidates_.begin(), candidates_.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
    candidates_.erase(std::unique(candidates_.begin(), candidates_.end(),
                                  [](const Pair& x, const Pair& y) { return x.key == y.key; }),
                      candidates_.end());
}

void PhysicsSpace::Step(float seconds) {
    for (const auto& b : bodies_) SyncIn(*b, seconds);
    // Cleared just before the step, so the list holds contacts that began in this one.
    begun_.clear();
    // 8 velocity and 3 position iterations: more makes contacts stiffer and the step slower.
    b2_->Step(seconds, 8, 3);
    // Bodies without an owner are static and follow their transforms; SyncOut also writes to the
    // owner, so it needs one.
    for (const auto& b : bodies_)
        if (b->owner) SyncOut(*b);
    FindPairs();

    // Old pairs against this step's: exits, enters, stays.
    using K = ContactEvent::Kind;
    events_.clear();
    std::vector<Pair> next;
    next.reserve(candidates_.size());
    auto exit = [&](const Pair& p) {
        if (p.entered) events_.push_back({p.trigger ? K::TriggerExit : K::CollisionExit, p.key, p.a->collider, p.b->collider});
    };
    auto enter = [&](const Pair& p) {
        events_.push_back({p.trigger ? K::TriggerEnter : K::CollisionEnter, p.key, p.a->collider, p.b->collider});
    };
    std::size_t i = 0, j = 0;
    // Merges two lists sorted by key. Old keys 5 and 8 against new keys 8 and 9: 5 exits, 8 goes
    // on, 9 enters, and `next` is 8 and 9, sorted again. The end of a list is tested before its
    // element is read.
    while (i < pairs_.size() || j < candidates_.size()) {
        if (j == candidates_.size() || (i < pairs_.size() && pairs_[i].key < candidates_[j].key)) {
            exit(pairs_[i++]);
        } else if (i == pairs_.size() || candidates_[j].key < pairs_[i].key) {
            enter(candidates_[j]);
            // Stored with `entered` still false; Dispatch sets it when the enter is delivered.
            next.push_back(candidates_[j++]);
        } else {
            Pair was = pairs_[i++], now = candidates_[j++];
            if (was.trigger != now.trigger) {  // a collider switched to or from trigger
                exit(was);
                enter(now);
            } else if (!was.entered) {
                enter(now);
            } else {
                now.entered = true;
                // Solid pairs that go on touching send nothing.
                if (now.trigger) events_.push_back({K::TriggerStay, now.key, now.a->collider, now.b->collider});
            }
            next.push_back(now);
        }
    }
    // Must come before Dispatch, which looks the pairs up in this list.
    pairs_ = std::move(next);
    // Exits go first, then enters, then stays; the stable sort keeps key order within each group.
    auto rank = [](K k) { return k == K::TriggerExit || k == K::CollisionExit ? 0 : k == K::TriggerStay ? 2 : 1; };
    std::stable_sort(events_.begin(), events_.end(),
                     [&](const ContactEvent& x, const ContactEvent& y) { return rank(x.kind) < rank(y.kind); });
    // The events are moved to a local, so hooks that reach `events_` cannot disturb the loop;
    // moving them back afterwards keeps the storage for reuse.
    std::vector<ContactEvent> events = std::move(events_);
    Dispatch(events);
    events_ = std::move(events);
}

PhysicsSpace::Pair* PhysicsSpace::FindPair(std::uint64_t key) {
    // Needs `pairs_` sorted by key, which Step and the erasing in Detach both keep. The pointer is
    // good only until either of them changes the list, so look the pair up again after a hook.
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key, [](const Pair& p, std::uint64_t k) { return p.key < k; });
    return it != pairs_.end() && it->key == key ? &*it : nullptr;
}

void PhysicsSpace::SendCollision(ColliderRecord& a, ColliderRecord& b, bool enter, std::uint64_t key) {
    // Both sides are worked out before either hears, as a hook may end the pair.
    Vector2 rel = VelocityOf(*b.collider) - VelocityOf(*a.collider);
    // SyncOut has already overwritten the component velocities with those after the impact. For a
    // ball landing at -5, `begun_` still has the -5. Pairs from the kinematic search have no entry
    // and use the components' values.
    for (const auto& [k, v] : begun_)
        if (k == key) rel = v;
    Collision forA, forB;
    forA.collider = b.collider;
    forA.otherCollider = a.collider;
    forA.body = b.collider->attachedBody();
    forA.relativeVelocity = rel;
    forB.collider = a.collider;
    forB.otherCollider = b.collider;
    forB.body = a.collider->attachedBody();
    forB.relativeVelocity = -rel;
    if (enter) {
        ContactPointsBetween(a, b, forB.contacts);  // normals from a to b: toward b
        forA.contacts = forB.contacts;
        // Each side's normals point toward itself: if b is a ball resting on floor a, b gets (0,
        // 1) and a gets (0, -1).
        for (ContactPoint& p : forA.contacts) p.normal = -p.normal;
    }
    Ref<Collider> ra = a.collider, rb = b.collider;
    dispatch_.SendCollision(*ra.get(), forA, enter);
    // The references are tested again because the first side's hooks may have destroyed a
    // collider; the second side is then skipped.
    if (ra && rb) dispatch_.SendCollision(*rb.get(), forB, enter);
}

void PhysicsSpace::SendCollisionExit(Collider& a, Collider& b) {
    Collision forA, forB;
    // Works from the colliders alone, since their records may be gone by the time an exit is sent.
    // The velocities are the present ones and the contact lists stay empty.
    Vector2 rel = VelocityOf(b) - VelocityOf(a);
    forA.collider = &b;
    forA.otherCollider = &a;
    forA.body = b.attachedBody();
    forA.relativeVelocity = rel;
    forB.collider = &a;
    forB.otherCollider = &b;
    forB.body = a.attachedBody();
    forB.relativeVelocity = -rel;
    Ref<Collider> ra = &a, rb = &b;
    dispatch_.SendCollision(a, forA, false);
    if (ra && rb) dispatch_.SendCollision(b, forB, false);
}

void PhysicsSpace::Dispatch(const std::vector<ContactEvent>& events) {
    using K = ContactEvent::Kind;
    using T = ContactDispatch::Trigger;
    for (const ContactEvent& e : events) {
        Collider* a = e.a.get();
        Collider* b = e.b.get();
        // An earlier event's hook may have destroyed either collider.
        if (!a || !b) continue;
        if (e.kind == K::TriggerExit) {
            dispatch_.SendTrigger(*a, *b, T::Exit);
            if (e.a && e.b) dispatch_.SendTrigger(*b, *a, T::Exit);
            continue;
        }
        if (e.kind == K::CollisionExit) {
            SendCollisionExit(*a, *b);
            continue;
        }
        // Looked up by key for each event, as earlier hooks may have removed the pair; its enter
        // or stay is then dropped. Exits above skip this, because their pair may already have left
        // the list.
        Pair* p = FindPair(e.key);
        if (!p) continue;
        if (e.kind == K::TriggerStay) {
            if (!p->entered) continue;
            dispatch_.SendTrigger(*a, *b, T::Stay);
            if (FindPair(e.key)) dispatch_.SendTrigger(*b, *a, T::Stay);
            continue;
        }
        if (p->entered) continue;
        // Set before the hooks run: if one of them disables a collider, Detach then finds the pair
        // entered and gives the matching exit.
        p->entered = true;
        if (e.kind == K::CollisionEnter) {
            SendCollision(*p->a, *p->b, true, e.key);
            continue;
        }
        dispatch_.SendTrigger(*a, *b, T::Enter);
        // The first side's hooks may have ended the pair, and then the second side does not hear
        // the enter.
        if (FindPair(e.key)) dispatch_.SendTrigger(*b, *a, T::Enter);
    }
}

}  // namespace engine
