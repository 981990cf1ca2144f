#include "engine/physics/KinematicProximity.h"

#include <algorithm>

#include <box2d/box2d.h>

namespace engine {

void KinematicProximity::Add(b2Fixture* fixture) {
    entries_.push_back({fixture, fixture->GetAABB(0).lowerBound.x});
}

void KinematicProximity::Remove(b2Fixture* fixture) {
    std::erase_if(entries_, [fixture](const Entry& e) { return e.fixture == fixture; });
}

void KinematicProximity::FindOverlaps(std::vector<std::pair<b2Fixture*, b2Fixture*>>& out) {
    // Insertion sort: from one step to the next only neighbours that passed
    // each other are out of order.
    for (Entry& e : entries_) e.left = e.fixture->GetAABB(0).lowerBound.x;
    for (std::size_t i = 1; i < entries_.size(); ++i) {
        const Entry e = entries_[i];
        std::size_t j = i;
        for (; j > 0 && entries_[j - 1].left > e.left; --j) entries_[j] = entries_[j - 1];
        entries_[j] = e;
    }
    // Sweep: the boxes still open at a fixture's left edge overlap it along
    // x. Static boxes are only ever compared with kinematic ones, so a row
    // of zones costs nothing while no kinematic body is among them.
    kinematic_.clear();
    still_.clear();
    auto closed = [](float left) { return [left](const b2Fixture* f) { return f->GetAABB(0).upperBound.x < left; }; };
    auto meet = [&out](b2Fixture* f, const b2AABB& box, b2Fixture* g) {
        if (f->GetBody() == g->GetBody()) return;
        const b2AABB& other = g->GetAABB(0);
        if (box.lowerBound.y <= other.upperBound.y && other.lowerBound.y <= box.upperBound.y) out.emplace_back(f, g);
    };
    for (const Entry& e : entries_) {
        const b2BodyType type = e.fixture->GetBody()->GetType();
        if (type == b2_dynamicBody) continue;
        const b2AABB& box = e.fixture->GetAABB(0);
        std::erase_if(kinematic_, closed(e.left));
        for (b2Fixture* g : kinematic_) meet(e.fixture, box, g);
        if (type == b2_kinematicBody) {
            std::erase_if(still_, closed(e.left));
            for (b2Fixture* g : still_) meet(e.fixture, box, g);
            kinematic_.push_back(e.fixture);
        } else {
            still_.push_back(e.fixture);
        }
    }
}

}  // namespace engine
