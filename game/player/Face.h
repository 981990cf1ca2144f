#pragma once

namespace game {

// Which way the played companion's body faces: right while her x scale is
// positive.
enum class Face {
    right = 0,
    left = 1,
};

}  // namespace game
