#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/core/GameData.h"
#include "game/player/InventoryController.h"
#include "tests/game/riddles/RiddleTestWorld.h"
#include "tests/support/TestWorld.h"

// The board and drag riddles are tested on the sample scene that shows
// them, so the authored wiring of each screen is what the tests exercise.
// Each world starts with nothing held.
namespace board_test {

// Catalogue names of the sample's items.
inline const std::string kMissingTile = "تکهٔ گمشدهٔ تابلو";
inline const std::string kRedGem = "سنگ سرخ";
inline const std::string kGreenGem = "سنگ سبز";
inline const std::string kGearTwo = "چرخ‌دندهٔ میانی";
inline const std::string kGearThree = "چرخ‌دندهٔ دیگر";
inline const std::string kGearBig = "چرخ‌دندهٔ بزرگ";

class BoardRoomWorld : public testing_support::TestWorld {
public:
    explicit BoardRoomWorld(double frameTime = 1.0 / 60.0, const std::vector<std::string>& held = {})
        : BoardRoomWorld(ShippedContent(frameTime), held) {}
    explicit BoardRoomWorld(const Options& options, const std::vector<std::string>& held = {}) : TestWorld(options) {
        data().itemIds.clear();
        data().docIds.clear();
        for (const std::string& name : held) data().AddItem(name);
        LoadScene("BoardRoom");
        Step();
    }

    game::GameData& data() { return *game::GameData::GetInstance(); }

    // The first object of that name, active or not; fails the test when there is none.
    engine::GameObject& AnyObject(const std::string& name) {
        if (engine::GameObject* found = FindAnyObject(name)) return *found;
        ADD_FAILURE() << "no object " << name;
        return *world().scenes().front()->rootObjects().front();
    }
    template <class T> T& On(const std::string& name) {
        T* c = AnyObject(name).GetComponent<T>();
        if (!c) ADD_FAILURE() << name << " has no such component";
        return *c;
    }
    bool Active(const std::string& name) { return AnyObject(name).activeInHierarchy(); }
    // Shows a screen as its interaction would, and lets a frame pass.
    void Open(const std::string& panel) {
        AnyObject(panel).SetActive(true);
        Step();
    }
    void Hold(const std::string& name) {
        data().AddItem(name);
        if (auto* screen = engine::FindFirst<game::InventoryController>()) screen->RefreshInventory();
    }

    // The sounds played so far on that object ("<clip>" for plays and one-shots).
    std::vector<std::string> Plays(const std::string& object) {
        std::vector<std::string> out;
        for (const engine::AudioEvent& e : world().Module<engine::AudioModule>()->nullDevice()->log())
            if ((e.kind == engine::AudioEventKind::Play || e.kind == engine::AudioEventKind::OneShot) && e.object == object)
                out.push_back(e.clip);
        return out;
    }
    void ForgetSounds() { world().Module<engine::AudioModule>()->nullDevice()->ClearLog(); }
};

}  // namespace board_test
