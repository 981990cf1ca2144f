#include "engine/anim/AnimationModule.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/IkSolver2D.h"
#include "engine/anim/StateHook.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/Registry.h"

namespace engine {
namespace {

template <class F> void Guarded(World& world, Component& c, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        std::string line = std::string(what) + " of " + c.gameObject().name + "/" + c.typeName() + " failed: " + e.what();
        Log::Error(line);
        world.ReportUncaughtError(line);
    }
}

// A loader for one JSON asset kind read by `read(doc, ctx)`.
template <class T, class Read> AssetDatabase::Loader JsonLoader(Read read) {
    return [read](const std::filesystem::path& file, AssetDatabase& db) -> std::unique_ptr<Asset> {
        nlohmann::json doc = db.ReadJson(file);
        LoadContext ctx;
        ctx.file = db.DisplayName(file);
        ctx.registry = &db.world().registry();
        ctx.assets = &db;
        std::unique_ptr<T> asset = read(doc, ctx);
        if (const TypeInfo* type = ctx.registry->Find(typeid(T))) ctx.registry->AssignType(*asset, *type);
        return asset;
    };
}

}  // namespace

void AnimationModule::OnAnimate(World& world) {
    const Registry& registry = world.registry();
    const TypeInfo* animatorType = registry.Find(typeid(Animator));
    const TypeInfo* solverType = registry.Find(typeid(IkSolver2D));
    const TypeInfo* timelineType = registry.Find(typeid(TimelinePlayer));
    animators_.clear();
    solvers_.clear();
    timelines_.clear();
    // Exact types: comparing type pointers keeps this walk cheap in large scenes.
    for (Component* c : world.FrameOrder()) {
        const TypeInfo* type = c->type();
        if (!type) continue;
        if (type == animatorType) animators_.push_back(static_cast<Animator*>(c));
        else if (type == solverType) solvers_.push_back(static_cast<IkSolver2D*>(c));
        else if (type == timelineType) timelines_.push_back(static_cast<TimelinePlayer*>(c));
    }
    const float dt = world.time().deltaTime;
    // Components are destroyed only at the end of the frame, so the pointers
    // hold; each is checked again as hooks may switch things off.
    for (Animator* a : animators_)
        if (a->isActiveAndEnabled()) Guarded(world, *a, "animation step", [&] { a->Step(dt); });
    for (IkSolver2D* s : solvers_)
        if (s->isActiveAndEnabled()) Guarded(world, *s, "IK solve", [&] { s->Solve(); });
    for (TimelinePlayer* t : timelines_)
        if (t->isActiveAndEnabled()) Guarded(world, *t, "timeline step", [&] { t->Advance(dt); });
}

void AnimationModule::OnSceneUnloading(World& world, Scene& scene) {
    const TypeInfo* timelineType = world.registry().Find(typeid(TimelinePlayer));
    std::vector<TimelinePlayer*> players;
    for (Component* c : world.FrameOrder())
        if (c->type() == timelineType) players.push_back(static_cast<TimelinePlayer*>(c));
    for (TimelinePlayer* p : players) Guarded(world, *p, "timeline unload", [&] { p->SceneUnloading(scene); });
}

void RegisterAnimationTypes(Registry& r) {
    r.Enum<IkSolverKind>("IkSolverKind", {{"Limb", IkSolverKind::Limb}, {"CCD", IkSolverKind::CCD}});
    r.Add<StateHook>("StateHook");
    // Assets of these kinds come from their own files, never from an
    // `.asset.json` naming their type.
    r.Add<AnimationClip>("AnimationClip").create = nullptr;
    r.Add<AnimatorController>("AnimatorController").create = nullptr;
    r.Add<TimelineAsset>("TimelineAsset").create = nullptr;
    r.Add<Animator>("Animator");
    r.Add<IkSolver2D>("IkSolver2D");
    r.Add<TimelineBinding>("TimelineBinding");
    r.Add<TimelinePlayer>("TimelinePlayer");
}

void InstallAnimation(World& world) {
    world.AddModule<AnimationModule>();
    AssetDatabase& assets = world.assets();
    assets.RegisterLoader(".controller.json", JsonLoader<AnimatorController>([](const nlohmann::json& doc, LoadContext& ctx) {
                              return AnimatorController::Read(doc, ctx);
                          }));
    assets.RegisterLoader(".clip.json", JsonLoader<AnimationClip>([](const nlohmann::json& doc, LoadContext& ctx) {
                              return AnimationClip::Read(doc, ctx, "");
                          }));
    assets.RegisterLoader(".timeline.json", JsonLoader<TimelineAsset>([](const nlohmann::json& doc, LoadContext& ctx) {
                              return TimelineAsset::Read(doc, ctx);
                          }));
}

}  // namespace engine
