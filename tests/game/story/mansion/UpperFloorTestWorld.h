#pragma once

#include <initializer_list>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Transform.h"
#include "game/core/InventoryItem.h"
#include "game/player/PlayerController.h"
#include "tests/support/StoryWorld.h"

// The shipped upper floor ("1-Sample Floor") and the flags of its moments.
namespace upper_floor_test {

inline constexpr int kLanternFlag = 122;
inline constexpr int kDirozVisitFlag = 123;
inline constexpr int kPianoNoteFlag = 124;
inline constexpr int kDizzyFlag = 125;
inline constexpr int kCorridorFlag = 126;
inline constexpr int kDideFlag = 127;
inline constexpr int kLaserOffFlag = 128;
// The clocks upstairs, whose end takes Ridu's patrol away.
inline constexpr int kClocksFlag = 129;

inline constexpr const char* kScene = "1-Sample Floor";

// The floor loaded with the given flags set, past its fade-in.
class UpperFloorWorld : public testing_support::StoryWorld {
public:
    explicit UpperFloorWorld(std::initializer_list<int> flags = {}, double frameTime = 1.0 / 60.0)
        : StoryWorld(frameTime, [flags](game::GameData& d) {
              for (int f : flags) d.steps[static_cast<std::size_t>(f)] = true;
          }) {
        LoadScene(kScene);
        // The scene's fade-in holds the modal state for its first moments.
        Step(2);
        RunUntil([this] { return !Modal(); }, 5);
    }

    game::PlayerController& Hero() { return On<game::PlayerController>("Zedid"); }
    float X(const std::string& name) { return Object(name).transform().position().x; }
    // The hero put down at x, and the frames in which physics finds his zones.
    void PutHeroAt(float x) {
        engine::Vector3 p = Hero().transform().position();
        p.x = x;
        Hero().transform().SetPosition(p);
        Step(2);
    }
    // A catalogue item put in the inventory, by its resource name ("ButterflyKey").
    void Give(const std::string& item) {
        data->AddItem(engine::Resources::Load<game::InventoryItem>("items/" + item)->itemName);
    }
};

}  // namespace upper_floor_test
