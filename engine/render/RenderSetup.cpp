/*
 * Connects rendering to an engine: one function enters the render types in a registry under string
 * names, the other equips a world with the sprite loaders and the render module.
 */
#include "engine/render/RenderSetup.h"

#include "engine/core/World.h"
#include "engine/reflect/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void RegisterRenderTypes(Registry& r) {
    r.Add<Camera>("Camera");
    r.Add<Sprite>("Sprite");
    r.Add<MaterialFloat>("MaterialFloat");
    r.Add<Material>("Material");
    r.Add<Renderer>("Renderer");
    r.Add<SpriteRenderer>("SpriteRenderer");
    r.Add<LineRenderer>("LineRenderer");
    r.Enum<Light2DType>("Light2DType", {{"Global", Light2DType::Global}, {"Point", Light2DType::Point}});
    r.Add<Light2D>("Light2D");
    r.Add<LiftGammaGain>("LiftGammaGain");
    r.Add<VolumeProfile>("VolumeProfile");
    r.Add<PostProcessVolume>("PostProcessVolume");
}

void InstallRender(World& world, const RenderSettings& settings) {
    RegisterSpriteLoaders(world.assets());
    // The arguments are those of RenderModule's constructor, which takes the settings by value and
    // tries to open a window if they ask for one.
    world.AddModule<RenderModule>(world, settings);
}

}  // namespace engine
