/*
 * Gives the core tests a known game state, the mid-game values of the save fixtures, and helpers
 * to compare dumps and read fixture files. A Catalogue puts its GameData into the world's assets
 * under the path that GameData::GetInstance uses, so it has to be built before the first
 * GetInstance of that world. SetMidGame can then overwrite the progress in that state, and
 * SameDump judges a dump of it against an expected text. The assets belong to the world; a
 * Catalogue keeps a reference and a plain pointer into it and must not be used once the world is
 * gone.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/World.h"
#include "game/core/Character.h"
#include "game/core/GameData.h"
#include "game/core/InventoryDocument.h"
#include "game/core/InventoryItem.h"

// A small game state made in code and put in place of the resource
// "GameData", so a test knows every entry of its catalogue:
//   Battery (3) <-> EmptyLamp (4) give Lamp (5), both ways;
//   Hook (6) -> Rope (7) give Grapple (8), one way only (Rope lists nothing);
//   Spare (3) shares Battery's numeric id under another name;
//   Matches (9) has 3 uses, Lantern (10) is single use and non-removable, Key (11) single use;
//   documents Letter (101), Note (102); characters "زدید", "دیروز" and "ریدو".
namespace core_test {

class Catalogue {
public:
    explicit Catalogue(engine::World& world) : world_(world) {
        auto data = std::make_unique<game::GameData>();
        // Taken before the unique_ptr is moved away in the last line. The move hands over
        // ownership and leaves the object where it is, so the pointer stays valid.
        state = data.get();
        // The first element spells out std::pair so that the plain braces after it can take the
        // same type.
        for (auto [name, id] : {std::pair{"Battery", 3}, {"EmptyLamp", 4}, {"Lamp", 5}, {"Hook", 6}, {"Rope", 7},
                                {"Grapple", 8}, {"Spare", 3}, {"Matches", 9}, {"Lantern", 10}, {"Key", 11}})
            state->inventoryItems.emplace_back(MakeItem(name, id));
        // Links come after the loop because both partners and the result must exist. An entry is
        // {partner, result}. Battery and EmptyLamp list each other, which CanCombine needs; Hook
        // lists Rope but not the reverse, so that pair is refused in both orders.
        Item("Battery")->combines.push_back({Item("EmptyLamp"), Item("Lamp")});
        Item("EmptyLamp")->combines.push_back({Item("Battery"), Item("Lamp")});
        Item("Hook")->combines.push_back({Item("Rope"), Item("Grapple")});
        Item("Matches")->multipleUse = 3;
        Item("Lantern")->nonRemovable = true;
        for (auto [name, id] : {std::pair{"Letter", 101}, {"Note", 102}}) {
            auto doc = std::make_unique<game::InventoryDocument>();
            doc->itemName = name;
            doc->itemId = id;
            state->inventoryDocuments.emplace_back(Adopt(std::string("test/docs/") + name, std::move(doc)));
        }
        for (const char* name : {"زدید", "دیروز", "ریدو"}) {
            auto c = std::make_unique<game::Character>();
            c->fullNameFA = name;
            state->characters.emplace_back(Adopt(std::string("test/characters/") + name, std::move(c)));
        }
        world.assets().Adopt("resources/GameData", std::move(data));
    }

    // The catalogue item of that name (the first, for shared names).
    game::InventoryItem* Item(const std::string& name) const { return state->GetItemById(name); }

    // The state as authored; GetInstance returns this same object.
    game::GameData* state = nullptr;

private:
    game::InventoryItem* MakeItem(const char* name, int id) {
        auto item = std::make_unique<game::InventoryItem>();
        item->itemName = name;
        item->itemId = id;
        // The id is part of the path, as in "test/items/Battery3", to keep the asset paths apart.
        return Adopt(std::string("test/items/") + name + std::to_string(id), std::move(item));
    }
    template <class T>
    T* Adopt(std::string path, std::unique_ptr<T> asset) {
        // Ownership passes to the asset database and the returned pointer does not own. The cast
        // back is valid because the object was made as a T.
        return static_cast<T*>(world_.assets().Adopt(std::move(path), std::move(asset)));
    }
    engine::World& world_;
};

// The mid-game state of the save fixtures: what midgame.dump lists.
inline void SetMidGame(game::GameData& d) {
    // These values and the fixture have to agree, so a change here needs the same change there.
    d.CurrentSceneName = "Second-Cabin-First&SecondFloor";
    d.RespawnPoint = 3;
    d.loadOutIndex = 2;
    d.dirozLoadOutIndex = 1;
    d.FaceRight = false;
    d.itemIds = {"Key-Cellar", "فانوس", "Key-Cellar2"};
    d.docIds = {"Letter-01", "نامه"};
    // assign drops what the list held before, so exactly the indices below end up set. 0 and 199
    // are its two ends.
    d.steps.assign(200, false);
    for (int i : {0, 24, 46, 49, 50, 81, 112, 195, 199}) d.steps[static_cast<std::size_t>(i)] = true;
    d.audioActive.assign(200, false);
    d.audioActive[7] = true;
    d.eventTriggers.assign(200, false);
    d.eventTriggers[1] = d.eventTriggers[150] = true;
    d.statueCurrentPattern = {2, -1, 0, 3};
    d.rotateHeadsCurrentPattern = {0.0f, -90.0f, 180.0f, 1.5e-7f, -270.25f};
    d.ritualRiddleStates.currentOrder = "3,1,2";
    d.ritualRiddleStates.candleOn = {true, false, true, false, true};
    d.ritualRiddleStates.firstTurnOnCandles = true;
    d.ritualRiddleStates.cigaretteAndGlassPlaced = false;
    d.ritualRiddleStates.candlesOff = true;
    d.ritualRiddleStates.placedItemsId = {17, -1};
    d.ritualRiddleStates.currentEventsOrder = "3,1,2";
    d.zedidGun = {0, 2147483647};
    d.elevator = {true, true, "2-Floor", "0-Basement"};
    d.pendulumStage = {5, false, 27.75f, -23.95f};
    // Works on the characters already in the state: with those of Catalogue two are unlocked and
    // "دیروز" is not. An empty list stays empty.
    for (const auto& c : d.characters) c->unlockedForGallery = c->fullNameFA != "دیروز";
}

// Whether two canonical dumps say the same: every line equal as text, except
// that float fields compare as 32-bit floats ("1.5E-07" is "1.5e-7").
inline bool SameDump(const std::string& expected, const std::string& actual) {
    auto lines = [](const std::string& text) {
        std::vector<std::string> out;
        std::string line;
        for (char c : text) {
            // exchange hands the finished line over and leaves an empty one for the next. A last
            // line without a newline is added after the loop, so "a\nb" and "a\nb\n" both give two
            // lines.
            if (c == '\n') out.push_back(std::exchange(line, {}));
            else line += c;
        }
        if (!line.empty()) out.push_back(line);
        return out;
    };
    auto tokens = [](const std::string& value) {
        // Starts with one empty token so that back() is valid. "[5,false]" gives "", "5", "false"
        // and "".
        std::vector<std::string> out(1);
        for (char c : value) {
            if (c == ',' || c == '[' || c == ']') out.emplace_back();
            else out.back() += c;
        }
        return out;
    };
    auto sameFloat = [](const std::string& a, const std::string& b) {
        try {
            std::size_t ua = 0, ub = 0;
            const float fa = std::stof(a, &ua), fb = std::stof(b, &ub);
            // Both texts must be numbers to their last character, as stof stops quietly at the
            // first one it cannot use. The bits are compared, so 0.0 and -0.0 differ. Text such as
            // "false" makes stof throw and counts as unequal.
            return ua == a.size() && ub == b.size() && std::bit_cast<std::uint32_t>(fa) == std::bit_cast<std::uint32_t>(fb);
        } catch (...) {
            return false;
        }
    };
    const std::vector<std::string> e = lines(expected), a = lines(actual);
    if (e.size() != a.size()) return false;
    for (std::size_t i = 0; i < e.size(); ++i) {
        if (e[i] == a[i]) continue;
        const std::string key = e[i].substr(0, e[i].find('='));
        // A difference in a line of another key is final; float notation is forgiven in these two
        // alone.
        if (key != "rotateHeadsCurrentPattern" && key != "pendulumStage") return false;
        // The actual line must carry the same key, which also makes the substr on it below valid.
        if (a[i].compare(0, key.size() + 1, key + "=") != 0) return false;
        const auto te = tokens(e[i].substr(key.size() + 1)), ta = tokens(a[i].substr(key.size() + 1));
        if (te.size() != ta.size()) return false;
        for (std::size_t t = 0; t < te.size(); ++t)
            if (te[t] != ta[t] && !sameFloat(te[t], ta[t])) return false;
    }
    return true;
}

inline std::filesystem::path SaveFixture(const std::string& name) {
    return std::filesystem::path(ZEDID_FIXTURES_DIR) / "save" / name;
}

inline std::vector<std::byte> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Binary mode keeps line ends as they are. The extra parentheses stop the compiler from
    // reading this as a function declaration. A file that cannot be opened gives an empty result,
    // not an error.
    std::vector<char> chars((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::byte> bytes(chars.size());
    for (std::size_t i = 0; i < chars.size(); ++i) bytes[i] = static_cast<std::byte>(chars[i]);
    return bytes;
}

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace core_test
