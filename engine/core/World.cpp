/*
 * Runs one game: it builds the parts of the world, keeps the scenes and objects, and drives the
 * frame. Step makes the world current, advances the clocks, then calls modules, component hooks
 * and routines in a fixed order that ends with the deferred destruction. Adding, moving or
 * removing whole scenes and roots marks the cached frame order dirty, and FrameOrder brings it up
 * to date and passes the change on to the schedule and the component index. A std::exception from
 * a component hook is caught and reported, so one failing component doesn't stop the rest.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <unordered_set>


// The world owns a part of every layer (the registry, the assets, the scene
// system, the routines): this file is the one of the core that includes
// the layers above it, to make and end them.
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/SceneSystem.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentIndex.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/reflect/CoreTypes.h"
#include "engine/reflect/Registry.h"
#include "engine/task/RoutineScheduler.h"

namespace engine {

World* World::current_ = nullptr;

Object* detail::ResolveInCurrentWorld(ObjectId id) {
    // The id is looked up in whichever world is current at the time of the call, so ids must not
    // be carried from one world to another.
    World* world = World::Current();
    return world ? world->objects().Resolve(id) : nullptr;
}

World::World(WorldOptions options)
    : options_(std::move(options)),
      random_(options_.seed),
      screenWidth_(options_.screenWidth),
      screenHeight_(options_.screenHeight) {
    // Remembers the world that was current so the destructor can restore it. This one becomes
    // current before its parts are built, so static accessors used while they are constructed
    // already reach it.
    previous_ = current_;
    current_ = this;
    registry_ = std::make_unique<Registry>();
    RegisterCoreTypes(*registry_);
    RegisterAssetTypes(*registry_);
    routines_ = std::make_unique<RoutineScheduler>(*this);
    assets_ = std::make_unique<AssetDatabase>(*this, options_.contentRoot);
    sceneSystem_ = std::make_unique<SceneSystem>(*this);
    auto kept = std::make_unique<Scene>();
    kept->name = "DontDestroyOnLoad";
    kept->isKeptScene = true;
    // The kept scene must stay the first entry: keptScene() returns the front, and UnloadScenes
    // starts at index 1.
    scenes_.push_back(std::move(kept));
    AddScene("Untitled", -1);
    if (!options_.contentRoot.empty()) assets_->LoadProjectSettings();
}

// Objects go first, while the modules, routines, assets and registry still exist; UnloadScenes
// itself calls the modules. The world is made current again for this, as hooks that run during the
// teardown may use the static accessors. previous_ is a plain pointer, so nested worlds must end
// in the reverse of the order they were made.
World::~World() {
    current_ = this;
    UnloadScenes();
    Lifecycle::DestroyScene(*this, keptScene());
    scenes_.clear();
    routines_.reset();
    modules_.clear();
    locals_.clear();
    sceneSystem_.reset();
    assets_.reset();
    registry_.reset();
    current_ = previous_;
}

void World::RunStartupHooksOnce() {
    if (startupHooksRan_) return;
    // Set before the loop, so a hook that leads back here doesn't start the hooks a second time.
    startupHooksRan_ = true;
    for (auto& hook : startupHooks_) hook(*this);
}

void World::ReportUncaughtError(const std::string& what) {
    if (onUncaughtError) onUncaughtError(what);
}

// ---- Objects ----

GameObject* World::CreateUnactivated(std::string name, Scene* scene, const TypeInfo* transformType) {
    auto object = std::make_unique<GameObject>();
    object->name = std::move(name);
    GameObject* raw = static_cast<GameObject*>(objects_.Add(std::move(object)));
    registry_->AssignType(*raw, *registry_->Find(typeid(GameObject)));
    std::unique_ptr<Component> transform;
    if (transformType && transformType->create) {
        std::unique_ptr<Object> made = transformType->create();
        registry_->AssignType(*made, *transformType);
        // This cast isn't checked at run time: a type passed as transformType must create a
        // Transform or a class derived from it.
        transform.reset(static_cast<Component*>(made.release()));
    } else {
        transform = std::make_unique<Transform>();
        registry_->AssignType(*transform, *registry_->Find(typeid(Transform)));
    }
    transform->gameObject_ = raw;
    raw->transform_ = static_cast<Transform*>(static_cast<Component*>(objects_.Add(std::move(transform))));
    raw->components_.push_back(raw->transform_);
    if (scene) {
        raw->scene_ = scene;
        scene->roots_.push_back(raw);
        // A new root of the last scene goes at the end of the frame order.
        if (scene != scenes_.back().get()) MarkOrderDirty();
    }
    return raw;
}

// Without a scene the object goes to the active one, which activeScene() makes if there is none.
// Loaders use CreateUnactivated instead, to finish the object before it is activated.
GameObject* World::CreateGameObject(std::string name, Scene* scene) {
    GameObject* object = CreateUnactivated(std::move(name), scene ? scene : &activeScene());
    Lifecycle::Activate(*object);
    return object;
}

void World::Destroy(Object* target, float delay) {
    if (!target || target->objectId().IsNone()) return;
    // Only the id and the due time are stored, and ProcessDestroys looks the object up later, so
    // asking twice for the same target is harmless. At game time 10 a delay of 2 gives a due time
    // of 12, and a negative delay counts as 0. Game time follows timeScale, so a paused game holds
    // delayed requests back.
    pendingDestroys_.push_back({target->objectId(), time_.time + std::max(0.0f, delay)});
}

void World::KeepAcrossLoads(GameObject& object) {
    GameObject* root = &object;
    while (GameObject* p = root->parentObject()) root = p;
    Scene* from = root->scene_;
    if (!from || from->isKeptScene) return;
    auto& roots = from->roots_;
    // The root leaves its old scene's list before it joins the kept one. Listed in both, it would
    // still be reached when the old scene is unloaded.
    roots.erase(std::remove(roots.begin(), roots.end(), root), roots.end());
    root->scene_ = &keptScene();
    keptScene().roots_.push_back(root);
    MarkOrderDirty();
}

void World::ProcessDestroys() {
    // Destroying may ask for more destruction (OnDestroy); keep going until
    // nothing due is left, with a bound against a hook that always asks again.
    for (int round = 0; round < 16 && !pendingDestroys_.empty(); ++round) {
        // The small slack lets a request through whose due time misses the clock only by rounding.
        const double now = time_.time + 1e-9;
        if (std::none_of(pendingDestroys_.begin(), pendingDestroys_.end(),
                         [now](const PendingDestroy& p) { return p.dueTime <= now; }))
            return;
        std::vector<PendingDestroy> due;
        std::vector<PendingDestroy> later;
        for (const PendingDestroy& p : pendingDestroys_) (p.dueTime <= now ? due : later).push_back(p);
        // The later entries go back into the live list before anything is destroyed. A Destroy
        // call from an OnDestroy hook then adds to that list, not to the one being walked, and is
        // seen in the next round.
        pendingDestroys_ = std::move(later);
        for (const PendingDestroy& p : due) {
            Object* target = objects_.Resolve(p.id);
            if (auto* object = dynamic_cast<GameObject*>(target)) Lifecycle::DestroyNow(*this, *object);
            else if (auto* component = dynamic_cast<Component*>(target)) Lifecycle::DestroyNow(*this, *component);
        }
    }
}

// ---- Scenes ----

Scene& World::activeScene() {
    // Searches from the back, so the newest scene wins. With only the kept scene left, for
    // instance after UnloadScenes, an empty one is added so callers get a valid reference.
    for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it)
        if (!(*it)->isKeptScene) return **it;
    return AddScene("Untitled", -1);
}

Scene& World::AddScene(std::string name, int buildIndex) {
    auto scene = std::make_unique<Scene>();
    scene->name = std::move(name);
    scene->buildIndex = buildIndex;
    scene->loadSerial = ++sceneSerial_;
    scenes_.push_back(std::move(scene));
    MarkOrderDirty();
    return *scenes_.back();
}

void World::UnloadScenes() {
    for (std::size_t i = 1; i < scenes_.size(); ++i) {
        // Modules hear of the unloading while the scene's objects still exist. The scenes
        // themselves stay in the list until the loop is done, so the indexes hold.
        for (auto& m : modules_) m->OnSceneUnloading(*this, *scenes_[i]);
        Lifecycle::DestroyScene(*this, *scenes_[i]);
    }
    scenes_.resize(1);
    MarkOrderDirty();
}

const std::vector<Component*>& World::FrameOrder() {
    // Update tells whether the order changed. The schedule and the component index are derived
    // from it, so both must be marked whenever it does.
    if (order_.Update(scenes_)) {
        schedule_.MarkDirty();
        Local<ComponentIndex>().MarkDirty();
    }
    return order_.components();
}

void World::LeaveOrder(const std::vector<GameObject*>& tree) {
    // The cut describes what left the order, so the schedule and the index can drop just that part
    // instead of being rebuilt.
    const SceneOrder::Cut cut = order_.RemoveTree(tree, scenes_.back().get());
    schedule_.Removed(cut);
    if (!cut.components.empty()) Local<ComponentIndex>().Removed(cut);
}

void World::LeaveOrder(Component& component) {
    const SceneOrder::Cut cut = order_.RemoveComponent(component, scenes_.back().get());
    schedule_.Removed(cut);
    if (!cut.components.empty()) Local<ComponentIndex>().Removed(cut);
}

// ---- Frame ----

namespace {

// The failures the per-frame hooks have logged: a hook that fails the same
// way every frame (an asset that does not load) is logged once, not sixty
// times a second; each failure is still reported.
struct LoggedHookFailures {
    std::unordered_set<std::string> lines;
};

void ReportHookError(World& world, Component& c, const char* hook, const std::exception& e) {
    std::string line = std::string(hook) + " of " + c.gameObject().name + "/" + c.typeName() + " failed: " + e.what();
    // insert returns true only for a line not seen before in this world, which limits the log but
    // not the report below.
    if (world.Local<LoggedHookFailures>().lines.insert(line).second) Log::Error(line);
    world.ReportUncaughtError(line);
}

template <class F> void GuardedHook(World& world, Component& c, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        ReportHookError(world, c, hook, e);
    }
}

}  // namespace

template <class Hook> void World::RunPass(const std::vector<Component*>& components, Hook hook, const char* name) {
    const std::size_t n = components.size();
    std::size_t i = 0;
    while (i < n) {
        // One guard around the walk rather than one per call; a hook that
        // throws is reported and the walk goes on after it.
        try {
            for (; i < n; ++i) {
                Component* c = components[i];
                // Checked at each component's turn, not when the list is built, because a hook
                // earlier in the same pass may have disabled or destroyed this one.
                if (c->destroying_ || !c->enableCalled_ || !c->started_ || !c->objectActive_) continue;
                hook(*c);
            }
        } catch (const std::exception& e) {
            // i lives outside the try block, so it still points at the component that threw: if
            // index 1 of 3 fails, it is reported and the walk goes on at 2.
            ReportHookError(*this, *components[i], name, e);
            ++i;
        }
    }
}

void World::RunStartPhase() {
    schedule_.RunStarts(*this, [this](Component& c) { GuardedHook(*this, c, "OnStart", [&] { c.OnStart(); }); });
}

void World::RunFixedSteps() {
    time_.fixedAccumulator += time_.deltaTime;
    // Runs as many fixed steps as the saved-up time covers and keeps the rest: with a step of
    // 0.02, a frame of 0.05 runs two and carries 0.01 over. The slack stops rounding from delaying
    // a step that is due. fixedDeltaTime must be above zero, or the loop would not end.
    while (time_.fixedAccumulator + 1e-9 >= time_.fixedDeltaTime) {
        time_.fixedAccumulator -= time_.fixedDeltaTime;
        time_.fixedTime += time_.fixedDeltaTime;
        time_.inFixedStep = true;
        schedule_.Refresh(*this);
        RunPass(schedule_.fixedStep(), [](Component& c) { c.OnFixedStep(); }, "OnFixedStep");
        for (auto& m : modules_) m->OnFixedStep(*this);
        routines_->ResumeFixedStepWaits();
        time_.inFixedStep = false;
    }
}

void World::Step(double realDeltaSeconds) {
    current_ = this;
    RunStartupHooksOnce();
    realDeltaSeconds = std::max(0.0, realDeltaSeconds);
    ++time_.frameCount;
    time_.unscaledDeltaTime = static_cast<float>(realDeltaSeconds);
    // The cap applies before the scale: 0.5 real seconds with a maximum of 0.1 and a scale of 2
    // give 0.2. The unscaled clocks get the full 0.5.
    time_.deltaTime = std::min(static_cast<float>(realDeltaSeconds), time_.maximumDeltaTime) * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += realDeltaSeconds;

    for (auto& m : modules_) m->OnInput(*this);                   // 1
    // Comes before the pointer events and the start phase, so a scene loaded here takes part in
    // both in this same frame.
    sceneSystem_->ApplyPendingLoad();                              // 2
    for (auto& m : modules_) m->OnPointerEvents(*this);           // 3
    RunStartPhase();                                               // 4
    RunFixedSteps();                                               // 5
    schedule_.Refresh(*this);                                      // 6
    RunPass(schedule_.frame(), [](Component& c) { c.OnFrame(); }, "OnFrame");
    routines_->ResumeFrameWaits();                                 // 7
    routines_->RunDueCalls();
    for (auto& m : modules_) m->OnAnimate(*this);                 // 8
    // Refreshed again, since the frame hooks, routines and modules above may have added or removed
    // components.
    schedule_.Refresh(*this);                                      // 9
    RunPass(schedule_.afterFrame(), [](Component& c) { c.OnAfterFrame(); }, "OnAfterFrame");
    for (auto& m : modules_) m->OnRender(*this);                  // 10
    routines_->ResumeEndOfFrameWaits();                            // 11
    // Runs after rendering and the end-of-frame routines, so an object passed to Destroy during
    // the frame still exists for them.
    ProcessDestroys();                                             // 12
    for (auto& m : modules_) m->OnFrameEnd(*this);
}

void World::Shutdown() {
    // Lets several exit paths call this while the modules hear it once. The destructor doesn't
    // call it, so the owner must do so before the world ends.
    if (shutDown_) return;
    shutDown_ = true;
    current_ = this;
    for (auto& m : modules_) m->OnShutdown(*this);
}

void Destroy(Object* target, float delay) {
    if (World* world = World::Current()) world->Destroy(target, delay);
}

void KeepAcrossLoads(GameObject& object) {
    if (World* world = World::Current()) world->KeepAcrossLoads(object);
}

}  // namespace engine
