/*
 * Registers the animation types with reflection and connects animation to a world: its module and
 * one loader for each JSON asset kind. The loaders share one template that parses the document,
 * prepares a LoadContext and hands both to the kind's own Read function. The types should be
 * registered before the first asset is loaded, since a loader looks its type up at load time.
 */
#include "engine/anim/AnimationSetup.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationModule.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/IkSolver2D.h"
#include "engine/anim/StateHook.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/World.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/Registry.h"

namespace engine {
namespace {

// A loader for one JSON asset kind read by `read(doc, ctx)`.
template <class T, class Read> AssetDatabase::Loader JsonLoader(Read read) {
    // read is captured by value, because the returned loader is kept and called long after
    // JsonLoader has returned. The context lives for one load only.
    return [read](const std::filesystem::path& file, AssetDatabase& db) -> std::unique_ptr<Asset> {
        nlohmann::json doc = db.ReadJson(file);
        LoadContext ctx;
        ctx.file = db.DisplayName(file);
        ctx.registry = &db.world().registry();
        ctx.assets = &db;
        std::unique_ptr<T> asset = read(doc, ctx);
        // The Read functions construct the asset directly rather than through the registry, so its
        // type is assigned here. An unregistered type leaves the asset without this step but still
        // returns it.
        if (const TypeInfo* type = ctx.registry->Find(typeid(T))) ctx.registry->AssignType(*asset, *type);
        return asset;
    };
}

}  // namespace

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
