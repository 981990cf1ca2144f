#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "game/core/GameData.h"
#include "game/player/NPCFollowController.h"
#include "game/player/PlayerController.h"
#include "tests/support/StoryWorld.h"

namespace telecabin_test {

// The shipped station or its top, from a new game's flags (or those a test
// sets first), with the hero and Diroz found.
struct StationWorld : testing_support::StoryWorld {
    explicit StationWorld(const std::string& scene, double frameTime = 1.0 / 60.0,
                          const std::initializer_list<int>& flags = {})
        : StoryWorld(frameTime, [&flags](game::GameData& d) {
              for (int f : flags) d.steps[static_cast<std::size_t>(f)] = true;
          }) {
        LoadScene(scene);
        Step(2);
        hero = engine::FindFirst<game::PlayerController>();
        diroz = game::NPCFollowController::FindInScene();
    }
    template <class T> T* Script(const std::string& object) {
        engine::GameObject* o = engine::GameObject::Find(object);
        return o ? o->GetComponent<T>() : nullptr;
    }
    game::PlayerController* hero = nullptr;
    game::NPCFollowController* diroz = nullptr;
};

}  // namespace telecabin_test
