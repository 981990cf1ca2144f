/*
 * Corrects and reports the played companion's place against her end markers, working directly on
 * the controller's fields. The order of calls matters: Usable first, then Keep, which moves her
 * back inside, then Reached, which reads the corrected position and tells which end she stands at.
 * Heights are compared for exact equality, so the smallest difference in y makes a marker count
 * for nothing.
 */
#include "game/player/PlayAsNPCBoundaries.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/player/PlayAsNPCController.h"

namespace game {
namespace {

const engine::Transform* Marker(const PlayAsNPCController& npc, std::size_t i) {
    return i < npc.boundaries.size() ? npc.boundaries[i].get() : nullptr;
}

// One pair: the right end first, then the left end.
void KeepInside(PlayAsNPCController& npc, const engine::Transform* right, const engine::Transform* left) {
    const engine::Vector3 at = npc.transform().position();
    if (right && at.x >= right->position().x && at.y == right->position().y) {
        npc.reachedRight = true;
        npc.reachedLeft = false;
        // She takes the marker's z along with the shifted x. With the marker at x 10 and a
        // threshold of 0.5, she goes from 10.2 to 9.5.
        npc.transform().SetPosition(right->position() - engine::Vector3{npc.boundaryThreshold, 0, 0});
    } else if (left && at.x <= left->position().x && at.y == left->position().y) {
        npc.reachedLeft = true;
        npc.transform().SetPosition(left->position() + engine::Vector3{npc.boundaryThreshold, 0, 0});
    }
}

}  // namespace

// Counts slots, not set markers: two empty links pass, and Keep and Reached then skip them.
bool PlayAsNPCBoundaries::Usable(PlayAsNPCController& npc) {
    if (npc.boundaries.size() >= 2) return true;
    if (!npc.boundariesWarned_) {
        engine::Log::Warning(npc.gameObject().name, ": ", npc.boundaries.size(),
                             " level ends authored (a right and a left end expected); she walks unbounded");
        npc.boundariesWarned_ = true;
    }
    return false;
}

void PlayAsNPCBoundaries::Keep(PlayAsNPCController& npc) {
    KeepInside(npc, Marker(npc, 0), Marker(npc, 1));
    if (npc.boundaries.size() >= 4) KeepInside(npc, Marker(npc, 2), Marker(npc, 3));
}

// On false, reachedLeft and reachedRight keep whatever they held, so test the result before
// reading them.
bool PlayAsNPCBoundaries::Reached(PlayAsNPCController& npc) {
    const engine::Vector3 at = npc.transform().position();
    for (const auto& link : npc.boundaries) {
        const engine::Transform* marker = link.get();
        if (!marker) continue;
        const engine::Vector3 m = marker->position();
        if (std::fabs(at.x - m.x) <= npc.boundaryThreshold && at.y == m.y) {
            npc.reachedLeft = at.x > m.x;
            npc.reachedRight = !npc.reachedLeft;
            return true;
        }
    }
    return false;
}

}  // namespace game
