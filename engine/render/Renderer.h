#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

class Camera;
class WorldDraws;

// The base of components drawn in a camera's image (sprites, lines). The
// component's enabled switch shows and hides it; draws sort by sorting
// layer, then order in the layer, then depth (farther z first), then frame order.
class Renderer : public Component {
public:
    // The shared material; may be empty.
    AssetRef<Material> material;
    // This renderer's own float parameters, which take precedence over the material's.
    std::vector<MaterialFloat> materialFloats;
    // Lower layers draw first.
    int sortingLayer = 0;
    // Within a layer, lower orders draw first.
    int sortingOrder = 0;

    // A float parameter: this renderer's own, else its material's, else 0.
    float GetFloat(std::string_view name) const;
    // Whether this renderer or its material has a float of that name.
    bool HasFloat(std::string_view name) const;
    // Sets this renderer's own value (the shared material stays as it is).
    void SetFloat(std::string_view name, float value);
    // Address of this renderer's own value for animation curves, added when
    // new (starting from the material's value); valid until another is added.
    float* FloatAddress(std::string_view name);
    // The alpha multiplier of the "_fade" parameter, 1 when there is none.
    float fadeMultiplier() const;

    // Adds this renderer's draws to a camera's list; called only when enabled on an active object.
    virtual void CollectDraws(const Camera& camera, WorldDraws& draws) = 0;

    static void Describe(TypeBuilder<Renderer>& t);
};

}  // namespace engine
