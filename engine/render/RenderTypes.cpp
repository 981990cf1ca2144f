/*
 * Enters the render components, assets and records in a registry under string names, together with
 * the named values of the light type enum.
 */
#include "engine/render/RenderTypes.h"

#include "engine/reflect/Registry.h"
#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void RegisterRenderTypes(Registry& r) {
    r.Add<Sprite>("Sprite");
    r.Add<MaterialFloat>("MaterialFloat");
    r.Add<Material>("Material");
    r.Add<Renderer>("Renderer");
    r.Add<SpriteRenderer>("SpriteRenderer");
    r.Add<LineRenderer>("LineRenderer");
    // Each enum value is paired with its name by hand, so a new light type needs an entry here
    // too.
    r.Enum<Light2DType>("Light2DType", {{"Global", Light2DType::Global}, {"Point", Light2DType::Point}});
    r.Add<Light2D>("Light2D");
    r.Add<LiftGammaGain>("LiftGammaGain");
    r.Add<VolumeProfile>("VolumeProfile");
    r.Add<PostProcessVolume>("PostProcessVolume");
}

}  // namespace engine
