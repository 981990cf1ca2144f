#pragma once

#include <utility>
#include <vector>

class b2Fixture;

namespace engine {

// Finds the fixture pairs Box2D itself never tracks, a kinematic body's with
// static and other kinematic bodies, whose boxes overlap. The fixtures are
// kept in order of their boxes' left edges from step to step, so that a
// step re-sorts only the few that passed each other and one sweep along x
// meets each fixture once: a crowd walking in the open costs no tree search
// per body and step.
class KinematicProximity {
public:
    // The fixture's box is placed; it is met from the next search on.
    void Add(b2Fixture* fixture);
    void Remove(b2Fixture* fixture);

    // The pairs whose current boxes overlap, of two bodies of which neither
    // is dynamic and one is kinematic; each pair once, in no fixed order.
    void FindOverlaps(std::vector<std::pair<b2Fixture*, b2Fixture*>>& out);

private:
    struct Entry {
        b2Fixture* fixture;
        float left;
    };

    std::vector<Entry> entries_;  // by left edge as of the last search
    std::vector<b2Fixture*> kinematic_, still_;  // the sweep's open boxes
};

}  // namespace engine
