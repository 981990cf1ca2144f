#pragma once

namespace game {

// A direction the played companion is asked to move in; its values match
// Face's, so a request can be compared with her facing.
enum class MoveDirection {
    right = 0,
    left = 1,
};

}  // namespace game
