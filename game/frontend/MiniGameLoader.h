#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

// The way into the mini game from the main menu and back out of it. Both
// load at once: the mini game ends with time frozen, so nothing on the way
// out may wait on game time.
class MiniGameLoader : public engine::Component {
public:
    static constexpr const char* kMiniGameScene = "MiniGame";
    static constexpr const char* kMainMenuScene = "Main Menu";

    // The main menu's mini-game button.
    void OpenMiniGame();
    // The mini game's back button.
    void BackToMainMenu();

    static void Describe(engine::TypeBuilder<MiniGameLoader>& t);
};

}  // namespace game
