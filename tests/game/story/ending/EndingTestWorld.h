#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/core/GameData.h"
#include "game/core/SaveAndLoadSystem.h"
#include "game/narrative/DialogueInteractionController.h"
#include "tests/support/TestWorld.h"

// The shipped end-of-game scenes from a new game's state, with the flags a
// test sets before the scene loads.
namespace ending_test {

inline constexpr int kDirozFollowsFlag = 24;
inline constexpr int kAfterFightWalkFlag = 81;
inline constexpr int kJanitorRoomFlag = 112;
inline constexpr int kGameFinishedFlag = 195;
inline constexpr int kTableFlag = 86;
inline constexpr int kLetterFlag = 87;
inline constexpr int kGotUpFlag = 88;
inline constexpr int kAmmoFlag = 93;
inline constexpr int kPistolFlag = 121;

class EndingWorld : public testing_support::TestWorld {
public:
    struct Start {
        std::initializer_list<int> flags = {};
        int respawnPoint = 0;
        double frameTime = 1.0 / 60.0;
    };

    EndingWorld(const std::string& scene, Start start) : TestWorld(ShippedContent(start.frameTime)) {
        data = game::GameData::GetInstance();
        data->ResetGameData();
        for (int f : start.flags) data->steps[static_cast<std::size_t>(f)] = true;
        data->RespawnPoint = start.respawnPoint;
        LoadScene(scene);
    }
    explicit EndingWorld(const std::string& scene) : EndingWorld(scene, Start{}) {}

    // An object of the loaded scenes, active or not; throws, failing the test, when there is none.
    engine::GameObject& Object(const std::string& name) {
        engine::GameObject* o = FindAnyObject(name);
        if (!o) throw std::runtime_error("no object " + name);
        return *o;
    }
    template <class T> T& On(const std::string& name) {
        T* c = Object(name).GetComponent<T>();
        if (!c) throw std::runtime_error("no such component on " + name);
        return *c;
    }
    bool Shown(const std::string& name) { return Object(name).activeInHierarchy(); }
    bool Flag(int index) const { return data->steps[static_cast<std::size_t>(index)]; }
    std::string State(const std::string& name) {
        return std::string(On<engine::Animator>(name).CurrentState().name);
    }
    // Reads a running dialogue through to its end, a line at a time.
    bool ReadThrough(const std::string& panelName, double timeoutSeconds = 60) {
        auto& panel = On<game::DialogueInteractionController>(panelName);
        return RunUntil(
            [&panel] {
                if (panel.hasDialogueFinished) return true;
                if (panel.gameObject().activeInHierarchy()) panel.OnContinueDialogue();
                return false;
            },
            timeoutSeconds);
    }
    // The game as saved on disk; fails the test when there is no save.
    game::GameDataBinary Saved() {
        auto loaded = game::SaveAndLoadSystem::LoadGame();
        if (!loaded.record) throw std::runtime_error("no save");
        return *loaded.record;
    }
    static bool SavedFlag(const game::GameDataBinary& save, int index) {
        return save.steps[static_cast<std::size_t>(index)];
    }

    game::GameData* data = nullptr;
};

}  // namespace ending_test
