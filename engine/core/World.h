#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/FrameSchedule.h"
#include "engine/core/Layers.h"
#include "engine/core/ObjectTable.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneOrder.h"
#include "engine/core/Time.h"
#include "engine/core/WorldModule.h"

namespace engine {

class Component;
class GameObject;
class Registry;
class AssetDatabase;
class SceneSystem;
class RoutineScheduler;
class TypeInfo;

struct WorldOptions {
    // Root of the authored data; empty for a world without content (tests).
    std::filesystem::path contentRoot;
    // Where the save file and settings live; empty means Device's default.
    std::filesystem::path dataFolder;
    std::uint32_t seed = 0;
    // Developer-only behaviour is on (`zedid --developer`); see Device::IsDeveloper.
    bool developer = false;
    int screenWidth = 1280;
    int screenHeight = 720;
};

// Everything of one running game: objects, scenes, clocks, registry, assets
// and the plugged-in modules. Game code reaches the current world through
// static accessors; tests make a fresh world per test.
class World {
public:
    explicit World(WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world that static accessors use; null when none exists.
    static World* Current() { return current_; }

    // Runs one frame whose real duration was `realDeltaSeconds`.
    void Step(double realDeltaSeconds);
    // Runs the shutdown hooks of the modules once (settings flush and such).
    void Shutdown();
    // Asks the driver to stop after this frame.
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // ---- Parts ----
    ObjectTable& objects() { return objects_; }
    Registry& registry() { return *registry_; }
    AssetDatabase& assets() { return *assets_; }
    SceneSystem& sceneSystem() { return *sceneSystem_; }
    RoutineScheduler& routines() { return *routines_; }
    TimeState& time() { return time_; }
    Random& random() { return random_; }
    Layers& layers() { return layers_; }
    const WorldOptions& options() const { return options_; }
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void SetScreenSize(int w, int h) { screenWidth_ = w; screenHeight_ = h; }

    // ---- Modules ----
    template <class M, class... A> M& AddModule(A&&... args) {
        modules_.push_back(std::make_unique<M>(std::forward<A>(args)...));
        return static_cast<M&>(*modules_.back());
    }
    template <class M> M* Module() const {
        for (const auto& m : modules_)
            if (auto* found = dynamic_cast<M*>(m.get())) return found;
        return nullptr;
    }

    // A per-world instance of T, made on first use; for state that must not
    // outlive the world (listener lists, caches).
    template <class T> T& Local() {
        auto it = locals_.find(std::type_index(typeid(T)));
        if (it == locals_.end())
            it = locals_.emplace(std::type_index(typeid(T)), std::make_shared<T>()).first;
        return *static_cast<T*>(it->second.get());
    }

    // Functions run once, before the first scene loads.
    void AddStartupHook(std::function<void(World&)> hook) { startupHooks_.push_back(std::move(hook)); }
    void RunStartupHooksOnce();

    // Called with a description of each error caught in a hook or routine
    // (after it is logged); tests use it to fail.
    std::function<void(const std::string&)> onUncaughtError;
    void ReportUncaughtError(const std::string& what);

    // ---- Objects ----
    GameObject* CreateGameObject(std::string name, Scene* scene = nullptr);
    // An object for the loaders: not yet active in the hierarchy, with a
    // transform of the given registered type (null: a plain Transform).
    GameObject* CreateUnactivated(std::string name, Scene* scene, const TypeInfo* transformType = nullptr);
    // Destroys at the end of the frame, after `delay` seconds of game time.
    void Destroy(Object* target, float delay = 0);
    // Moves a root object (the root of the given one) to the kept scene.
    void KeepAcrossLoads(GameObject& object);

    // ---- Scenes ----
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
    Scene& keptScene() { return *scenes_.front(); }
    // The last loaded scene that is not the kept one.
    Scene& activeScene();
    Scene& AddScene(std::string name, int buildIndex);
    // Unloads every scene but the kept one.
    void UnloadScenes();
    // Tells the modules a scene has loaded.
    void NotifySceneLoaded(Scene& scene) {
        for (auto& m : modules_) m->OnSceneLoaded(*this, scene);
    }

    // Components in frame order (scenes in load order, the kept one first;
    // objects depth-first; components in order), transforms excluded; on
    // inactive objects too.
    const std::vector<Component*>& FrameOrder();
    // Objects in the same order (call FrameOrder first to bring it up to date).
    const std::vector<GameObject*>& ObjectOrder() const { return order_.objects(); }
    // The frame order must be rebuilt from the scene trees.
    void MarkOrderDirty() { order_.MarkDirty(); }
    // Something changed inside the tree of `object` (a component added, a
    // child made or moved, a tree just built).
    void OrderChangedWithin(const GameObject& object) { order_.ChangedWithin(object, scenes_.back().get()); }
    // A tree (the object and its descendants depth-first) or a component is
    // about to be destroyed: it leaves the frame order.
    void LeaveOrder(const std::vector<GameObject*>& tree);
    void LeaveOrder(Component& component);
    // A component that has not started was enabled: it starts in the next start phase.
    void NoteStartPending(Component& component) { schedule_.NoteEnabled(component); }

private:
    friend class Lifecycle;
    void RunStartPhase();
    void RunFixedSteps();
    // Calls the hook on each listed component that is enabled, started and on
    // an active object at its turn.
    template <class Hook> void RunPass(const std::vector<Component*>& components, Hook hook, const char* name);
    void ProcessDestroys();

    static World* current_;
    World* previous_ = nullptr;

    WorldOptions options_;
    ObjectTable objects_;
    std::unique_ptr<Registry> registry_;
    std::unique_ptr<AssetDatabase> assets_;
    std::unique_ptr<SceneSystem> sceneSystem_;
    std::unique_ptr<RoutineScheduler> routines_;
    TimeState time_;
    Random random_;
    Layers layers_;
    int screenWidth_;
    int screenHeight_;
    std::vector<std::unique_ptr<WorldModule>> modules_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> locals_;
    std::vector<std::function<void(World&)>> startupHooks_;
    bool startupHooksRan_ = false;
    bool shutDown_ = false;
    bool quitRequested_ = false;
    int sceneSerial_ = 0;

    std::vector<std::unique_ptr<Scene>> scenes_;
    SceneOrder order_;
    FrameSchedule schedule_;

    struct PendingDestroy {
        ObjectId id;
        double dueTime;
    };
    std::vector<PendingDestroy> pendingDestroys_;
};

// Shorthands game code uses.
void Destroy(Object* target, float delay = 0);
inline void Destroy(Object& target, float delay = 0) { Destroy(&target, delay); }
void KeepAcrossLoads(GameObject& object);

}  // namespace engine
