#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/SceneSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/ui/Text.h"
#include "engine/core/Lookup.h"
#include "tests/support/TestWorld.h"

namespace frontend_test {

// A test world on the game's own content: the start-up scenes, their build
// order and their authored wiring are the ones that ship.
class FrontendWorld : public testing_support::TestWorld {
public:
    FrontendWorld() : FrontendWorld(ContentOptions()) {}
    // The same content with other options (a developer run, a kept data folder).
    explicit FrontendWorld(Options options) : TestWorld(std::move(options)) {
        world().sceneSystem().sceneLoaded.AddListener(
            [this](const engine::SceneInfo& scene) { loads.push_back(scene.name); });
    }

    static Options ContentOptions() {
        Options options;
        options.content = ContentDir();
        return options;
    }

    // Every scene loaded since the world began, in order.
    std::vector<std::string> loads;

    std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name; }

    std::filesystem::path SavePath() const { return dataFolder() / "skarvel3.data"; }

    // The screen centre of the first active object of that name.
    engine::Vector2 CentreOf(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        EXPECT_NE(object, nullptr) << "no active object " << name;
        auto& hooks = engine::InputModule::Current()->scriptedHooks();
        if (!object || !hooks.uiScreenRect) return {};
        auto rect = hooks.uiScreenRect(*object);
        EXPECT_TRUE(rect.has_value()) << name << " is not on screen";
        return rect ? rect->center() : engine::Vector2{};
    }

    // A tap (pointer down and up) on the named object, and the frame that handles it.
    void Tap(const std::string& name) {
        engine::Vector2 at = CentreOf(name);
        engine::InputModule::Current()->FeedPointerDown(at);
        engine::InputModule::Current()->FeedPointerUp(at);
        Step();
    }

    // A drag from `from` to `to` over `frames` frames, then the release.
    void Drag(engine::Vector2 from, engine::Vector2 to, int frames = 12) {
        engine::InputModule* input = engine::InputModule::Current();
        input->FeedPointerDown(from);
        Step();
        for (int i = 1; i <= frames; ++i) {
            input->FeedPointerMove(engine::Vector2::LerpUnclamped(from, to, static_cast<float>(i) / frames));
            Step();
        }
        input->FeedPointerUp(to);
        Step();
    }

    // Whether an active text shows exactly this.
    static bool Shows(const std::string& text) {
        for (engine::Text* t : engine::FindAll<engine::Text>())
            if (t->text == text) return true;
        return false;
    }
};

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

}  // namespace frontend_test
