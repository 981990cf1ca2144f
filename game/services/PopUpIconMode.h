#pragma once

namespace game {

// The icon a pop-up dialog shows when asked for one.
enum class PopUpIconMode { noIcon = 0, success = 1, failed = 2 };

}  // namespace game
