#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "game/core/GameData.h"
#include "game/core/GameDataBinary.h"
#include "tests/support/TestWorld.h"

namespace game {
class DialogueInteractionController;
}  // namespace game

namespace testing_support {

// A shipped story scene's world from a new game's state: the game state is
// reset and given what a test sets before the scene loads (the folder's own
// world then loads its scene), and read back with the lookups every story
// test uses. Lookups throw, failing the test, on a name the scene lacks, so a
// renamed object reads as such rather than as a hidden one.
class StoryWorld : public TestWorld {
public:
    using Setup = std::function<void(game::GameData&)>;

    explicit StoryWorld(double frameTime = 1.0 / 60.0, const Setup& before = {});
    // The same over the shipped content with options of its own (a developer run).
    StoryWorld(Options options, const Setup& before);

    // An object of the loaded scenes by name, active or not.
    engine::GameObject& Object(const std::string& name);
    template <class T> T& On(const std::string& name) {
        T* found = Object(name).GetComponent<T>();
        if (!found) throw std::runtime_error("no such component on " + name);
        return *found;
    }
    bool Shown(const std::string& name) { return Object(name).activeInHierarchy(); }
    bool Flag(int index) const { return data->steps[static_cast<std::size_t>(index)]; }
    bool Modal() const { return data->isOnCanvas; }

    // Taps a running dialogue through to its end, a line at a time; false
    // when it has not ended within the time.
    bool ReadThrough(game::DialogueInteractionController& panel, double timeoutSeconds = 60);

    // The record on disk; throws when nothing was saved.
    static game::GameDataBinary Saved();
    static bool SavedFlag(int index);

    game::GameData* data = nullptr;
};

}  // namespace testing_support
