/*
 * Keeps at most one requested scene load and carries it out later, so the running scene is not
 * torn down in the middle of the call that asked. The LoadScene and LoadSceneAsync overloads only
 * store a request; ApplyPendingLoad takes it and goes through LoadNow, which checks that the scene
 * exists, to LoadFile, which replaces the loaded scenes. LoadNow and LoadFile can also be called
 * directly and then act at once. The static SceneManager functions forward to the system of the
 * current world.
 */
#include "engine/assets/SceneSystem.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

// The null operation marks a request without a handle; ApplyPendingLoad tests for it before
// reporting completion.
void SceneSystem::LoadScene(std::string name) { pending_ = Pending{std::move(name), nullptr}; }

void SceneSystem::LoadScene(int buildIndex) {
    std::string name = SceneNameAt(buildIndex);
    // An empty name is how SceneNameAt reports a bad index. Returning here leaves an earlier
    // pending request in place.
    if (name.empty()) {
        Log::Error("no scene at build index ", buildIndex);
        return;
    }
    LoadScene(std::move(name));
}

std::shared_ptr<AsyncOperation> SceneSystem::LoadSceneAsync(std::string name) {
    auto op = std::make_shared<AsyncOperation>();
    pending_ = Pending{std::move(name), op};
    return op;
}

std::shared_ptr<AsyncOperation> SceneSystem::LoadSceneAsync(int buildIndex) {
    std::string name = SceneNameAt(buildIndex);
    if (name.empty()) {
        Log::Error("no scene at build index ", buildIndex);
        return std::make_shared<AsyncOperation>();
    }
    return LoadSceneAsync(std::move(name));
}

void SceneSystem::ApplyPendingLoad() {
    if (!pending_) return;
    // The request is taken out and cleared before the load runs, so a load asked for during it,
    // say by a sceneLoaded handler, stays pending for the next call instead of being wiped.
    Pending p = std::move(*pending_);
    pending_.reset();
    LoadNow(p.name);
    if (p.operation) {
        p.operation->isDone = true;
        p.operation->progress = 1;
    }
}

bool SceneSystem::HasScene(const std::string& name) const {
    // A slash is refused so that a name stays directly inside the scenes folder.
    if (name.empty() || name.find('/') != std::string::npos) return false;
    std::error_code ec;
    // A link is there even when it leads nowhere (or round in a loop).
    return std::filesystem::exists(std::filesystem::symlink_status(
               world_.assets().FileFor("scenes/" + name, ".scene.json"), ec));
}

bool SceneSystem::LoadNow(const std::string& name) {
    AssetDatabase& assets = world_.assets();
    std::filesystem::path file = assets.FileFor("scenes/" + name, ".scene.json");
    if (!HasScene(name)) {
        Log::Error("no scene named \"", name, "\" (", assets.DisplayName(file), ")");
        return false;
    }
    LoadFile(file, name);
    return true;
}

void SceneSystem::LoadFile(const std::filesystem::path& file, const std::string& name) {
    AssetDatabase& assets = world_.assets();
    // Read before anything is unloaded: if this throws, the current scenes are still there.
    nlohmann::json doc = assets.ReadJson(file);
    world_.RunStartupHooksOnce();

    world_.UnloadScenes();
    Scene& scene = world_.AddScene(name, assets.BuildIndexOf(name));
    SceneBuilder builder(world_);
    try {
        builder.BuildScene(doc, assets.DisplayName(file), scene);
        builder.Resolve();
    } catch (...) {
        // The old scenes are already gone at this point, so a failed build is aborted and the
        // error passed on to the caller.
        builder.Abort();
        throw;
    }
    ResetTimeScale(name);
    if (reseed_) world_.random().Seed(*reseed_);
    builder.Activate();
    Log::Info("scene loaded: ", name);
    SceneInfo info{scene.name, scene.buildIndex};
    sceneLoaded.Invoke(info);
    world_.NotifySceneLoaded(scene);
}

void SceneSystem::ResetTimeScale(const std::string& scene) {
    // A slowed or paused game (a mini game, a slow motion, a lost prototype)
    // must not leave the next scene frozen with every fade and wait stopped.
    // Done before the scene's own creation hooks, which may set a scale of their own.
    float& scale = world_.time().timeScale;
    if (scale == 1) return;
    Log::Info("scene \"", scene, "\" loads with time scale ", scale, ": back to 1");
    scale = 1;
}

SceneInfo SceneSystem::GetActiveScene() const {
    Scene& scene = world_.activeScene();
    return SceneInfo{scene.name, scene.buildIndex};
}

int SceneSystem::sceneCountInBuildSettings() const {
    return static_cast<int>(world_.assets().buildScenes().size());
}

std::string SceneSystem::SceneNameAt(int buildIndex) const {
    const auto& scenes = world_.assets().buildScenes();
    // With three scenes, 0 to 2 are valid, while -1 and 3 give an empty name.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes.size())) return {};
    return scenes[static_cast<std::size_t>(buildIndex)];
}

// These forwarders look the world up on each call and need a current world to exist.
void SceneManager::LoadScene(const std::string& name) { World::Current()->sceneSystem().LoadScene(name); }
void SceneManager::LoadScene(int buildIndex) { World::Current()->sceneSystem().LoadScene(buildIndex); }
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    return World::Current()->sceneSystem().LoadSceneAsync(name);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    return World::Current()->sceneSystem().LoadSceneAsync(buildIndex);
}
SceneInfo SceneManager::GetActiveScene() { return World::Current()->sceneSystem().GetActiveScene(); }
int SceneManager::sceneCountInBuildSettings() { return World::Current()->sceneSystem().sceneCountInBuildSettings(); }
EventList<const SceneInfo&>& SceneManager::sceneLoaded() { return World::Current()->sceneSystem().sceneLoaded; }

}  // namespace engine
