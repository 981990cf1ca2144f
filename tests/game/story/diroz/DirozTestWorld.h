#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "game/core/BaseItem.h"
#include "game/core/GameData.h"
#include "game/core/SaveAndLoadSystem.h"
#include "game/narrative/DialogueInteractionController.h"
#include "game/player/PlayAsNPCController.h"
#include "tests/support/TestWorld.h"

// A shipped scene of Diroz's chapter from a new game's state, with the
// flags and items a test sets before it loads.
namespace diroz_test {

inline constexpr int kIntroFlag = 95;
inline constexpr int kSoldierFlag = 96;
inline constexpr int kCannotFindFlag = 97;
inline constexpr int kMatchesFlag = 98;
inline constexpr int kRitualFlag = 99;
inline constexpr int kKeyTakenFlag = 101;
inline constexpr int kKeySafeFlag = 102;
inline constexpr int kPoliceCarFlag = 103;

class DirozWorld : public testing_support::TestWorld {
public:
    explicit DirozWorld(const std::string& scene, double frameTime = 1.0 / 60.0,
                        const std::function<void(game::GameData&)>& before = {})
        : TestWorld(ShippedContent(frameTime)) {
        data = game::GameData::GetInstance();
        data->ResetGameData();
        if (before) before(*data);
        LoadScene(scene);
        diroz = engine::FindFirst<game::PlayAsNPCController>();
    }

    // An object of the scene by name, active or not; throws, failing the test, when there is none.
    engine::GameObject& Object(const std::string& name) {
        engine::GameObject* o = FindAnyObject(name);
        if (!o) throw std::runtime_error("no object " + name);
        return *o;
    }
    template <class T> T& Get(const std::string& name) {
        T* c = Object(name).GetComponent<T>();
        if (!c) throw std::runtime_error("no component on " + name);
        return *c;
    }
    bool Shown(const std::string& name) { return Object(name).activeInHierarchy(); }
    bool step(int i) const { return data->steps[static_cast<std::size_t>(i)]; }
    bool Holds(const std::string& itemId) const { return data->HasItem(itemId); }

    // Taps through the panel's lines until it has ended; false when it never did.
    bool FinishDialogue(const std::string& panel, double timeout = 30) {
        auto& p = Get<game::DialogueInteractionController>(panel);
        return RunUntil(
            [&] {
                if (p.HasDialogueFinished()) return true;
                if (p.gameObject().activeInHierarchy()) p.OnContinueDialogue();
                return false;
            },
            timeout);
    }

    static game::GameDataBinary Saved() {
        game::LoadResult saved = game::SaveAndLoadSystem::LoadGame();
        if (!saved.record) throw std::runtime_error("nothing saved");
        return *saved.record;
    }

    game::GameData* data = nullptr;
    game::PlayAsNPCController* diroz = nullptr;
};

}  // namespace diroz_test
