#pragma once

#include <memory>

#include "engine/assets/AssetDatabase.h"
#include "game/core/Character.h"
#include "game/core/GameData.h"
#include "tests/support/TestWorld.h"

// A fresh game state whose catalogue holds the two fixture speakers,
// "زدید" (Zedid) and "دیروز" (Diroz), from tests/fixtures/narrative/characters.
namespace narrative_test {

inline game::GameData& AdoptGameDataWithSpeakers(testing_support::TestWorld& world) {
    auto state = std::make_unique<game::GameData>();
    for (const char* name : {"Zedid", "Diroz"})
        state->characters.emplace_back(world->assets().Load<game::Character>(std::string("narrative/characters/") + name));
    world->assets().Adopt("resources/GameData", std::move(state));
    return *game::GameData::GetInstance();
}

}  // namespace narrative_test
