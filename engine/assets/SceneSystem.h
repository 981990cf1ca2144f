#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/Scene.h"
#include "engine/reflect/EventList.h"

namespace engine {

class World;

// The progress of a background scene load; done once the load has happened.
struct AsyncOperation {
    bool isDone = false;
    float progress = 0;
};

// Scene loading for one world. A load asked for during a frame takes effect
// at the start of the next (frame step 2); two asks in one frame load the last.
class SceneSystem {
public:
    explicit SceneSystem(World& world) : world_(world) {}

    void LoadScene(std::string name);
    void LoadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    bool loadPending() const { return pending_.has_value(); }

    // Frame step 2.
    void ApplyPendingLoad();
    // Loads at once (start-up and tests): unloads every scene but the kept
    // one, builds the new one, puts the time scale back to 1 (logged when it
    // was not), runs its creation hooks, raises sceneLoaded. False (with a
    // log line) when there is no such scene; a scene file that is there but
    // is no file (a folder, a loop of links) is an AuthoredDataError, as is
    // any fault inside it.
    bool LoadNow(const std::string& name);
    // The same for a scene file from anywhere (test fixtures), loaded as the
    // scene named `name`; its build index is that name's in the build list.
    void LoadFile(const std::filesystem::path& file, const std::string& name);
    // Whether the content folder has anything at the scene's file path.
    bool HasScene(const std::string& name) const;

    SceneInfo GetActiveScene() const;
    int sceneCountInBuildSettings() const;
    // The scene name at a build position; empty when out of range.
    std::string SceneNameAt(int buildIndex) const;

    // Raised after each load with the loaded scene.
    EventList<const SceneInfo&> sceneLoaded;

    // With a seed, every load seeds the world's generator with it before the
    // scene's creation hooks run, so a scene played the same way plays out
    // the same whatever road led to it (scripted runs: a chapter run alone
    // and the same chapter inside the whole game meet the same draws).
    void ReseedEachLoad(std::optional<std::uint32_t> seed) { reseed_ = seed; }

private:
    // A completed load puts the global time scale back to 1.
    void ResetTimeScale(const std::string& scene);

    struct Pending {
        std::string name;
        std::shared_ptr<AsyncOperation> operation;
    };
    World& world_;
    std::optional<Pending> pending_;
    std::optional<std::uint32_t> reseed_;
};

// Static access to the current world's scene loading, as game code calls it.
class SceneManager {
public:
    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static SceneInfo GetActiveScene();
    static int sceneCountInBuildSettings();
    static EventList<const SceneInfo&>& sceneLoaded();
};

}  // namespace engine
