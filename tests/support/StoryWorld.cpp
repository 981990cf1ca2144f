/*
 * Construction brings up the base world first, then resets the game state and applies the test's
 * setup, so both are in place before a scene is loaded. Later calls look objects up, tap dialogue
 * through and read the save back from disk.
 */
#include "tests/support/StoryWorld.h"

#include <utility>

#include "game/core/SaveAndLoadSystem.h"
#include "game/narrative/DialogueInteractionController.h"

namespace testing_support {

StoryWorld::StoryWorld(double frameTime, const Setup& before) : StoryWorld(ShippedContent(frameTime), before) {}

StoryWorld::StoryWorld(Options options, const Setup& before) : TestWorld(std::move(options)) {
    data = game::GameData::GetInstance();
    data->ResetGameData();
    if (before) before(*data);
}

engine::GameObject& StoryWorld::Object(const std::string& name) {
    engine::GameObject* found = FindAnyObject(name);
    if (!found) throw std::runtime_error("no object " + name);
    return *found;
}

bool StoryWorld::ReadThrough(game::DialogueInteractionController& panel, double timeoutSeconds) {
    return RunUntil(
        [&panel] {
            // Finished is tested before tapping, so an ended dialogue gets no further tap; an
            // inactive panel is just waited for, a frame per check.
            if (panel.hasDialogueFinished) return true;
            if (panel.gameObject().activeInHierarchy()) panel.OnContinueDialogue();
            return false;
        },
        timeoutSeconds);
}

game::GameDataBinary StoryWorld::Saved() {
    game::LoadResult saved = game::SaveAndLoadSystem::LoadGame();
    if (!saved.record) throw std::runtime_error("nothing saved");
    return *saved.record;
}

bool StoryWorld::SavedFlag(int index) {
    const game::LoadResult saved = game::SaveAndLoadSystem::LoadGame();
    // With no record the `&&` stops early, giving false where Saved() throws.
    return saved.record && saved.record->steps[static_cast<std::size_t>(index)];
}

}  // namespace testing_support
