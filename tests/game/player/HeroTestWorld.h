#pragma once

#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/assets/SceneSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/input/InputModule.h"
#include "game/core/GameData.h"
#include "game/player/PlayerController.h"
#include "tests/support/TestWorld.h"

// A test world on the game's own content (the hero, HUD and block prefabs,
// the hero's animator) with a fresh default game state of its own, so the
// content's wiring is what the tests exercise.
namespace hero_test {

inline testing_support::TestWorld::Options ContentOptions(double frameTime) {
    testing_support::TestWorld::Options o;
    o.content = testing_support::TestWorld::ContentDir();
    o.frameTime = frameTime;
    return o;
}

class HeroWorld {
public:
    explicit HeroWorld(double frameTime = 1.0 / 60.0) : world(ContentOptions(frameTime)) {
        auto state = std::make_unique<game::GameData>();
        world->assets().Adopt("resources/GameData", std::move(state));
        // The first use clears the modal flag; take it now so tests may set it.
        data = game::GameData::GetInstance();
    }

    // Loads tests/fixtures/scenes/<fixture>.scene.json as the active scene
    // named `sceneName` (the fixture's name by default), the way a scene
    // load does: creation hooks run now, start hooks in the next frame.
    void LoadFixture(const std::string& fixture, const std::string& sceneName = {}) {
        engine::World& w = world.world();
        const auto file = testing_support::TestWorld::FixturesDir() / "scenes" / (fixture + ".scene.json");
        nlohmann::json doc = w.assets().ReadJson(file);
        w.RunStartupHooksOnce();
        w.UnloadScenes();
        engine::Scene& scene = w.AddScene(sceneName.empty() ? fixture : sceneName, -1);
        engine::SceneBuilder builder(w);
        builder.BuildScene(doc, fixture + ".scene.json", scene);
        builder.Resolve();
        builder.Activate();
        w.sceneSystem().sceneLoaded.Invoke(engine::SceneInfo{scene.name, scene.buildIndex});
        w.NotifySceneLoaded(scene);
    }

    // An instance of a content prefab ("Hero", "CommonCanvas"), created now.
    engine::GameObject* Spawn(const std::string& prefab, engine::Vector3 at = {}) {
        auto* p = world->assets().Load<engine::Prefab>("prefabs/" + prefab);
        return engine::Instantiate(*p, at, engine::Quaternion::identity());
    }

    engine::World* operator->() { return &world.world(); }
    game::PlayerController* Hero() { return engine::FindFirst<game::PlayerController>(); }
    engine::InputModule& input() { return *engine::InputModule::Current(); }

    testing_support::TestWorld world;
    game::GameData* data = nullptr;
};

}  // namespace hero_test
