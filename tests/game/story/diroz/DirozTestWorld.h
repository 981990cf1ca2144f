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
#include "tests/support/StoryWorld.h"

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

class DirozWorld : public testing_support::StoryWorld {
public:
    explicit DirozWorld(const std::string& scene, double frameTime = 1.0 / 60.0, const Setup& before = {})
        : StoryWorld(frameTime, before) {
        LoadScene(scene);
        diroz = engine::FindFirst<game::PlayAsNPCController>();
    }

    bool Holds(const std::string& itemId) const { return data->HasItem(itemId); }

    // Taps through the panel's lines until it has ended; false when it never did.
    bool FinishDialogue(const std::string& panel, double timeout = 30) {
        return ReadThrough(On<game::DialogueInteractionController>(panel), timeout);
    }

    game::PlayAsNPCController* diroz = nullptr;
};

}  // namespace diroz_test
