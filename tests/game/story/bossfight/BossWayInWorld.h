#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "game/core/GameData.h"
#include "game/core/SaveAndLoadSystem.h"
#include "game/narrative/DialogueInteractionController.h"
#include "game/player/InventoryController.h"
#include "tests/support/TestWorld.h"

// The shipped lift to the boss fight and the fight's scene from a new
// game's state, with the flags a test sets before the scene loads.
namespace boss_way_in_test {

inline constexpr int kRidesWithDirozFlag = 24;
inline constexpr int kAfterFightWalkFlag = 81;
inline constexpr int kDoorFlag = 52;
inline constexpr int kScaleFlag = 53;
inline constexpr int kThirdJumpFlag = 54;
inline constexpr int kFightSetUpFlag = 55;
// The punch's: the whole fight is over.
inline constexpr int kFightOverFlag = 56;

class BossWayInWorld : public testing_support::TestWorld {
public:
    explicit BossWayInWorld(const std::string& scene, std::initializer_list<int> flags = {},
                            double frameTime = 1.0 / 60.0)
        : TestWorld(ShippedContent(frameTime)) {
        data = game::GameData::GetInstance();
        data->ResetGameData();
        for (int f : flags) data->steps[static_cast<std::size_t>(f)] = true;
        LoadScene(scene);
    }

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
    // The HUD is up: its inventory stands active.
    static bool HudShown() { return engine::FindFirst<game::InventoryController>() != nullptr; }
    float X(const std::string& name) { return Object(name).transform().position().x; }
    float Y(const std::string& name) { return Object(name).transform().position().y; }

    // Reads a running dialogue through to its end, a line at a time.
    bool ReadThrough(game::DialogueInteractionController& panel, double timeoutSeconds = 60) {
        return RunUntil(
            [&panel] {
                if (panel.hasDialogueFinished) return true;
                if (panel.gameObject().activeInHierarchy()) panel.OnContinueDialogue();
                return false;
            },
            timeoutSeconds);
    }

    static game::GameDataBinary Saved() {
        game::LoadResult saved = game::SaveAndLoadSystem::LoadGame();
        if (!saved.record) throw std::runtime_error("nothing saved");
        return *saved.record;
    }

    game::GameData* data = nullptr;
};

}  // namespace boss_way_in_test
