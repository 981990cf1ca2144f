#pragma once

#include "engine/core/Vector3.h"

namespace game {

// Where both teleport zones put their marker for an entry: an entry from
// the side the marker already stands on sends it to `rightSidePos`, an entry
// from the other side to `leftSidePos`. The entry side is left when the
// entering x is below the zone's; the marker is compared where it stands
// now, which an earlier choice may have moved.
inline engine::Vector3 ChooseTeleportSide(float zoneX, float enteringX, float markerX,
                                          const engine::Vector3& leftSidePos, const engine::Vector3& rightSidePos) {
    const bool enteredFromLeft = enteringX < zoneX;
    const bool markerOnLeft = markerX < zoneX;
    return enteredFromLeft == markerOnLeft ? rightSidePos : leftSidePos;
}

}  // namespace game
