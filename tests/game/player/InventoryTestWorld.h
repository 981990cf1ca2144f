#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/player/InteractionController.h"
#include "game/player/InventoryController.h"
#include "game/player/InventorySlot.h"
#include "game/player/PlayerController.h"
#include "tests/support/TestWorld.h"

// The inventory's tests run on the game's own HUD prefab and catalogue, so
// the authored wiring of the screen is what they exercise.
namespace inventory_test {

// Catalogue names the tests use (the content's own entries).
inline const std::string kBattery = "باتری";
inline const std::string kEmptyFlashlight = "چراغ قوه خالی";
inline const std::string kFlashlight = "چراغ قوه";
inline const std::string kRope = "طناب";
inline const std::string kCellarKey = "کلید زیرزمین";
inline const std::string kLetter = "نامه";
inline const std::string kNotebook = "دفترچه";
inline const std::string kPhoto = "عکس";
// Never carried: its step flag 184 is the only record of it.
inline const std::string kCoin = "سکهٔ قدیمی";
// Ten ordinary items that combine with nothing: a full row of the shipped HUD.
inline const std::vector<std::string> kFullRow = {"فانوس",          kRope,           "کبریت",        kCellarKey,
                                                  "کلید تله‌کابین", "کلید آسانسور", "قیچی آهن‌بر", "عبادتگاه بنفش",
                                                  "کلید پروانه",    "کلید اتاق شکنجه"};

// A story script that counts its runs and, like the real ones, may set its flag.
class CountingScript : public game::PostInteractionEventBase {
public:
    int runs = 0;
    bool setsFlag = false;
    // Called at each run, to look at the world as the script sees it.
    std::function<void()> onRun;
    void DoAction() override {
        ++runs;
        if (onRun) onRun();
        if (setsFlag) game::GameData::GetInstance()->SaveStepIndex(stepIndex);
    }
    static void Describe(engine::TypeBuilder<CountingScript>& t) {
        t.Base<game::PostInteractionEventBase>();
        t.Field("setsFlag", &CountingScript::setsFlag);
    }
};

inline testing_support::TestWorld::Options InventoryOptions(double frameTime,
                                                           const std::filesystem::path& dataFolder = {}) {
    testing_support::TestWorld::Options o = testing_support::TestWorld::ShippedContent(frameTime);
    o.dataFolder = dataFolder;
    return o;
}

class InventoryWorld : public testing_support::TestWorld {
public:
    // The HUD (and the hero, when asked) spawned into an empty scene; the
    // held lists start empty whatever the content's game state holds.
    // A data folder given is used and kept, so a second world can read what a first one saved.
    // A fixture scene named is loaded first, after `prepare` ran on the game state.
    explicit InventoryWorld(bool withHero = false, double frameTime = 1.0 / 60.0,
                            const std::filesystem::path& dataFolder = {}, const std::string& fixture = {},
                            const std::function<void(game::GameData&)>& prepare = {})
        : TestWorld(InventoryOptions(frameTime, dataFolder)) {
        world().registry().Add<CountingScript>("CountingScript");
        data = game::GameData::GetInstance();
        data->itemIds.clear();
        data->docIds.clear();
        if (prepare) prepare(*data);
        if (!fixture.empty()) LoadFixtureScene(fixture);
        Spawn("CommonCanvas");
        if (withHero) Spawn("Hero");
        Step();
    }

    game::InventoryController& Screen() { return *engine::FindFirst<game::InventoryController>(); }
    game::InventorySlot& Slot(int i) { return *Screen()._InventorySlots[static_cast<std::size_t>(i)]; }
    game::PlayerController* Hero() { return engine::FindFirst<game::PlayerController>(); }

    // A catalogue entry by its shown name (items first, then documents).
    game::BaseItem* Item(const std::string& name) {
        if (game::BaseItem* item = data->GetItemById(name)) return item;
        return data->GetDocumentById(name);
    }
    // Holds an entry at once, as a loaded save would, and refreshes the screen.
    void Hold(const std::vector<std::string>& names) {
        for (const std::string& name : names) data->AddItem(name);
        Screen().RefreshInventory();
    }

    // The names the slots show, in slot order (empty for a free slot).
    std::vector<std::string> SlotNames() {
        std::vector<std::string> names;
        for (auto& slot : Screen()._InventorySlots) names.push_back(slot->ItemName);
        return names;
    }

    static bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }
    std::string ResultText() { return Screen().TextPopUp->text; }

    game::GameData* data = nullptr;
};

}  // namespace inventory_test
