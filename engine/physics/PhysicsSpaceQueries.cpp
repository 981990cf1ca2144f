// The queries of a PhysicsSpace: rays, points and circles against a layer mask.
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSpace.h"

namespace engine {
namespace {

// Fixture user data must hold a ColliderRecord pointer: the callers dereference the result without
// a null check.
ColliderRecord* RecordOf(b2Fixture* f) { return reinterpret_cast<ColliderRecord*>(f->GetUserData().pointer); }

// The layer is read from the game object at query time, so a changed layer counts in the next
// query without rebuilding fixtures.
bool Wanted(const ColliderRecord* r, LayerMask mask) { return mask.Contains(r->collider->gameObject().layer); }

class Collector : public b2QueryCallback {
public:
    explicit Collector(std::vector<b2Fixture*>& out) : out_(out) {}
    bool ReportFixture(b2Fixture* f) override {
        out_.push_back(f);
        // True asks Box2D for the next fixture; false would end the query at the first one.
        return true;
    }

private:
    std::vector<b2Fixture*>& out_;
};

class RayCollector : public b2RayCastCallback {
public:
    struct Hit {
        b2Fixture* fixture;
        b2Vec2 point, normal;
        float fraction;
    };
    // In the order Box2D reports them, which is not by distance; RaycastAll reduces and sorts
    // them.
    std::vector<Hit> hits;
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        hits.push_back({f, point, normal, fraction});
        return 1;  // keep going: every collider along the ray is wanted
    }
};

std::vector<Collider*> CollidersOf(const std::vector<RaycastHit2D>& hits) {
    std::vector<Collider*> out;
    out.reserve(hits.size());
    for (const RaycastHit2D& h : hits) out.push_back(h.collider);
    return out;
}

bool Contains(const std::vector<RaycastHit2D>& hits, const Collider* c) {
    return std::any_of(hits.begin(), hits.end(), [c](const RaycastHit2D& h) { return h.collider == c; });
}

}  // namespace

Transform* RaycastHit2D::transform() const { return collider ? &collider->transform() : nullptr; }

// Box2D matches on bounding boxes that it keeps slightly enlarged, so the result can include
// fixtures that lie outside the range. Callers must still test the exact shape. A box with min
// equal to max works for a single point.
std::vector<b2Fixture*> PhysicsSpace::FixturesNear(Vector2 min, Vector2 max) {
    std::vector<b2Fixture*> out;
    Collector collect(out);
    b2AABB box;
    box.lowerBound.Set(min.x, min.y);
    box.upperBound.Set(max.x, max.y);
    b2_->QueryAABB(&collect, box);
    return out;
}

// By distance; where distances tie, solid colliders before triggers, then frame order.
void PhysicsSpace::OrderHits(std::vector<RaycastHit2D>& hits) {
    // Sorting by distance first puts near-equal hits side by side, so the tie checks below need to
    // compare neighbours only.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    // The tolerance is 1e-5 up to distance 1 and grows in proportion beyond it: at distance 100 it
    // is about 0.001.
    auto tied = [](float a, float b) { return std::abs(a - b) <= 1e-5f * std::max(1.0f, std::abs(a)); };
    bool anyTie = false;
    for (std::size_t i = 1; i < hits.size() && !anyTie; ++i) anyTie = tied(hits[i - 1].distance, hits[i].distance);
    // Without ties the walk over the whole frame order is saved. Overlap queries give every hit
    // distance 0, so two or more hits always go on.
    if (!anyTie) return;
    std::unordered_map<const Component*, std::size_t> rank;
    // Rank 0 stays for a collider that the frame order doesn't contain, which puts it ahead of the
    // ranked ones in its group.
    for (const RaycastHit2D& h : hits) rank.emplace(h.collider, 0);
    std::size_t index = 0;
    for (const Component* c : world_.FrameOrder()) {
        ++index;
        if (auto it = rank.find(c); it != rank.end()) it->second = index;
    }
    for (std::size_t start = 0; start < hits.size();) {
        // A group grows by comparing neighbours, so 1, 1.000008 and 1.000016 form one group
        // although its ends differ by more than the tolerance. Using the tolerance inside a single
        // sort comparison would break the consistent ordering that std::stable_sort requires.
        std::size_t end = start + 1;
        while (end < hits.size() && tied(hits[end - 1].distance, hits[end].distance)) ++end;
        std::stable_sort(hits.begin() + static_cast<std::ptrdiff_t>(start), hits.begin() + static_cast<std::ptrdiff_t>(end),
                         [&](const RaycastHit2D& a, const RaycastHit2D& b) {
                             bool ta = a.collider->isTrigger, tb = b.collider->isTrigger;
                             if (ta != tb) return !ta;
                             return rank[a.collider] < rank[b.collider];
                         });
        start = end;
    }
}

// A collider made of several pieces is listed once: after one piece holds the point, its other
// fixtures are skipped before the exact test. A piece that misses leaves the others free to match.
std::vector<Collider*> PhysicsSpace::OverlapPointAll(Vector2 point, LayerMask mask) {
    std::vector<RaycastHit2D> hits;
    const b2Vec2 p(point.x, point.y);
    for (b2Fixture* f : FixturesNear(point, point)) {
        ColliderRecord* r = RecordOf(f);
        if (!Wanted(r, mask) || Contains(hits, r->collider) || !f->TestPoint(p)) continue;
        hits.push_back({r->collider, point, {}, 0, 0});
    }
    OrderHits(hits);
    return CollidersOf(hits);
}

std::vector<Collider*> PhysicsSpace::OverlapCircleAll(Vector2 center, float radius, LayerMask mask) {
    // Written as a negation so that a NaN radius also becomes a point test, like zero and negative
    // ones.
    if (!(radius > 0)) return OverlapPointAll(center, mask);
    b2CircleShape circle;
    circle.m_p.Set(center.x, center.y);
    circle.m_radius = radius;
    // The circle's centre is already in world coordinates, so its own transform must be the
    // identity; the fixture's shape is placed by its body's transform.
    b2Transform identity;
    identity.SetIdentity();
    std::vector<RaycastHit2D> hits;
    for (b2Fixture* f : FixturesNear(center - Vector2{radius, radius}, center + Vector2{radius, radius})) {
        ColliderRecord* r = RecordOf(f);
        if (!Wanted(r, mask) || Contains(hits, r->collider)) continue;
        if (b2TestOverlap(&circle, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform()))
            hits.push_back({r->collider, center, {}, 0, 0});
    }
    OrderHits(hits);
    return CollidersOf(hits);
}

std::vector<RaycastHit2D> PhysicsSpace::RaycastAll(Vector2 origin, Vector2 direction, float distance, LayerMask mask) {
    const float length = direction.magnitude();
    // A distance that is zero, negative or NaN counts as zero length too. The direction needn't be
    // normalized: (3, 4) has length 5 and gives the unit (0.6, 0.8).
    const bool zeroLength = length < 1e-6f || !(distance > 0);
    const Vector2 unit = zeroLength ? Vector2{} : direction / length;
    // Colliders holding the start point are hit at distance 0.
    std::vector<RaycastHit2D> hits;
    for (Collider* c : OverlapPointAll(origin, mask)) hits.push_back({c, origin, -unit, 0, 0});
    // Only colliders holding the origin can be hit without a length, and Box2D's ray cast needs
    // distinct end points.
    if (zeroLength) return hits;

    // The ray needs a finite end, so infinite and very long distances are cut to 1e6.
    const float reach = std::isfinite(distance) ? std::min(distance, 1e6f) : 1e6f;
    const Vector2 end = origin + unit * reach;
    RayCollector ray;
    b2_->RayCast(&ray, b2Vec2(origin.x, origin.y), b2Vec2(end.x, end.y));
    // The first entries, up to this count, are the start hits. They keep distance 0 even when the
    // ray meets another piece of the same collider further on.
    const std::size_t inside = hits.size();
    for (const RayCollector::Hit& h : ray.hits) {
        ColliderRecord* r = RecordOf(h.fixture);
        if (!Wanted(r, mask)) continue;
        // Box2D's fraction is relative to reach, the stored one to the requested distance. With
        // distance 2e6, reach is 1e6, so a Box2D fraction of 0.5 gives 5e5 along the ray and a
        // stored fraction of 0.25. An infinite distance stores 0.
        const float at = h.fraction * reach;
        RaycastHit2D hit{r->collider, {h.point.x, h.point.y}, {h.normal.x, h.normal.y}, at,
                         std::isfinite(distance) ? at / distance : 0};
        // One hit per collider (the nearest of its pieces); none beyond a start inside it.
        auto same = std::find_if(hits.begin(), hits.end(), [&](const RaycastHit2D& x) { return x.collider == r->collider; });
        if (same == hits.end()) hits.push_back(hit);
        else if (same - hits.begin() >= static_cast<std::ptrdiff_t>(inside) && hit.distance < same->distance) *same = hit;
    }
    OrderHits(hits);
    return hits;
}

}  // namespace engine
